/*
 * Builds rotations from angles, axes and directions, reads Euler angles back, and blends or
 * compares rotations. Results are of unit length up to rounding, given unit inputs to the blends;
 * degenerate input, such as a zero axis, falls back to the identity. Since q and -q are the same
 * rotation, the blend and the angle both take the sign of the dot product into account.
 */
#include "platform/math/Quaternion.h"

#include <cmath>

namespace Orvane::Platform {

namespace {
// The turn about an axis of unit length (normalizing one changes none of its bits).
Quaternion AboutUnitAxis(float degrees, const Vector3& axis) {
    // A quaternion holds half the angle: 90 degrees about y gives about (0, 0.707, 0, 0.707).
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}
}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 n = axis.normalized();
    // normalized() returns exactly zero for an axis too short to have a direction.
    if (n.sqrMagnitude() == 0) return identity();
    return AboutUnitAxis(degrees, n);
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    // Every pose of every animated bone goes through here each frame.
    return AboutUnitAxis(y, Vector3::up()) * AboutUnitAxis(x, Vector3::right()) * AboutUnitAxis(z, Vector3::forward());
}

Quaternion Quaternion::normalized() const {
    const float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-12f) return identity();
    return {x / m, y / m, z / m, w / m};
}

Vector3 Quaternion::eulerAngles() const {
    // Inverse of Euler(): R = Ry * Rx * Rz, read from the rotation matrix elements m.. below.
    const Quaternion q = normalized();
    // m02 and m22 are the sine and cosine of the yaw, both scaled by the cosine of the pitch; m10
    // and m11 are the same for the roll. atan2 cancels the shared factor.
    const float m02 = 2.0f * (q.x * q.z + q.w * q.y), m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    const float m10 = 2.0f * (q.x * q.y + q.w * q.z), m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    const float sinX = 2.0f * (q.w * q.x - q.y * q.z);
    // The pitch from its sine and cosine together stays accurate near +-90 degrees, where asin does not.
    const float cosX = std::sqrt(m10 * m10 + m11 * m11);
    float ex = std::atan2(sinX, cosX) * Mathf::Rad2Deg, ey, ez;
    // Near zero, that factor leaves only rounding noise for atan2 to read.
    if (cosX > 1e-5f) {
        ey = std::atan2(m02, m22) * Mathf::Rad2Deg;
        ez = std::atan2(m10, m11) * Mathf::Rad2Deg;
    } else {
        // Gimbal lock: yaw and roll turn about the same axis; all of it goes to the yaw.
        const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z), m20 = 2.0f * (q.x * q.z - q.w * q.y);
        // Looking straight along the pole the pitch is exactly 90 or -90; the latter leaves here
        // as 270.
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(-m20, m00) * Mathf::Rad2Deg;
        ez = 0;
    }
    // Into [0, 360): a tiny negative angle plus 360 rounds to 360 in float.
    auto wrap = [](float a) {
        a = std::fmod(a, 360.0f);
        if (a < 0) a += 360.0f;
        return a >= 360.0f ? 0.0f : a;
    };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0) return identity();
    Vector3 r = Vector3::Cross(up, f).normalized();
    // An up parallel to the forward gives no right vector. World up replaces it, or world right
    // when the forward is itself nearly vertical.
    if (r.sqrMagnitude() == 0) r = Vector3::Cross(std::fabs(f.y) < 0.99f ? Vector3::up() : Vector3::right(), f).normalized();
    // f and r are perpendicular unit vectors, so u needs no normalizing.
    const Vector3 u = Vector3::Cross(f, r);
    // Rotation matrix with columns r, u, f.
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch takes the root for a component that is not small, so the divisor s, four times
    // that component, stays away from zero. For the identity the trace is 3, s is 4 and w is 1.
    if (trace > 0) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.normalized(), b = to.normalized();
    const float d = Vector3::Dot(a, b);
    if (d > 0.999999f) return identity();
    // Opposite directions have no single turning axis, so any perpendicular one does for the half
    // turn. When a lies along x the first cross product vanishes and up is used.
    if (d < -0.999999f) {
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    // The cross product carries the sine and 1 + d pairs with it to give the half angle after
    // normalizing: at 90 degrees both are 1, becoming 0.707 each. A zero input ends as the
    // identity.
    const Vector3 c = Vector3::Cross(a, b);
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion end = b;
    float cosine = Dot(a, b);
    // Flipping one end makes the blend take the shorter way round.
    if (cosine < 0) {
        end = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
    }
    // The sine used as divisor below is close to zero here; a straight blend is accurate enough
    // once normalized.
    if (cosine > 0.9995f) {
        return Quaternion{a.x + (end.x - a.x) * t, a.y + (end.y - a.y) * t, a.z + (end.z - a.z) * t,
                          a.w + (end.w - a.w) * t}
            .normalized();
    }
    const float angle = std::acos(cosine);
    const float sa = std::sin(angle);
    // The weights are 1 and 0 at t 0, and 0 and 1 at t 1.
    const float wa = std::sin((1 - t) * angle) / sa, wb = std::sin(t * angle) / sa;
    return {a.x * wa + end.x * wb, a.y * wa + end.y * wb, a.z * wa + end.z * wb, a.w * wa + end.w * wb};
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const float d = std::fabs(Dot(a.normalized(), b.normalized()));
    // Rotations less than about 0.16 degrees apart count as equal.
    return d > 0.999999f ? 0.0f : 2.0f * std::acos(std::min(d, 1.0f)) * Mathf::Rad2Deg;
}

}  // namespace Orvane::Platform
