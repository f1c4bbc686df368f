/*
 * Supplies a sphere's Bullet shape and its closest-point answer, both from the same scaled radius
 * so that simulation and queries agree on its size.
 */
#include "platform/physics/SphereCollider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/ShapeRemake.h"

namespace Orvane::Platform {

void SphereCollider::SetCenter(const Vector3& center) {
    _center = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

float SphereCollider::ScaledRadius(const Vector3& scale) const {
    // The largest scale axis wins, as the shape must stay round: radius 0.5 at scale (1, 3, 2)
    // gives 1.5.
    return std::max(std::fabs(_radius) * std::max({scale.x, scale.y, scale.z}), MIN_EXTENT);
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vector3& scale) const {
    return std::make_unique<btSphereShape>(ScaledRadius(scale));
}

void SphereCollider::RemakeShape(std::unique_ptr<btCollisionShape>& shape, const Vector3& scale) const {
    if (!RemakeInPlace<btSphereShape>(shape, ScaledRadius(scale))) shape = CreateShape(scale);
}

Vector3 SphereCollider::ClosestPointInShape(const Vector3& point, const Vector3& scale) const {
    const float radius = ScaledRadius(scale);
    const float distance = point.magnitude();
    // Inside points are their own answer; outside ones are pulled to the surface: (0, 6, 8) with
    // radius 5 becomes (0, 3, 4).
    return distance <= radius ? point : point * (radius / distance);
}

}  // namespace Orvane::Platform
