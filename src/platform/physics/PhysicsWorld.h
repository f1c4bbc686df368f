#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/SceneSystem.h"

namespace Orvane::Platform {

class BulletWorld;
class Collider;
class ContactTracker;
class PhysicsActor;
class Rigidbody;

// A scene's rigid-body simulation (one Bullet dynamics world), created by the first body or collider enabled in the
// scene. Each fixed step of the scene's clock it pushes moved Transforms (kinematic bodies, static colliders) into the
// world, advances it by exactly the fixed delta, writes the dynamic bodies' poses back to their Transforms, and then
// sends the contact and trigger callbacks (see ContactTracker). With the time scale at 0 there are no fixed steps, so
// nothing moves. Queries see the world as of the last step, plus whatever joined it since.
class PhysicsWorld : public SceneSystem {
public:
    static constexpr Vector3 DEFAULT_GRAVITY{0, -9.81f, 0};
    static constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;

    uint32_t Phases() const override { return PhaseBit(FramePhase::FixedStep); }
    void Tick(FramePhase phase) override;

    Vector3 gravity() const;
    void SetGravity(const Vector3& gravity);

    // Every collider touching the sphere, in the order the colliders were made.
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, bool includeTriggers = true) const;
    // The nearest collider along the ray within `maxDistance`, or none. A ray starting inside a collider does not
    // hit that collider.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = UNLIMITED, bool includeTriggers = true) const;
    // Every collider along the ray, nearest first.
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = UNLIMITED, bool includeTriggers = true) const;

private:
    friend class Collider;
    friend class Rigidbody;

    // Lifecycle of bodies and colliders, called from their enable and disable hooks and their setters.
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void RefreshBody(Rigidbody& body);
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void RefreshCollider(Collider& collider);

    // The nearest body in the world on the collider's object or above it.
    PhysicsActor* BodyActorFor(const Collider& collider) const;
    PhysicsActor& Adopt(std::unique_ptr<PhysicsActor> actor);
    void Discard(PhysicsActor& actor);
    float step() const;
    std::vector<RaycastHit> CastRay(const Ray& ray, float maxDistance, bool includeTriggers, bool all) const;

    std::unique_ptr<BulletWorld> _bullet;
    std::vector<std::unique_ptr<PhysicsActor>> _actors;
    std::unique_ptr<ContactTracker> _contacts;
};

}  // namespace Orvane::Platform
