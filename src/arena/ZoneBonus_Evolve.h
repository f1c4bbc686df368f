#pragma once

#include "arena/ZoneBonus.h"

namespace Orvane {

// A zone that evolves the player's monster summoned on it (the rarity buff), then is used up. The opponent's
// monsters leave it untouched.
class ZoneBonus_Evolve : public ZoneBonus {
public:
    void OnDiceSummonMonster(Monster* monster) override;
};

}  // namespace Orvane
