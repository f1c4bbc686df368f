#pragma once

#include <cstdint>

namespace Orvane::Platform {

// The game's one shared random generator (xoshiro256**), seedable so runs can be repeated.
class Random {
public:
    static void InitState(uint64_t seed);
    // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Uniform float in [0, 1].
    static float Value();
    static uint64_t NextBits();
};

}  // namespace Orvane::Platform
