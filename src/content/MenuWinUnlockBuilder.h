#pragma once

#include "content/MenuWidgets.h"

namespace Orvane {
class MenuWinUnlock;
}

namespace Orvane::Content {

// The win screen with its two panels under the result card: the progress bar towards the next unlock step (drawn
// with the step's picture, its percentage, an unlock-now button for a rewarded advertisement, and claim and equip
// once the step is reached), and the die that the win has just unlocked, turning in front of its own camera, with the
// button to the dice-choice menu. Places from the "winUnlock" object of the menus' scene values.
class MenuWinUnlockBuilder {
public:
    static MenuWinUnlock* Build(const ResourceObject& menus, const MenuWidgets::Palette& palette);
};

}  // namespace Orvane::Content
