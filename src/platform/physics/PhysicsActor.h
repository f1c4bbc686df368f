#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "platform/physics/Bounds.h"
#include "platform/physics/WorldPose.h"

namespace Orvane::Platform {

class Collider;
class Rigidbody;

// One collision object in a Bullet world and the colliders it is made of: a Rigidbody with every solid collider that
// belongs to it, or a single static or trigger collider. The shapes sit in a compound, so colliders can join, leave,
// move and change size without the object being replaced.
class PhysicsActor {
public:
    enum class Kind : uint8_t { Body, Static, Trigger };

    // Collision groups: two objects are paired only when each one's group is in the other's mask. Kinematic and
    // static solids never pair with each other, a static trigger pairs only with bodies and their triggers.
    static constexpr int GROUP_DYNAMIC = 1;
    static constexpr int GROUP_KINEMATIC = 2;
    static constexpr int GROUP_STATIC = 4;
    static constexpr int GROUP_BODY_TRIGGER = 8;
    static constexpr int GROUP_STATIC_TRIGGER = 16;
    static constexpr int GROUP_QUERY = 32;
    static constexpr int SOLID_GROUPS = GROUP_DYNAMIC | GROUP_KINEMATIC | GROUP_STATIC;
    static constexpr int TRIGGER_GROUPS = GROUP_BODY_TRIGGER | GROUP_STATIC_TRIGGER;

    // A body, with no colliders yet.
    PhysicsActor(btDiscreteDynamicsWorld& world, Rigidbody& body, float step);
    // A solid static collider, or a trigger that moves with `body` (or with nothing).
    PhysicsActor(btDiscreteDynamicsWorld& world, Collider& collider, PhysicsActor* body);
    ~PhysicsActor();
    PhysicsActor(const PhysicsActor&) = delete;
    PhysicsActor& operator=(const PhysicsActor&) = delete;

    Kind kind() const { return _kind; }
    // A body's own Rigidbody, or the one a trigger moves with; none for a static collider.
    Rigidbody* body() const { return _body; }
    // The body actor this one is part of (a body is its own); the colliders of one body never pair.
    const PhysicsActor* owner() const { return _owner; }
    btCollisionObject& object() const { return *_object; }
    btRigidBody* rigidBody() const { return btRigidBody::upcast(_object.get()); }
    bool IsDynamic() const { return _kind == Kind::Body && !_kinematic; }

    // The collider behind a child of the compound, as contact points and ray hits name them.
    Collider* ColliderAt(int index) const;
    int colliderCount() const { return static_cast<int>(_members.size()); }
    // Where the world holds the shape of collider `index`.
    WorldPose ShapePoseAt(int index) const;
    Bounds BoundsOf(const Collider& collider) const;
    // A body's velocity at the start of the last step (a trigger reports its body's; static ones are still).
    btVector3 velocityBeforeStep() const;

    // Bodies only: colliders joining and leaving.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    // Re-reads the Rigidbody's settings. Switching between dynamic and kinematic takes the body out of the world and
    // puts it back, at rest where its Transform is.
    void ApplyBodySettings(float step);
    // Puts the body where its Transform is now, without sweeping.
    void Teleport();

    // Before a step: Transforms that moved, and shapes whose scale changed, into the world.
    void PushPlacement(float step);
    // After a step, before PullPlacement: a dynamic body that moved farther than its own half thickness could have
    // passed through a thin solid between two steps without a contact ever being seen. Such a step is swept with a
    // sphere well inside the body, and the body stops where the sphere first meets a static or kinematic solid it
    // moves against; the next step's contact then bounces it off. (Bullet's own motion clamping skips compound
    // shapes, which every body here is.)
    void SweepFastStep();
    // After a step: a dynamic body's pose back to its Transform.
    void PullPlacement();

    size_t slot = 0;  // index in the world's list of actors

private:
    struct Placement {
        Vector3 position;
        Quaternion rotation;
    };
    struct Member {
        Collider* collider;
        std::unique_ptr<btCollisionShape> shape;
        Placement local;  // in the actor's frame
        Vector3 scale;
        WorldPose seen;   // scratch of PushPlacement
    };

    int Group() const;
    void AddToWorld();
    void RemoveFromWorld();
    void ConfigureBody(float step);
    void ApplyMass();
    void ApplyDamping(float step);
    void ApplyMaterial();
    // The sweep of fast steps, sized from the shapes the body is made of.
    void MeasureThickness();
    void ActivateAsMode();
    void PlaceAt(const Placement& placement);
    void ClampSpin();
    void ClearCompound();
    void FillCompound();
    // After the members changed: the compound again, and a body's mass and surface.
    void Refill();
    void PushBody(float step);
    void PushSingle();
    Placement BodyPlacement() const;
    // Equal within what float rounding through a hierarchy produces.
    static bool SamePlacement(const Placement& a, const Placement& b);
    static Placement Relative(const Placement& frame, const WorldPose& pose);
    static Member MakeMember(Collider& collider, const Placement& frame);

    btDiscreteDynamicsWorld& _world;
    Kind _kind;
    Rigidbody* _body;
    PhysicsActor* _owner;
    bool _kinematic = false;
    bool _awakeAtLastPull = true;
    float _dampingStep = 0;
    Placement _placement;  // the Transform placement last exchanged with the world
    btVector3 _velocityBeforeStep{0, 0, 0};
    btTransform _poseBeforeStep = btTransform::getIdentity();
    btScalar _thickness = 0;  // smallest half size of the body's shapes; 0 with none
    std::vector<Member> _members;
    btCompoundShape _compound;
    std::unique_ptr<btCollisionObject> _object;
};

}  // namespace Orvane::Platform
