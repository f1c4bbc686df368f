#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Orvane::Platform {

// A 4 × 4 matrix stored column after column, the layout OpenGL reads. Points are columns: M * p.
struct Matrix4x4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static constexpr Matrix4x4 identity() { return {}; }
    static Matrix4x4 Translate(const Vector3& offset);
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    // Clip space of OpenGL (depth from -1 to 1) for an eye that looks down its -z axis.
    static Matrix4x4 Perspective(float verticalFieldOfViewDegrees, float aspect, float near, float far);
    static Matrix4x4 Orthographic(float left, float right, float bottom, float top, float near, float far);
    // From world space to the eye space of a viewer at `position` with `rotation`: the world is left-handed and the
    // viewer looks along its +z, the eye space is OpenGL's (looking down -z), so the z axis flips.
    static Matrix4x4 WorldToEye(const Vector3& position, const Quaternion& rotation);

    float operator()(int row, int column) const { return m[column * 4 + row]; }
    float& operator()(int row, int column) { return m[column * 4 + row]; }
    Matrix4x4 operator*(const Matrix4x4& other) const;

    // With the division by w, for projections.
    Vector3 MultiplyPoint(const Vector3& point) const;
    // Affine part only.
    Vector3 MultiplyPoint3x4(const Vector3& point) const;
    Vector3 MultiplyVector(const Vector3& direction) const;
    Vector3 GetColumn(int column) const { return {m[column * 4], m[column * 4 + 1], m[column * 4 + 2]}; }
};

}  // namespace Orvane::Platform
