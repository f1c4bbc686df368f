#pragma once

#include "arena/ZoneBonus.h"

namespace Orvane {

// A zone that also duplicates the player's die that rolls into it: the copy appears on the zone, pushed backward,
// and lands on its own, so one throw lands twice.
class ZoneBonus_DiceMultiplier : public ZoneBonus {
public:
    // Impulse given to the copy along the zone's backward direction.
    float _spawnForce = 5;

protected:
    void OnDiceEnter(Platform::Collider& other) override;
};

}  // namespace Orvane
