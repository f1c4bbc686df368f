#pragma once

#include "content/MenuWidgets.h"

namespace Orvane {
class Character;
class MenuGame;
}  // namespace Orvane

namespace Orvane::Content {

// The in-game menu, over the arena and the clocks of the overlay: a back button in the top left corner and the
// tutorial finger, which mimes a throw from each hand's held die up into the arena. Nothing else takes pointers, so
// touches reach the dice. Places from the "game" object of the menus' scene values.
class MenuGameBuilder {
public:
    static MenuGame* Build(const ResourceObject& menus, const MenuWidgets::Palette& palette,
                           const Character& character);
};

}  // namespace Orvane::Content
