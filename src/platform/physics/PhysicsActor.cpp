/*
 * Keeps one Bullet object in line with the scene: Transforms and settings flow in before a step,
 * and a dynamic body's pose flows back after it. Around each step the order is PushPlacement, the
 * world's step, SweepFastStep, then PullPlacement, because the sweep needs the pose recorded by
 * the push and must correct the result before it is written out. _placement holds what was last
 * exchanged, which is how a Transform moved from outside is told from one the simulation moved.
 * The compound points at shapes owned by _members and lists them in the same order, so it is
 * emptied before a shape is replaced or destroyed.
 */
#include "platform/physics/PhysicsActor.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletConversions.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Transform.h"

namespace Orvane::Platform {

namespace {
// Bodies slower than this for two seconds go to sleep (Bullet's defaults would put slowly rolling dice to sleep).
constexpr btScalar SLEEP_LINEAR_SPEED = 0.1f;
constexpr btScalar SLEEP_ANGULAR_SPEED = 0.1f;
// The sphere a fast step is swept with, as a fraction of the body's half thickness: well inside the body whatever its
// shape, so that it never meets what the body merely slides along.
constexpr btScalar SWEEP_SPHERE_FRACTION = 0.5f;
// Differences smaller than these are float rounding through the hierarchy, not moves.
constexpr float POSITION_TOLERANCE = 1e-4f;
constexpr float ROTATION_TOLERANCE = 1e-5f;

// Bullet wants agreement from both sides, so these masks must stay symmetric: a static solid's
// mask is 1 + 8 + 32 = 41, and both groups 1 and 8 have the static bit in theirs. A group added to
// one mask has to be added to its partner's too. GROUP_QUERY is in each mask, which lets queries
// reach every kind of object.
int MaskOf(int group) {
    constexpr int SOLID = PhysicsActor::SOLID_GROUPS, TRIGGERS = PhysicsActor::TRIGGER_GROUPS;
    constexpr int DYNAMIC = PhysicsActor::GROUP_DYNAMIC, KINEMATIC = PhysicsActor::GROUP_KINEMATIC;
    constexpr int BODY_TRIGGER = PhysicsActor::GROUP_BODY_TRIGGER, QUERY = PhysicsActor::GROUP_QUERY;
    switch (group) {
        case PhysicsActor::GROUP_DYNAMIC:
        case PhysicsActor::GROUP_BODY_TRIGGER: return SOLID | TRIGGERS | QUERY;
        case PhysicsActor::GROUP_KINEMATIC: return DYNAMIC | TRIGGERS | QUERY;
        case PhysicsActor::GROUP_STATIC: return DYNAMIC | BODY_TRIGGER | QUERY;
        default: return DYNAMIC | KINEMATIC | BODY_TRIGGER | QUERY;
    }
}

// Bullet's damping scales the velocity by (1 - damping)^step; this makes that 1 / (1 + drag × step).
btScalar DampingFor(float drag, float step) {
    // Raising (1 - damping) to the power of step cancels the -1 / step exponent. With drag 2 and
    // step 0.02 the base is 1.04, the damping about 0.859, and one step scales the velocity by 1 /
    // 1.04, about 0.96. Negative drag counts as zero; step must be above zero.
    return 1.0f - std::pow(1.0f + std::max(drag, 0.0f) * step, -1.0f / step);
}

}  // namespace

PhysicsActor::PhysicsActor(btDiscreteDynamicsWorld& world, Rigidbody& body, float step)
    : _world(world), _kind(Kind::Body), _body(&body), _owner(this), _kinematic(body._isKinematic) {
    _object = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &_compound));
    _object->setUserPointer(this);
    btRigidBody& rigid = *rigidBody();
    rigid.setSleepingThresholds(SLEEP_LINEAR_SPEED, SLEEP_ANGULAR_SPEED);
    // Mass, flags and gravity are set before AddToWorld because Bullet reads them when a body is
    // added: one still marked static would be filed as static.
    ConfigureBody(step);
    _placement = BodyPlacement();
    PlaceAt(_placement);
    // A kinematic body gets no starting velocity, since Bullet works its velocity out from how it
    // is moved.
    if (!_kinematic) {
        rigid.setLinearVelocity(ToBullet(body._velocity));
        rigid.setAngularVelocity(ToBullet(body._angularVelocity));
    }
    AddToWorld();
    ActivateAsMode();
    ClampSpin();
}

