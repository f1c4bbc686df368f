/*
 * Produces integers and floats from one process-wide 256-bit state. Each draw, whatever its type,
 * goes through NextBits and advances that state by one step, so the order of calls decides which
 * value each caller gets.
 */
#include "platform/base/Random.h"

#include <cmath>

namespace Orvane::Platform {

namespace {
__extension__ typedef unsigned __int128 Uint128;

struct GeneratorState {
    uint64_t s[4];
};

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

GeneratorState Seeded(uint64_t seed) {
    GeneratorState state{};
    // SplitMix advances the seed by reference, so the four words differ; an all-zero state, which
    // would yield zeros forever, cannot arise even from seed 0.
    for (uint64_t& word : state.s) word = SplitMix(seed);
    return state;
}

GeneratorState& Generator() {
    // Without a call to InitState, every run draws the same sequence.
    static GeneratorState state = Seeded(0x0DA1CE5ull);
    return state;
}

uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::InitState(uint64_t seed) { Generator() = Seeded(seed); }

uint64_t Random::NextBits() {
    uint64_t* s = Generator().s;
    const uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, as the difference of two ints can exceed an int.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // The high 64 bits of the product scale the draw into the span: for Range(0, 10), bits of 2^63
    // give 5.
    const Uint128 scaled = static_cast<Uint128>(NextBits()) * span;
    return static_cast<int>(minInclusive + static_cast<int64_t>(scaled >> 64));
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 so that both ends are reachable.
    return static_cast<float>(NextBits() >> 40) / static_cast<float>((1u << 24) - 1u);
}

float Random::Range(float minInclusive, float maxInclusive) {
    // std::lerp is exact at both ends, so the result never leaves the range through rounding.
    return std::lerp(minInclusive, maxInclusive, Value());
}

}  // namespace Orvane::Platform
