#pragma once

#include "content/MenuWidgets.h"

namespace Orvane {
class BMReward;
class BonusModule;
}  // namespace Orvane

namespace Orvane::Content {

// The timed bonuses (the bear and the hotdog, as templates "Bonuses/<Name>") with the module that runs them, and the
// bonus reward menu of Home: a card with up to two bonus buttons, each a rewarded advertisement away, and a no
// thanks. Values from the "bonusReward" object of the menus. Needs the game to exist.
class BonusRewardBuilder {
public:
    static BonusModule* BuildModule();
    static BMReward* BuildMenu(const ResourceObject& menus, const MenuWidgets::Palette& palette);
};

}  // namespace Orvane::Content