PhysicsActor::PhysicsActor(btDiscreteDynamicsWorld& world, Collider& collider, PhysicsActor* body)
    : _world(world),
      _kind(collider.isTrigger() ? Kind::Trigger : Kind::Static),
      _body(body != nullptr ? body->_body : nullptr),
      _owner(body) {
    _object = std::make_unique<btCollisionObject>();
    _object->setUserPointer(this);
    // A trigger with an owner is marked kinematic because it is moved along with its body; without
    // an owner the object counts as static.
    int flags = _owner != nullptr ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (_kind == Kind::Trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    _object->setCollisionFlags(flags);
    _object->setCollisionShape(&_compound);
    // Relative to the world's own frame, a shape's placement is its world placement; the object sits there.
    Member member = MakeMember(collider, {});
    _placement = member.local;
    // The pose now lives in the object's own transform. Leaving it in the member as well would
    // apply it twice, as the two are multiplied wherever a shape's world pose is needed.
    member.local = {};
    _members.push_back(std::move(member));
    FillCompound();
    ApplyMaterial();
    PlaceAt(_placement);
    AddToWorld();
    ActivateAsMode();
}

// Runs before the members are destroyed, so the world lets go of its raw pointer while the object
// and its shapes still exist.
PhysicsActor::~PhysicsActor() { RemoveFromWorld(); }

Collider* PhysicsActor::ColliderAt(int index) const {
    return index >= 0 && index < colliderCount() ? _members[static_cast<size_t>(index)].collider : nullptr;
}

// The index must be in range, from 0 to colliderCount() - 1; only ColliderAt checks it.
WorldPose PhysicsActor::ShapePoseAt(int index) const {
    const Member& member = _members[static_cast<size_t>(index)];
    const btTransform world = _object->getWorldTransform() * ToBullet(member.local.position, member.local.rotation);
    return {FromBullet(world.getOrigin()), FromBullet(world.getRotation()), member.scale};
}

// Takes the box from the pose the world holds, not from the Transform, so a move not yet pushed
// doesn't show. Corners (1, 0, 0) and (3, 2, 2) give centre (2, 1, 1) and half size (1, 1, 1). A
// collider that isn't a member gives default Bounds.
Bounds PhysicsActor::BoundsOf(const Collider& collider) const {
    for (const Member& member : _members) {
        if (member.collider != &collider) continue;
        btVector3 min, max;
        member.shape->getAabb(_object->getWorldTransform() * ToBullet(member.local.position, member.local.rotation),
                              min, max);
        return {FromBullet((min + max) * 0.5f), FromBullet((max - min) * 0.5f)};
    }
    return {};
}

// The value is the one PushBody recorded, so it predates the response to contacts of the step; it
// is zero before the first push.
btVector3 PhysicsActor::velocityBeforeStep() const {
    if (_kind == Kind::Body) return _velocityBeforeStep;
    return _owner != nullptr ? _owner->_velocityBeforeStep : btVector3(0, 0, 0);
}

void PhysicsActor::AddCollider(Collider& collider) {
    ClearCompound();
    _members.push_back(MakeMember(collider, BodyPlacement()));
    Refill();
}

void PhysicsActor::RemoveCollider(Collider& collider) {
    // The compound holds raw shape pointers, so it is emptied before the erase below frees the
    // shape.
    ClearCompound();
    std::erase_if(_members, [&](const Member& member) { return member.collider == &collider; });
    Refill();
}

void PhysicsActor::ApplyBodySettings(float step) {
    btRigidBody& rigid = *rigidBody();
    if (_body->_isKinematic != _kinematic) {
        // Bullet fixes an object's group and mask when it is added, so a change of mode needs a
        // removal and a new add. _kinematic must change in between, as ConfigureBody, Group and
        // ActivateAsMode all read it.
        RemoveFromWorld();
        _kinematic = _body->_isKinematic;
        ConfigureBody(step);
        rigid.clearForces();
        rigid.setLinearVelocity(btVector3(0, 0, 0));
        rigid.setAngularVelocity(btVector3(0, 0, 0));
        _placement = BodyPlacement();
        PlaceAt(_placement);
        AddToWorld();
    } else {
        ConfigureBody(step);
    }
    ActivateAsMode();
    ClampSpin();
}

void PhysicsActor::Teleport() {
    // Recording the new placement keeps the next PushBody from taking this for another move.
    _placement = BodyPlacement();
    PlaceAt(_placement);
    if (IsDynamic()) _object->activate(true);
    // Refreshes the broadphase box at once, so queries made before the next step find the body in
    // its new place.
    _world.updateSingleAabb(_object.get());
}

void PhysicsActor::PushPlacement(float step) {
    if (_kind == Kind::Body) PushBody(step);
    else PushSingle();
}

void PhysicsActor::PushSingle() {
    Member& member = _members.front();
    const WorldPose pose = member.collider->ShapePose();
    bool moved = false;
    if (pose.scale != member.scale) {
        // RemakeShape may free the old shape, so the compound lets go of it first.
        ClearCompound();
        member.scale = pose.scale;
        member.collider->RemakeShape(member.shape, pose.scale);
        FillCompound();
        moved = true;
    }
    if (const Placement placement{pose.position, pose.rotation}; !SamePlacement(placement, _placement)) {
        _placement = placement;
        PlaceAt(_placement);
        moved = true;
    }
    if (moved) _world.updateSingleAabb(_object.get());
}

void PhysicsActor::PushBody(float step) {
    btRigidBody& rigid = *rigidBody();
    const Placement frame = BodyPlacement();
    if (_kinematic) {
        // Moved every step without touching the interpolation transform: Bullet derives the velocity from the move.
        rigid.setWorldTransform(ToBullet(frame.position, frame.rotation));
        _placement = frame;
    } else if (!SamePlacement(frame, _placement)) {
        // Reached only when the Transform differs from what PullPlacement last wrote, so something
        // outside the simulation moved it and that placement wins. Otherwise the simulated pose
        // stands, free of the rounding a round trip through the hierarchy would add.
        _placement = frame;
        PlaceAt(frame);
        rigid.activate(true);
    }

    // The first pass reads each collider's pose once and finds out whether any scale changed. That
    // has to be known before the second pass, since one changed scale means the whole compound is
    // emptied and refilled.
    bool rescaled = false;
    for (Member& member : _members) {
        member.seen = member.collider->ShapePose();
        rescaled = rescaled || member.seen.scale != member.scale;
    }
    if (rescaled) ClearCompound();
    bool moved = false;
    for (size_t i = 0; i < _members.size(); ++i) {
        Member& member = _members[i];
        if (member.seen.scale != member.scale) {
            member.scale = member.seen.scale;
            member.collider->RemakeShape(member.shape, member.scale);
        }
        const Placement local = Relative(frame, member.seen);
        if (SamePlacement(local, member.local)) continue;
        member.local = local;
        moved = true;
        // Child i is member i. Passing false puts off the compound's bounds, which are
        // recalculated once after the loop. After a rescale the compound is empty here, and Refill
        // places the children instead.
        if (!rescaled) _compound.updateChildTransform(static_cast<int>(i), ToBullet(local.position, local.rotation), false);
    }
    if (rescaled) {
        Refill();
    } else if (moved) {
        _compound.recalculateLocalAabb();
        rigid.activate(true);
    }

    // Damping values are worked out for one step length, so a different step needs new ones.
    if (step != _dampingStep) ApplyDamping(step);
    // Both are taken after outside moves are applied: the velocity for velocityBeforeStep, the
    // pose as the start of SweepFastStep's path. A teleported distance is therefore not swept.
    _velocityBeforeStep = rigid.getLinearVelocity();
    _poseBeforeStep = rigid.getWorldTransform();
    ClampSpin();
}

namespace {
// The nearest static or kinematic solid a sweep meets while moving toward it.
class SweepCallback : public btCollisionWorld::ClosestConvexResultCallback {
public:
    SweepCallback(const btCollisionObject& self, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), _self(self), _motion(to - from) {
        // The sweep acts as a dynamic body but looks only for static and kinematic solids, so
        // other dynamic bodies and triggers don't stop it.
        m_collisionFilterGroup = PhysicsActor::GROUP_DYNAMIC;
        m_collisionFilterMask = PhysicsActor::GROUP_STATIC | PhysicsActor::GROUP_KINEMATIC;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto* otherActor = static_cast<const PhysicsActor*>(other->getUserPointer());
        const auto* selfActor = static_cast<const PhysicsActor*>(_self.getUserPointer());
        // Bodies that Rigidbody::PassThrough exempts from each other must be skipped here too, or
        // the sweep would stop the body at something it is meant to go through.
        if (otherActor != nullptr && selfActor != nullptr &&
            Rigidbody::PassThrough(otherActor->body(), selfActor->body()))
            return false;
        return ClosestConvexResultCallback::needsCollision(proxy) && other != &_self && other->hasContactResponse();
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btVector3 normal = normalInWorldSpace
                                     ? result.m_hitNormalLocal
                                     : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // With a motion of (0, -2, 0), a floor normal (0, 1, 0) gives -2 and counts, while a wall
        // normal (1, 0, 0) gives 0 and is dropped. Returning without calling the base leaves the
        // closest fraction alone, so a surface farther on can still be found.
        if (normal.dot(_motion) >= 0) return 1;  // moving away from it or along it
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

private:
    const btCollisionObject& _self;
    btVector3 _motion;
};
}  // namespace

void PhysicsActor::SweepFastStep() {
    // A thickness of 0 means the body has no shapes, so there is nothing to sweep.
    if (!IsDynamic() || _thickness <= 0) return;
    btRigidBody& rigid = *rigidBody();
    const btVector3 from = _poseBeforeStep.getOrigin();
    btTransform pose = rigid.getWorldTransform();
    // Compared as squares to avoid a root. With a thickness of 0.1, a step of 0.1 or less returns
    // here; a longer one is swept with a sphere of radius 0.05.
    if ((pose.getOrigin() - from).length2() <= _thickness * _thickness) return;
    const btSphereShape sphere(_thickness * SWEEP_SPHERE_FRACTION);
    const btTransform start(btQuaternion::getIdentity(), from);
    const btTransform end(btQuaternion::getIdentity(), pose.getOrigin());
    SweepCallback hit(rigid, from, pose.getOrigin());
    _world.convexSweepTest(&sphere, start, end, hit);
    if (!hit.hasHit()) return;
    // Only the position is pulled back: a path from 0 to 1 with a hit fraction of 0.3 ends at 0.3.
    // The rotation and velocity the step produced are kept, so the body still heads into the
    // solid.
    pose.setOrigin(from.lerp(pose.getOrigin(), hit.m_closestHitFraction));
    rigid.setWorldTransform(pose);
    rigid.setInterpolationWorldTransform(pose);
    _world.updateSingleAabb(&rigid);
}

void PhysicsActor::PullPlacement() {
    if (!IsDynamic()) return;
    const btRigidBody& rigid = *rigidBody();
    const bool awake = rigid.isActive();
    // One more write after falling asleep carries the last small move of the step it fell asleep in.
    if (awake || _awakeAtLastPull) {
        const btTransform& pose = rigid.getWorldTransform();
        // Remembered as well as written, so that the next PushBody sees no difference unless the
        // Transform is changed in the meantime.
        _placement = {FromBullet(pose.getOrigin()), FromBullet(pose.getRotation())};
        _body->transform()->SetPositionAndRotation(_placement.position, _placement.rotation);
    }
    _awakeAtLastPull = awake;
    // Contacts in the step may have spun the body past its limit.
    ClampSpin();
}

int PhysicsActor::Group() const {
    switch (_kind) {
        case Kind::Body: return _kinematic ? GROUP_KINEMATIC : GROUP_DYNAMIC;
        case Kind::Static: return GROUP_STATIC;
        case Kind::Trigger: break;
    }
    return _owner != nullptr ? GROUP_BODY_TRIGGER : GROUP_STATIC_TRIGGER;
}

// The group comes from _kind, _owner and _kinematic, so these must be final before the call.
// rigidBody() is null for static colliders and triggers, which are added as plain collision
// objects.
void PhysicsActor::AddToWorld() {
    const int group = Group();
    if (btRigidBody* rigid = rigidBody()) _world.addRigidBody(rigid, group, MaskOf(group));
    else _world.addCollisionObject(_object.get(), group, MaskOf(group));
}

void PhysicsActor::RemoveFromWorld() {
    if (btRigidBody* rigid = rigidBody()) _world.removeRigidBody(rigid);
    else _world.removeCollisionObject(_object.get());
}

void PhysicsActor::ConfigureBody(float step) {
    btRigidBody& rigid = *rigidBody();
    const Rigidbody& settings = *_body;
    ApplyMass();
    const bool gravity = settings._useGravity && !_kinematic;
    // Without the flag, addRigidBody would give a dynamic body the world's gravity again, undoing
    // the zero set below.
    rigid.setFlags(gravity ? rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY : rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rigid.setGravity(gravity ? _world.getGravity() : btVector3(0, 0, 0));
    ApplyDamping(step);
    // A factor of 0 cancels motion along an axis: FreezePositionY alone gives a linear factor of
    // (1, 0, 1).
    auto free = [&](RigidbodyConstraints axis) { return HasConstraint(settings._constraints, axis) ? 0.0f : 1.0f; };
    rigid.setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX), free(RigidbodyConstraints::FreezePositionY),
                                    free(RigidbodyConstraints::FreezePositionZ)));
    rigid.setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX), free(RigidbodyConstraints::FreezeRotationY),
                                     free(RigidbodyConstraints::FreezeRotationZ)));
}

