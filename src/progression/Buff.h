#pragma once

#include <cstdint>

namespace Orvane {

// The effect a buff face applies to the friendly monsters around the die. Catalogs and saves store these values.
enum class Buff : int32_t {
    Sword = 0,
    Heal = 1,
    Shield = 2,
    Sprint = 3,
    Grow = 4,
    Rarity = 5,
};

}  // namespace Orvane
