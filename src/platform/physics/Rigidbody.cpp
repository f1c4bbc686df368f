/*
 * Keeps a body's settings and passes motion and forces to its Bullet body while it has an actor.
 * Settings are stored first and then reapplied through PhysicsWorld, so they can be changed with
 * or without a world. Velocities are read from and written to Bullet while the body is in a world,
 * and to stored fields otherwise. Placement goes through the Transform, followed by a teleport
 * when the move must take effect at once. Enabling and disabling the component joins and leaves
 * the world.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>

#include "platform/physics/BulletConversions.h"
#include "platform/physics/PhysicsActor.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Orvane::Platform {

namespace {
// Bullet treats mass 0 as immovable, so zero and negative masses are raised to this.
constexpr float MIN_MASS = 1e-7f;

// The inertia tensor in world axes, for torques that must not depend on it.
btMatrix3x3 WorldInertia(const btRigidBody& body) {
    const btMatrix3x3& rotation = body.getWorldTransform().getBasis();
    // scaled() multiplies the columns, giving R * diag(I) * transpose(R). A body turned 90 degrees
    // about z with local inertia (1, 2, 3) has (2, 1, 3) about the world axes.
    return rotation.scaled(body.getLocalInertia()) * rotation.transpose();
}
}  // namespace

void Rigidbody::SetMass(float mass) {
    _mass = std::max(mass, MIN_MASS);
    SettingsChanged();
}

void Rigidbody::SetDrag(float drag) {
    // Negative damping would add speed instead of taking it away.
    _drag = std::max(drag, 0.0f);
    SettingsChanged();
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    _angularDrag = std::max(angularDrag, 0.0f);
    SettingsChanged();
}

void Rigidbody::SetMaxAngularVelocity(float maxAngularVelocity) {
    _maxAngularVelocity = std::max(maxAngularVelocity, 0.0f);
    SettingsChanged();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    if (_useGravity == useGravity) return;
    _useGravity = useGravity;
    SettingsChanged();
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    // Setting the same value again returns here, so the running body's settings are not reapplied.
    if (_isKinematic == isKinematic) return;
    _isKinematic = isKinematic;
    SettingsChanged();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    _constraints = constraints;
    SettingsChanged();
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    const auto current = static_cast<uint8_t>(_constraints);
    const auto rotation = static_cast<uint8_t>(RigidbodyConstraints::FreezeRotation);
    // Only the three rotation bits change: 2 (FreezePositionY) becomes 58 when freezing.
    // Unfreezing also clears rotation axes that were frozen singly, so 10 becomes 2.
    SetConstraints(static_cast<RigidbodyConstraints>(freeze ? current | rotation : current & ~rotation));
}

Vector3 Rigidbody::velocity() const {
    const PhysicsActor* actor = _actor.get();
    // RemoveBody copies Bullet's velocity into _velocity before the actor goes, so the reading
    // carries over when the body leaves.
    return actor != nullptr ? FromBullet(actor->rigidBody()->getLinearVelocity()) : _velocity;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    PhysicsActor* actor = _actor.get();
    if (actor == nullptr) {
        _velocity = velocity;
        return;
    }
    btRigidBody& body = *actor->rigidBody();
    // Setting a velocity bypasses Bullet's per-axis factor, so it is applied here: with factor (1,
    // 0, 1), (3, 4, 5) becomes (3, 0, 5).
    body.setLinearVelocity(ToBullet(velocity) * body.getLinearFactor());
    // Bullet does not wake a sleeping body when its velocity is set.
    body.activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    const PhysicsActor* actor = _actor.get();
    return actor != nullptr ? FromBullet(actor->rigidBody()->getAngularVelocity()) : _angularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& angularVelocity) {
    PhysicsActor* actor = _actor.get();
    if (actor == nullptr) {
        _angularVelocity = angularVelocity;
        return;
    }
    btRigidBody& body = *actor->rigidBody();
    body.setAngularVelocity(ToBullet(angularVelocity) * body.getAngularFactor());
    body.activate(true);
}

Vector3 Rigidbody::position() const {
    const PhysicsActor* actor = _actor.get();
    // This is the simulation's pose; after a kinematic MovePosition it trails the Transform until
    // a step pushes the move.
    return actor != nullptr ? FromBullet(actor->object().getWorldTransform().getOrigin()) : transform()->position();
}

Quaternion Rigidbody::rotation() const {
    const PhysicsActor* actor = _actor.get();
    return actor != nullptr ? FromBullet(actor->object().getWorldTransform().getRotation()) : transform()->rotation();
}

void Rigidbody::SetPosition(const Vector3& position) {
    transform()->SetPosition(position);
    // The Transform must be set before this, since Teleport is given no pose and has to find the
    // new one there.
    if (PhysicsActor* actor = _actor.get()) actor->Teleport();
}

void Rigidbody::SetRotation(const Quaternion& rotation) {
    transform()->SetRotation(rotation);
    if (PhysicsActor* actor = _actor.get()) actor->Teleport();
}

void Rigidbody::MovePosition(const Vector3& position) {
    // Without a teleport, the next step sees the move as motion: 0.1 units over a step of 0.02 s
    // means 5 units per second.
    if (_isKinematic) transform()->SetPosition(position);
    else SetPosition(position);
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    if (_isKinematic) transform()->SetRotation(rotation);
    else SetRotation(rotation);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    PhysicsActor* actor = _actor.get();
    // A zero force leaves before activate(), so calling this repeatedly with nothing to apply does
    // not keep a body awake.
    if (actor == nullptr || _isKinematic || force == Vector3::zero()) return;
    btRigidBody& body = *actor->rigidBody();
    const btVector3 value = ToBullet(force);
    switch (mode) {
        case ForceMode::Force: body.applyCentralForce(value); break;
        // Bullet divides by the mass later, so multiplying here cancels it: mass 4 and
        // acceleration 3 give force 12, and 12 / 4 is 3 again.
        case ForceMode::Acceleration: body.applyCentralForce(value * _mass); break;
        case ForceMode::Impulse: body.applyCentralImpulse(value); break;
        case ForceMode::VelocityChange:
            // The factor keeps frozen axes still, as in SetVelocity.
            body.setLinearVelocity(body.getLinearVelocity() + value * body.getLinearFactor());
            break;
    }
    body.activate(true);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    PhysicsActor* actor = _actor.get();
    if (actor == nullptr || _isKinematic || torque == Vector3::zero()) return;
    btRigidBody& body = *actor->rigidBody();
    const btVector3 value = ToBullet(torque);
    switch (mode) {
        case ForceMode::Force: body.applyTorque(value); break;
        // Multiplying by the world inertia cancels the inverse inertia Bullet applies in the step,
        // so the vector acts as an angular acceleration whatever the body's shape.
        case ForceMode::Acceleration: body.applyTorque(WorldInertia(body) * value); break;
        case ForceMode::Impulse: body.applyTorqueImpulse(value); break;
        case ForceMode::VelocityChange:
            body.setAngularVelocity(body.getAngularVelocity() + value * body.getAngularFactor());
            break;
    }
    body.activate(true);
}

void Rigidbody::Sleep() {
    PhysicsActor* actor = _actor.get();
    if (actor == nullptr || _isKinematic) return;
    btRigidBody& body = *actor->rigidBody();
    // Velocities are cleared first, or the body would resume its old motion on waking.
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    // Unlike setActivationState, the forced form also takes effect on a body whose deactivation is
    // disabled.
    body.forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (PhysicsActor* actor = _actor.get(); actor != nullptr && !_isKinematic) actor->object().activate(true);
}

bool Rigidbody::IsSleeping() const {
    const PhysicsActor* actor = _actor.get();
    // Kinematic bodies and bodies outside a world count as awake.
    return actor != nullptr && !_isKinematic && !actor->object().isActive();
}

void Rigidbody::OnEnable() { gameObject()->scene()->System<PhysicsWorld>().AddBody(*this); }

void Rigidbody::OnDisable() {
    // Having an actor implies that the world exists, so the looked-up system is used directly.
    if (_actor.get() != nullptr) gameObject()->scene()->FindSystem<PhysicsWorld>()->RemoveBody(*this);
}

void Rigidbody::SettingsChanged() {
    // Outside a world there is nothing to update; AddBody builds the actor from this body when it
    // joins.
    if (_actor.get() != nullptr) gameObject()->scene()->FindSystem<PhysicsWorld>()->RefreshBody(*this);
}

}  // namespace Orvane::Platform