void PhysicsActor::ApplyMass() {
    btRigidBody& rigid = *rigidBody();
    // Read with both bits cleared before setMassProps changes them, so a switch from kinematic to
    // dynamic leaves neither behind.
    const int flags = rigid.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (_kinematic) {
        rigid.setMassProps(0, btVector3(0, 0, 0));
    } else {
        btVector3 inertia(0, 0, 0);
        // The inertia depends on the shapes, so this runs again whenever the compound is refilled.
        // With no shapes it stays zero, which Bullet takes as a body that torque can't turn.
        if (_compound.getNumChildShapes() > 0) _compound.calculateLocalInertia(_body->_mass, inertia);
        rigid.setMassProps(_body->_mass, inertia);
    }
    // setMassProps marks a massless body static; a kinematic one is not.
    rigid.setCollisionFlags(_kinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT : flags);
    // setMassProps changes only the local inertia; the world-space tensor has to be derived from
    // it again.
    rigid.updateInertiaTensor();
}

void PhysicsActor::ApplyDamping(float step) {
    rigidBody()->setDamping(DampingFor(_body->_drag, step), DampingFor(_body->_angularDrag, step));
    _dampingStep = step;
}

void PhysicsActor::ApplyMaterial() {
    if (_members.empty()) return;
    // Bullet multiplies the two sides' values; square roots make that their geometric mean.
    const Collider& collider = *_members.front().collider;
    // Friction 0.4 against 0.9 gives √0.4 × √0.9 = 0.6. The first collider sets the surface for
    // the whole object, and a body left with no colliders keeps its last values.
    _object->setFriction(std::sqrt(collider.friction()));
    _object->setRestitution(std::sqrt(collider.bounciness()));
}

