/*
 * Converts points between world space and pixels, builds the matrices for drawing, and registers
 * the camera with its scene's render system while it is enabled. The two point conversions use the
 * same half extents of the view, so ScreenToWorldPoint undoes WorldToScreenPoint when the depth is
 * passed along in z. Rays are built from ScreenToWorldPoint.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Orvane::Platform {

int Camera::pixelWidth() const { return targetTexture != nullptr ? targetTexture->width() : Screen::width(); }
int Camera::pixelHeight() const { return targetTexture != nullptr ? targetTexture->height() : Screen::height(); }

namespace {
// Half the view's height one unit ahead: 90 degrees gives tan(45 degrees) = 1.
float HalfHeightAtUnitDistance(float fieldOfView) { return std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f); }
}  // namespace

Vector3 Camera::WorldToScreenPoint(const Vector3& worldPoint) const {
    const Vector3 local = transform()->InverseTransformDirection(worldPoint - transform()->position());
    const float depth = local.z;
    const float halfHeight = HalfHeightAtUnitDistance(fieldOfView);
    const float halfWidth = halfHeight * aspect();
    // A point level with the camera would divide by zero. The returned z keeps the real depth;
    // behind the camera it is negative and x and y come out mirrored, so check z before using
    // them.
    const float safeDepth = std::fabs(depth) > 1e-6f ? depth : 1e-6f;
    const float ndcX = local.x / (safeDepth * halfWidth);
    const float ndcY = local.y / (safeDepth * halfHeight);
    return {(ndcX + 1.0f) * 0.5f * static_cast<float>(pixelWidth()),
            (ndcY + 1.0f) * 0.5f * static_cast<float>(pixelHeight()), depth};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screenPoint) const {
    const float halfHeight = HalfHeightAtUnitDistance(fieldOfView);
    const float halfWidth = halfHeight * aspect();
    const float ndcX = screenPoint.x / static_cast<float>(pixelWidth()) * 2.0f - 1.0f;
    const float ndcY = screenPoint.y / static_cast<float>(pixelHeight()) * 2.0f - 1.0f;
    const Vector3 local{ndcX * halfWidth * screenPoint.z, ndcY * halfHeight * screenPoint.z, screenPoint.z};
    return transform()->position() + transform()->TransformDirection(local);
}

Ray Camera::ScreenPointToRay(const Vector2& screenPoint) const {
    // Depth 1 only serves to get a direction; the ray itself starts on the near plane, not at the
    // camera.
    const Vector3 far = ScreenToWorldPoint({screenPoint.x, screenPoint.y, 1.0f});
    const Vector3 origin = ScreenToWorldPoint({screenPoint.x, screenPoint.y, nearClipPlane});
    return {origin, (far - transform()->position()).normalized()};
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    return Matrix4x4::WorldToEye(transform()->position(), transform()->rotation());
}

Matrix4x4 Camera::projectionMatrix() const {
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

void Camera::OnEnable() { gameObject()->scene()->System<RenderSystem>().Add(*this); }

void Camera::OnDisable() {
    if (auto* system = gameObject()->scene()->FindSystem<RenderSystem>()) system->Remove(*this);
}

}  // namespace Orvane::Platform
