#pragma once

#include <memory>

#include "platform/physics/ActorLink.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/WorldPose.h"
#include "platform/scene/Component.h"

class btCollisionShape;

namespace Orvane::Platform {

class Rigidbody;

// Base of the collision shapes. A collider moves as part of the nearest enabled Rigidbody on its object or above it;
// with none it is static. A trigger takes no part in collision response and reports overlaps instead. Enabling,
// disabling, deactivating or destroying a collider takes effect in the physics world at once. The object's scale
// applies to the shape.
class Collider : public Component {
public:
    Collider() = default;
    Collider(const Collider&) = default;

    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);
    // Surface properties; two touching colliders combine theirs as the geometric mean.
    float friction() const { return _friction; }
    void SetFriction(float friction);
    float bounciness() const { return _bounciness; }
    void SetBounciness(float bounciness);

    Rigidbody* attachedRigidbody() const;
    // Box around the collider as the physics world holds it; empty, at the collider's position, outside a world.
    Bounds bounds() const;
    // The point of the collider nearest to `point`; `point` itself when it is inside.
    Vector3 ClosestPoint(const Vector3& point) const;

protected:
    // Smallest half-size a scaled shape keeps, so that an object scaled to zero still has a valid shape.
    static constexpr float MIN_EXTENT = 1e-4f;

    void OnEnable() override;
    void OnDisable() override;
    // Subclasses call this when a dimension changes.
    void ShapeChanged();

private:
    friend class PhysicsActor;
    friend class PhysicsWorld;

    virtual Vector3 ShapeCenter() const { return Vector3::zero(); }
    // The shape in its own frame with `scale` applied to its dimensions.
    virtual std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const = 0;
    // The same for a new scale, into `shape` (made by CreateShape): kinds that can remake theirs where it stands do,
    // since a scale animation changes the shape on every step.
    virtual void RemakeShape(std::unique_ptr<btCollisionShape>& shape, const Vector3& scale) const;
    // Closest point of the scaled shape to `point`, both in the shape's frame.
    virtual Vector3 ClosestPointInShape(const Vector3& point, const Vector3& scale) const = 0;

    // Where the shape's own frame is in the world (its center applied) and the non-negative scale of its dimensions.
    WorldPose ShapePose() const;
    Vector3 ClosestPointAt(const Vector3& point, const WorldPose& shapePose) const;

    bool _isTrigger = false;
    float _friction = 0.6f;
    float _bounciness = 0;
    ActorLink _actor;
};

}  // namespace Orvane::Platform
