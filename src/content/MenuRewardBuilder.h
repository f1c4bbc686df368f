#pragma once

#include "content/MenuWidgets.h"

namespace Orvane {
class MenuReward;
}

namespace Orvane::Content {

// The reward pop-up, above every other menu and hidden until the customization screen opens it: a dimmed background
// that closes it, a card with a close button in its corner, the picture and amount of the reward, and the button that
// plays the advertisement. Places from the "reward" object of the menus' scene values.
class MenuRewardBuilder {
public:
    static MenuReward* Build(const ResourceObject& menus, const MenuWidgets::Palette& palette);
};

}  // namespace Orvane::Content