void PhysicsActor::MeasureThickness() {
    if (_compound.getNumChildShapes() == 0) {
        _thickness = 0;
        return;
    }
    btVector3 min, max;
    _compound.getAabb(btTransform::getIdentity(), min, max);
    // Measured in the body's own frame, so turning the body doesn't alter it. Half sizes of (1,
    // 0.25, 0.5) give a thickness of 0.25.
    const btVector3 half = (max - min) * 0.5f;
    _thickness = std::max(half[half.minAxis()], btScalar(0));
}

void PhysicsActor::ActivateAsMode() {
    const bool keepAwake = _kind == Kind::Body ? _kinematic : _owner != nullptr;
    if (keepAwake) {
        // The state has to be forced: Bullet's setActivationState won't leave
        // DISABLE_DEACTIVATION, so a body that turned dynamic could otherwise never sleep. This
        // also runs after AddToWorld, since adding a static object sets its state.
        _object->forceActivationState(DISABLE_DEACTIVATION);
    } else if (_kind == Kind::Body) {
        _object->forceActivationState(ACTIVE_TAG);
        _object->setDeactivationTime(0);
    } else {
        // Static objects only need checking against bodies that are awake.
        _object->forceActivationState(ISLAND_SLEEPING);
    }
}

void PhysicsActor::PlaceAt(const Placement& placement) {
    const btTransform pose = ToBullet(placement.position, placement.rotation);
    if (btRigidBody* rigid = rigidBody()) {
        rigid->setCenterOfMassTransform(pose);
    } else {
        // Setting both transforms makes the placement a jump, with no motion between the old and
        // new pose for Bullet to interpolate.
        _object->setWorldTransform(pose);
        _object->setInterpolationWorldTransform(pose);
    }
}

