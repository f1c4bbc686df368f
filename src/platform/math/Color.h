/*
 * Holds a colour and blends between two of them channel by channel, alpha included. Channels are
 * not clamped on construction or after a blend.
 */
#pragma once

#include "platform/math/Mathf.h"

namespace Orvane::Platform {

// A colour as four floats from 0 to 1.
struct Color {
    // The default is opaque black, not clear.
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }

    // With t outside 0 to 1 the result runs past the end colours: black to white at 1.5 gives 1.5
    // in r, g and b.
    static Color LerpUnclamped(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static Color Lerp(const Color& x, const Color& y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace Orvane::Platform
