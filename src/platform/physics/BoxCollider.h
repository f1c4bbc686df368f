/*
 * Describes a box by a centre offset and a full size, and supplies the shape operations that the
 * Collider base calls through private overrides.
 */
#pragma once

#include "platform/physics/Collider.h"

namespace Orvane::Platform {

// A box of `size` centred on `center`, in the object's local frame.
class BoxCollider : public Collider {
public:
    Vector3 center() const { return _center; }
    void SetCenter(const Vector3& center);
    Vector3 size() const { return _size; }
    void SetSize(const Vector3& size);

private:
    Vector3 ShapeCenter() const override { return _center; }
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    void RemakeShape(std::unique_ptr<btCollisionShape>& shape, const Vector3& scale) const override;
    Vector3 ClosestPointInShape(const Vector3& point, const Vector3& scale) const override;
    // Half the scaled size on each axis, never below MIN_EXTENT.
    Vector3 HalfExtents(const Vector3& scale) const;

    Vector3 _center;
    // Full edge lengths before the object's scale is applied.
    Vector3 _size = Vector3::one();
};

}  // namespace Orvane::Platform