void PhysicsActor::ClampSpin() {
    if (!IsDynamic()) return;
    btRigidBody& rigid = *rigidBody();
    const btVector3 spin = rigid.getAngularVelocity();
    const btScalar limit = std::max(_body->_maxAngularVelocity, 0.0f);
    // Scaling keeps the axis: a spin of (0, 30, 40) has length 50, so a limit of 7 scales it by
    // 0.14 to (0, 4.2, 5.6). A zero spin is never above the limit, so the division is by a nonzero
    // length.
    if (spin.length2() > limit * limit) rigid.setAngularVelocity(spin * (limit / spin.length()));
}

// Takes children from the end, as Bullet fills a gap with the last child. The shapes themselves
// stay with their members.
void PhysicsActor::ClearCompound() {
    while (_compound.getNumChildShapes() > 0) _compound.removeChildShapeByIndex(_compound.getNumChildShapes() - 1);
}

// Adds in member order, which is what lets a child index from a contact or ray hit serve as an
// index into _members. The compound must be empty beforehand.
void PhysicsActor::FillCompound() {
    for (const Member& member : _members)
        _compound.addChildShape(ToBullet(member.local.position, member.local.rotation), member.shape.get());
}

// The compound is filled first because inertia and thickness are measured from it. A body is
// woken, since one asleep would stay hanging after losing the collider it rested on.
void PhysicsActor::Refill() {
    FillCompound();
    if (_kind == Kind::Body) {
        ApplyMass();
        ApplyMaterial();
        MeasureThickness();
        _object->activate(true);
    }
    _world.updateSingleAabb(_object.get());
}

