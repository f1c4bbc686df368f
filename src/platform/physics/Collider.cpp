/*
 * Keeps a collider and the physics world's view of it in step. Enabling adds it to the scene's
 * PhysicsWorld, disabling removes it, and property changes go through ShapeChanged. The actor link
 * tells whether the collider is in a world: without one, setters only store their value and the
 * queries that need an actor fall back to an empty result.
 */
#include "platform/physics/Collider.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsActor.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Orvane::Platform {

void Collider::SetIsTrigger(bool isTrigger) {
    if (_isTrigger == isTrigger) return;
    _isTrigger = isTrigger;
    ShapeChanged();
}

void Collider::SetFriction(float friction) {
    _friction = std::max(friction, 0.0f);
    ShapeChanged();
}

void Collider::SetBounciness(float bounciness) {
    _bounciness = std::clamp(bounciness, 0.0f, 1.0f);
    ShapeChanged();
}

// Fallback for kinds that cannot change their shape in place: the old shape is destroyed and
// replaced.
void Collider::RemakeShape(std::unique_ptr<btCollisionShape>& shape, const Vector3& scale) const {
    shape = CreateShape(scale);
}

Rigidbody* Collider::attachedRigidbody() const {
    const PhysicsActor* actor = _actor.get();
    return actor != nullptr ? actor->body() : nullptr;
}

Bounds Collider::bounds() const {
    if (const PhysicsActor* actor = _actor.get()) return actor->BoundsOf(*this);
    return {transform()->position(), Vector3::zero()};
}

Vector3 Collider::ClosestPoint(const Vector3& point) const { return ClosestPointAt(point, ShapePose()); }

Vector3 Collider::ClosestPointAt(const Vector3& point, const WorldPose& shapePose) const {
    // Only position and rotation are undone. The scale is passed on instead, because
    // ClosestPointInShape works with scaled dimensions.
    const Vector3 local = Quaternion::Inverse(shapePose.rotation) * (point - shapePose.position);
    return shapePose.position + shapePose.rotation * ClosestPointInShape(local, shapePose.scale);
}

WorldPose Collider::ShapePose() const {
    WorldPose pose = WorldPoseOf(*transform());
    // The centre moves with the signed scale, so a mirrored object mirrors the offset; the
    // dimensions then use magnitudes only.
    pose.position += pose.rotation * Vector3::Scale(pose.scale, ShapeCenter());
    pose.scale = {std::fabs(pose.scale.x), std::fabs(pose.scale.y), std::fabs(pose.scale.z)};
    return pose;
}

void Collider::OnEnable() { gameObject()->scene()->System<PhysicsWorld>().AddCollider(*this); }

void Collider::OnDisable() {
    if (_actor.get() != nullptr) gameObject()->scene()->FindSystem<PhysicsWorld>()->RemoveCollider(*this);
}

void Collider::ShapeChanged() {
    // A linked actor is taken as proof that the scene has a PhysicsWorld, so the lookup is not
    // checked.
    if (_actor.get() != nullptr) gameObject()->scene()->FindSystem<PhysicsWorld>()->RefreshCollider(*this);
}

}  // namespace Orvane::Platform
