/*
 * Builds the transforms that take points from an object's space through world and eye space to
 * clip space, and applies them. Each builder starts from the identity and writes only the entries
 * that may differ. Products act from right to left: projection * view * model places the model
 * first.
 */
#include "platform/render/Matrix4x4.h"

#include <cmath>

namespace Orvane::Platform {

Matrix4x4 Matrix4x4::Translate(const Vector3& offset) {
    Matrix4x4 result;
    result(0, 3) = offset.x;
    result(1, 3) = offset.y;
    result(2, 3) = offset.z;
    return result;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    // The columns are the object's axes, scaled and then rotated, so a point is scaled first,
    // rotated next and moved last.
    const Vector3 x = rotation * Vector3(scale.x, 0, 0);
    const Vector3 y = rotation * Vector3(0, scale.y, 0);
    const Vector3 z = rotation * Vector3(0, 0, scale.z);
    Matrix4x4 result;
    for (int row = 0; row < 3; ++row) {
        result(row, 0) = x[row];
        result(row, 1) = y[row];
        result(row, 2) = z[row];
        result(row, 3) = position[row];
    }
    return result;
}

Matrix4x4 Matrix4x4::Perspective(float verticalFieldOfViewDegrees, float aspect, float near, float far) {
    // A field of view of 90 degrees gives f = 1: a point as high as it is far away lands on the
    // screen's edge.
    const float f = 1.0f / std::tan(verticalFieldOfViewDegrees * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 result;
    result(0, 0) = f / aspect;
    result(1, 1) = f;
    // With near 1 and far 3 these two entries are -2 and -3: z = -1 gives -1 / 1 = -1, and z = -3
    // gives 3 / 3 = 1.
    result(2, 2) = (far + near) / (near - far);
    result(2, 3) = 2.0f * far * near / (near - far);
    result(3, 2) = -1.0f;
    result(3, 3) = 0.0f;
    return result;
}

Matrix4x4 Matrix4x4::Orthographic(float left, float right, float bottom, float top, float near, float far) {
    Matrix4x4 result;
    result(0, 0) = 2.0f / (right - left);
    result(1, 1) = 2.0f / (top - bottom);
    result(2, 2) = -2.0f / (far - near);
    result(0, 3) = -(right + left) / (right - left);
    result(1, 3) = -(top + bottom) / (top - bottom);
    result(2, 3) = -(far + near) / (far - near);
    return result;
}

Matrix4x4 Matrix4x4::WorldToEye(const Vector3& position, const Quaternion& rotation) {
    const Vector3 axes[3] = {rotation * Vector3::right(), rotation * Vector3::up(), -(rotation * Vector3::forward())};
    Matrix4x4 result;
    // The rows are the viewer's axes, which inverts the rotation. A viewer at (0, 0, -5) without
    // rotation sees the origin at z = -5.
    for (int row = 0; row < 3; ++row) {
        result(row, 0) = axes[row].x;
        result(row, 1) = axes[row].y;
        result(row, 2) = axes[row].z;
        result(row, 3) = -Vector3::Dot(axes[row], position);
    }
    return result;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& other) const {
    Matrix4x4 result;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += (*this)(row, k) * other(k, column);
            result(row, column) = sum;
        }
    }
    return result;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    const float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
    const Vector3 affine = MultiplyPoint3x4(p);
    // A w of nearly 0 has no finite point, so the undivided one is returned.
    return std::fabs(w) > 1e-12f ? affine / w : affine;
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& d) const {
    return {m[0] * d.x + m[4] * d.y + m[8] * d.z, m[1] * d.x + m[5] * d.y + m[9] * d.z,
            m[2] * d.x + m[6] * d.y + m[10] * d.z};
}

}  // namespace Orvane::Platform
