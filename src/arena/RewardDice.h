#pragma once

#include "core/NQBehaviour.h"

namespace Orvane {

// What a reward zone spawns: on its first frame a copy of the player's monster die (its type and faces as they are
// now) appears in its place, owned by the player's character, tossed up so that it lands and summons like a thrown
// die; the reward itself is then removed.
class RewardDice : public NQBehaviour {
protected:
    void Start() override;
};

}  // namespace Orvane
