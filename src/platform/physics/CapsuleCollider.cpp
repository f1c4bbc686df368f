/*
 * Builds capsule shapes and answers closest-point queries, both from the radius and half segment
 * that Scaled derives from the fields and the object's scale. The setters store a value and call
 * ShapeChanged so that a collider already in a physics world is refreshed.
 */
#include "platform/physics/CapsuleCollider.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/ShapeRemake.h"

namespace Orvane::Platform {

void CapsuleCollider::SetCenter(const Vector3& center) {
    _center = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    // The direction is used as a vector index, so it has to stay within 0 to 2; 7 becomes 2 and -1
    // becomes 0.
    _direction = std::clamp(direction, 0, 2);
    ShapeChanged();
}

CapsuleCollider::Dimensions CapsuleCollider::Scaled(const Vector3& scale) const {
    // The modulo picks the two axes across the capsule. With direction 1, radius 0.5, height 2 and
    // scale (1, 2, 3), across is 3, the radius 1.5, the height 4 and the half segment 0.5.
    const float across = std::max(scale[(_direction + 1) % 3], scale[(_direction + 2) % 3]);
    const float radius = std::max(std::fabs(_radius) * across, MIN_EXTENT);
    // A height below two radii is raised to that, which leaves a sphere with a half segment of 0
    // instead of a negative one.
    const float height = std::max(std::fabs(_height) * scale[_direction], 2.0f * radius);
    return {radius, height * 0.5f - radius};
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vector3& scale) const {
    const Dimensions size = Scaled(scale);
    // Bullet's capsules take the distance between the cap centres, not the end-to-end height.
    const float segment = 2.0f * size.halfSegment;
    switch (_direction) {
        case 0: return std::make_unique<btCapsuleShapeX>(size.radius, segment);
        case 2: return std::make_unique<btCapsuleShapeZ>(size.radius, segment);
        default: return std::make_unique<btCapsuleShape>(size.radius, segment);
    }
}

void CapsuleCollider::RemakeShape(std::unique_ptr<btCollisionShape>& shape, const Vector3& scale) const {
    const Dimensions size = Scaled(scale);
    const float segment = 2.0f * size.halfSegment;
    bool remade = false;
    switch (_direction) {
        case 0: remade = RemakeInPlace<btCapsuleShapeX>(shape, size.radius, segment); break;
        case 2: remade = RemakeInPlace<btCapsuleShapeZ>(shape, size.radius, segment); break;
        default: remade = RemakeInPlace<btCapsuleShape>(shape, size.radius, segment); break;
    }
    if (!remade) shape = CreateShape(scale);
}

Vector3 CapsuleCollider::ClosestPointInShape(const Vector3& point, const Vector3& scale) const {
    const Dimensions size = Scaled(scale);
    Vector3 onAxis;
    onAxis[_direction] = std::clamp(point[_direction], -size.halfSegment, size.halfSegment);
    const Vector3 away = point - onAxis;
    const float distance = away.magnitude();
    // The radius is at least MIN_EXTENT, so a point on the axis takes the first branch and the
    // division never sees a zero distance.
    return distance <= size.radius ? point : onAxis + away * (size.radius / distance);
}

}  // namespace Orvane::Platform
