#pragma once

#include "content/MenuWidgets.h"

namespace Orvane {
class MenuHome;
}

namespace Orvane::Content {

// The home screen over the arena: the game's name on a band at the top, a large play button in the lower middle
// where the thumb rests, the customize and dice buttons under it and the settings button in the top right corner,
// all above the hands. Places from the "home" object of the menus' scene values.
class MenuHomeBuilder {
public:
    static MenuHome* Build(const ResourceObject& menus, const MenuWidgets::Palette& palette);
};

}  // namespace Orvane::Content
