/*
 * Small float helpers shared by the math types, with angles converted between degrees and radians
 * by constant factors.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace Orvane::Platform::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1e-6f;

// std::clamp needs min to be no greater than max.
inline float Clamp(float value, float min, float max) { return std::clamp(value, min, max); }
inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// The tolerance grows with the larger value but stays at least 1e-6: around 1000 it is 0.001.
inline bool Approximately(float a, float b) {
    return std::fabs(a - b) <= std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
// Wraps an angle in degrees to (-180, 180].
inline float DeltaAngle(float from, float to) {
    // From 350 to 10, fmod gives -340, which wraps to 20.
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta <= -180.0f) delta += 360.0f;
    return delta;
}

}  // namespace Orvane::Platform::Mathf
