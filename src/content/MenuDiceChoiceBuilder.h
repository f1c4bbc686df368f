#pragma once

#include "content/MenuWidgets.h"

namespace Orvane {
class MenuDiceChoice;
}

namespace Orvane::Content {

// The dice-choice menu over the home screen: six type buttons (D2, D4, D6, D8, D10, D12) in two rows, each with its
// die's model turning, an unlock badge, its name, a padlock, the bar of a progressive unlock and an evolve button;
// the selection ring; the row that receives the progressively unlocked types; a close button. Places from the
// "diceChoice" object of the menus' scene values. Needs the die templates' face sets registered.
class MenuDiceChoiceBuilder {
public:
    // The types unlocked by wins when progressive unlocking is on, in unlock order.
    static constexpr const char* PROGRESSIVE_ORDER[] = {"D2", "D4", "D8", "D10", "D12"};

    static MenuDiceChoice* Build(const ResourceObject& menus, const MenuWidgets::Palette& palette);
};

}  // namespace Orvane::Content
