/*
 * Builds a box's Bullet shape and answers closest-point queries, both from the same scaled half
 * extents so that they agree. The setters store the new value and then call ShapeChanged, which
 * passes it on to the physics world if the collider is in one.
 */
#include "platform/physics/BoxCollider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletConversions.h"
#include "platform/physics/ShapeRemake.h"

namespace Orvane::Platform {

void BoxCollider::SetCenter(const Vector3& center) {
    _center = center;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& size) {
    _size = size;
    ShapeChanged();
}

Vector3 BoxCollider::HalfExtents(const Vector3& scale) const {
    // A negative size counts by its magnitude, and MIN_EXTENT keeps a flat box valid: size -3 at
    // scale 2 gives 3, size 0 gives 0.0001.
    auto half = [](float size, float factor) { return std::max(std::fabs(size) * factor * 0.5f, MIN_EXTENT); };
    return {half(_size.x, scale.x), half(_size.y, scale.y), half(_size.z, scale.z)};
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vector3& scale) const {
    return std::make_unique<btBoxShape>(ToBullet(HalfExtents(scale)));
}

void BoxCollider::RemakeShape(std::unique_ptr<btCollisionShape>& shape, const Vector3& scale) const {
    if (!RemakeInPlace<btBoxShape>(shape, ToBullet(HalfExtents(scale)))) shape = CreateShape(scale);
}

Vector3 BoxCollider::ClosestPointInShape(const Vector3& point, const Vector3& scale) const {
    const Vector3 half = HalfExtents(scale);
    // Clamping leaves a point inside the box unchanged.
    return {std::clamp(point.x, -half.x, half.x), std::clamp(point.y, -half.y, half.y),
            std::clamp(point.z, -half.z, half.z)};
}

}  // namespace Orvane::Platform
