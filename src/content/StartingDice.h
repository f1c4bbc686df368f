#pragma once

namespace Orvane::Content {

// The monster dice of every type, registered as "Dice/D<faces>Monster", each showing its authored starting face set
// ("DiceData/D<faces>Monster" from resources/Dice). Needs the monster icons registered first. Returns false (logged)
// when a type has no face set.
class StartingDice {
public:
    static bool RegisterAll();
};

}  // namespace Orvane::Content
