#pragma once

#include "platform/physics/Collider.h"

namespace Orvane::Platform {

// A capsule centred on `center` along the local axis `direction` (0 = x, 1 = y, 2 = z); `height` is end to end,
// caps included. The radius scales with the larger of the two other axes' scales.
class CapsuleCollider : public Collider {
public:
    Vector3 center() const { return _center; }
    void SetCenter(const Vector3& center);
    float radius() const { return _radius; }
    void SetRadius(float radius);
    float height() const { return _height; }
    void SetHeight(float height);
    int direction() const { return _direction; }
    void SetDirection(int direction);

private:
    struct Dimensions {
        float radius;
        float halfSegment;  // half the length of the axis between the caps' centres
    };

    Vector3 ShapeCenter() const override { return _center; }
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    void RemakeShape(std::unique_ptr<btCollisionShape>& shape, const Vector3& scale) const override;
    Vector3 ClosestPointInShape(const Vector3& point, const Vector3& scale) const override;
    Dimensions Scaled(const Vector3& scale) const;

    Vector3 _center;
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

}  // namespace Orvane::Platform
