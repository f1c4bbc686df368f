#pragma once

#include <cstdint>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/ActorLink.h"
#include "platform/scene/Component.h"

namespace Orvane::Platform {

// How AddForce and AddTorque use their vector: Force and Acceleration act over the next step (Acceleration ignores
// the mass), Impulse and VelocityChange change the velocity at once (VelocityChange ignores the mass).
enum class ForceMode : uint8_t { Force, Impulse, Acceleration, VelocityChange };

// Axes a body may not move along or turn about; combine with |.
enum class RigidbodyConstraints : uint8_t {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePositionZ = 4,
    FreezeRotationX = 8,
    FreezeRotationY = 16,
    FreezeRotationZ = 32,
    FreezePosition = 7,
    FreezeRotation = 56,
    FreezeAll = 63,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<uint8_t>(set) & static_cast<uint8_t>(flag)) == static_cast<uint8_t>(flag);
}

// A body simulated by the scene's physics world, made of the colliders on its object and below it (down to the next
// body). A dynamic body drives its Transform; a kinematic one follows it and pushes dynamic bodies out of its way.
// Its centre of mass is the object's origin.
class Rigidbody : public Component {
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody&) = default;

    float mass() const { return _mass; }
    void SetMass(float mass);
    // Linear and angular damping: each step divides the velocity by (1 + drag × step).
    float drag() const { return _drag; }
    void SetDrag(float drag);
    float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float angularDrag);
    // Radians per second the body never spins faster than.
    float maxAngularVelocity() const { return _maxAngularVelocity; }
    void SetMaxAngularVelocity(float maxAngularVelocity);
    bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    // Switching to dynamic starts the body at rest where its Transform is.
    bool isKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool isKinematic);
    // Bodies that share a pass-through group other than 0 never collide with each other; 0 collides with all. Set it
    // before the bodies meet: a pair already touching keeps touching until it parts.
    int passThroughGroup() const { return _passThroughGroup; }
    void SetPassThroughGroup(int group) { _passThroughGroup = group; }
    // Whether two bodies (either may be none) pass through each other.
    static bool PassThrough(const Rigidbody* a, const Rigidbody* b) {
        return a != nullptr && b != nullptr && a->_passThroughGroup != 0 && a->_passThroughGroup == b->_passThroughGroup;
    }
    RigidbodyConstraints constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints);
    bool freezeRotation() const { return HasConstraint(_constraints, RigidbodyConstraints::FreezeRotation); }
    void SetFreezeRotation(bool freeze);

    Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);
    // Radians per second about the axis.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& angularVelocity);

    // The body's placement; setting it moves the body and its Transform at once, without sweeping through the space
    // between.
    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    // For kinematic bodies: the move happens over the next step, so bodies in the way are pushed with the velocity it
    // implies. A dynamic body is placed at once.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    // Ignored while kinematic or outside a world, and by a body at rest it wakes.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsActor;
    friend class PhysicsWorld;

    void SettingsChanged();

    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    float _maxAngularVelocity = 7;
    bool _useGravity = true;
    bool _isKinematic = false;
    int _passThroughGroup = 0;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    // Velocities kept while the body is outside a world, given to it when it joins one.
    Vector3 _velocity;
    Vector3 _angularVelocity;
    ActorLink _actor;
};

}  // namespace Orvane::Platform
