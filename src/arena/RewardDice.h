#pragma once

#include "core/NQBehaviour.h"

namespace Orvane {

// A die that a zone gives the player: on its first frame it takes the faces of the player's monster die, becomes the
// player character's and is tossed up from where it appeared, then lands and summons like a thrown die.
class RewardDice : public NQBehaviour {
public:
    // Before the die's own first frame, which doubles the damage of the player's dice.
    int ExecutionOrder() const override { return -1; }

protected:
    void Start() override;
};

}  // namespace Orvane
