/*
 * A three-float vector for points, directions and scales, with the arithmetic the rotation code
 * builds on. Operations return new values except the compound assignments and the writable index.
 * Functions that divide by a length first check for a tiny one and return a plain fallback, so
 * callers can test for it instead of meeting NaN.
 */
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/math/Mathf.h"

namespace Orvane::Platform {

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(const Vector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(const Vector3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vector3&) const = default;
    // Equal bit for bit (unlike ==, tells 0 from -0): for answers remembered by the exact question that gave them.
    static constexpr bool SameBits(const Vector3& a, const Vector3& b) {
        // A NaN also matches itself here when its bits are the same, which == never allows.
        return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
               std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y) &&
               std::bit_cast<uint32_t>(a.z) == std::bit_cast<uint32_t>(b.z);
    }

    // Index 0 is x and 1 is y; every other index reaches z.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    // Enough for comparing lengths or testing for zero, without the square root.
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector3 normalized() const {
        const float m = magnitude();
        // A length of 1e-5 or less gives exactly zero, which callers can test for to detect a
        // missing direction.
        return m > 1e-5f ? *this / m : zero();
    }

    static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order sets the sign: right cross up is forward, up cross right is back. Parallel or zero
    // vectors give zero.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // Not limited to the segment: from 0 to 10 on an axis, t 1.5 gives 15.
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
        const float m = v.magnitude();
        // Only shortens, keeping the direction: (3, 4, 0) with a limit of 2.5 becomes (1.5, 2, 0).
        return m > maxLength && m > 0 ? v * (maxLength / m) : v;
    }
    // Angle in degrees between two directions.
    static float Angle(const Vector3& a, const Vector3& b) {
        const float denominator = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
        // With a zero vector there is no angle to measure, so the answer is 0.
        if (denominator < 1e-15f) return 0;
        // Rounding can push the cosine of parallel vectors just past 1, where acos returns NaN.
        return std::acos(Mathf::Clamp(Dot(a, b) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& normal) {
        const float sqr = normal.sqrMagnitude();
        // Dividing by the squared length lets the normal have any length: (1, 2, 3) on the plane
        // of (0, 2, 0) gives (1, 0, 3). A normal near zero defines no plane and leaves v as it is.
        return sqr < 1e-12f ? v : v - normal * (Dot(v, normal) / sqr);
    }
};

// Lets the scalar stand on the left as well.
inline constexpr Vector3 operator*(float s, const Vector3& v) { return v * s; }

}  // namespace Orvane::Platform