// Callers compare with the last placement they applied, not the last one seen, so a slow drift
// adds up until it passes the tolerance and is applied.
bool PhysicsActor::SamePlacement(const Placement& a, const Placement& b) {
    const Vector3 d = a.position - b.position;
    if (std::max({std::fabs(d.x), std::fabs(d.y), std::fabs(d.z)}) > POSITION_TOLERANCE) return false;
    const Quaternion& p = a.rotation;
    const Quaternion& q = b.rotation;
    const float sign = Quaternion::Dot(p, q) < 0 ? -1.0f : 1.0f;  // q and -q are the same rotation
    return std::max({std::fabs(p.x - sign * q.x), std::fabs(p.y - sign * q.y), std::fabs(p.z - sign * q.z),
                     std::fabs(p.w - sign * q.w)}) <= ROTATION_TOLERANCE;
}

PhysicsActor::Placement PhysicsActor::BodyPlacement() const {
    const WorldPose pose = WorldPoseOf(*_body->transform());
    // Scale is left out because a Bullet transform holds only position and rotation; it reaches
    // the shapes through each collider's ShapePose.
    return {pose.position, pose.rotation};
}

PhysicsActor::Placement PhysicsActor::Relative(const Placement& frame, const WorldPose& pose) {
    const Quaternion inverse = Quaternion::Inverse(frame.rotation);
    // With the frame at (1, 0, 0) turned 90° about z, a pose at (1, 2, 0) is offset by (0, 2, 0),
    // which the inverse turns into (2, 0, 0). Normalizing removes the rounding error of the
    // product.
    return {inverse * (pose.position - frame.position), (inverse * pose.rotation).normalized()};
}

PhysicsActor::Member PhysicsActor::MakeMember(Collider& collider, const Placement& frame) {
    const WorldPose pose = collider.ShapePose();
    // The scale goes into the shape itself and is stored beside it, so a later push can tell when
    // the shape must be remade.
    return {&collider, collider.CreateShape(pose.scale), Relative(frame, pose), pose.scale, pose};
}

}  // namespace Orvane::Platform
