#pragma once

#include "menus/Bonus.h"

namespace Orvane {

// The bear's hide: while it runs, the player's decoy has half as many hit points again, and starts the game full.
class Bear : public Bonus {
public:
    static constexpr float HP_MULTIPLIER = 1.5f;

    void Activate() override;
    void Deactivate() override;

private:
    float _baseMaxHp = 0;  // the decoy's own maximum, while boosted
};

}  // namespace Orvane
