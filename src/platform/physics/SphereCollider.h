#pragma once

#include "platform/physics/Collider.h"

namespace Orvane::Platform {

// A sphere centred on `center`; a non-uniform scale scales the radius by its largest component.
class SphereCollider : public Collider {
public:
    Vector3 center() const { return _center; }
    void SetCenter(const Vector3& center);
    float radius() const { return _radius; }
    void SetRadius(float radius);

private:
    Vector3 ShapeCenter() const override { return _center; }
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    void RemakeShape(std::unique_ptr<btCollisionShape>& shape, const Vector3& scale) const override;
    Vector3 ClosestPointInShape(const Vector3& point, const Vector3& scale) const override;
    float ScaledRadius(const Vector3& scale) const;

    Vector3 _center;
    float _radius = 0.5f;
};

}  // namespace Orvane::Platform
