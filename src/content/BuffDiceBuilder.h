#pragma once

#include "content/DiceBuilder.h"

namespace Orvane::Content {

// The buff dice of every type, registered as "Dice/D<faces>Buff": the same polyhedra as the monster dice, on a
// royal-blue hull with pale sky plates so a buff die never passes for a monster die, each wired with the six
// landing effects.
class BuffDiceBuilder {
public:
    static constexpr std::string_view KIND = "Buff";
    static constexpr DiceLook LOOK{{0.86f, 0.93f, 1.0f, 1}, {0.14f, 0.27f, 0.62f, 1}};

    static void RegisterAll();
};

}  // namespace Orvane::Content
