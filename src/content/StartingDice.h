#pragma once

#include <string_view>

namespace Orvane::Content {

// The monster and buff dice of every type, registered as "Dice/D<faces>Monster" and "Dice/D<faces>Buff", each
// showing its authored starting face set ("DiceData/D<faces>Monster", "DiceData/D<faces>Buff" from resources/Dice).
// Needs the monster icons registered first; the buff icons are drawn from the buff catalog's entries when they are
// not yet. Returns false (logged) when a die has no face set.
class StartingDice {
public:
    static constexpr std::string_view MONSTER = "Monster";

    static bool RegisterAll();
};

}  // namespace Orvane::Content
