#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/BulletConversions.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsActor.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Orvane::Platform {

PhysicsWorld::PhysicsWorld(Scene& scene)
    : SceneSystem(scene), _bullet(std::make_unique<BulletWorld>()), _contacts(std::make_unique<ContactTracker>()) {
    _bullet->world().setGravity(ToBullet(DEFAULT_GRAVITY));
}

PhysicsWorld::~PhysicsWorld() = default;

namespace {
// How far ahead the bodies of the next actors are fetched from memory (the actors themselves twice as far).
constexpr size_t PUSH_PREFETCH = 3;
}  // namespace

void PhysicsWorld::Tick(FramePhase) {
    const float fixedStep = step();
    // Pushing reads each actor's body and its Transform, all over the heap: those of the actors some places on are
    // asked for while this one is pushed, as the per-frame dispatch does.
    const size_t count = _actors.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + 2 * PUSH_PREFETCH < count) __builtin_prefetch(_actors[i + 2 * PUSH_PREFETCH].get());
        if (i + PUSH_PREFETCH < count) __builtin_prefetch(_actors[i + PUSH_PREFETCH]->body());
        _actors[i]->PushPlacement(fixedStep);
    }
    // No substeps: one step of exactly the fixed delta.
    _bullet->world().stepSimulation(fixedStep, 0);
    for (const auto& actor : _actors) actor->SweepFastStep();
    for (const auto& actor : _actors) actor->PullPlacement();
    _contacts->Collect(_bullet->dispatcher());
    _contacts->Deliver();
}

Vector3 PhysicsWorld::gravity() const { return FromBullet(_bullet->world().getGravity()); }

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    _bullet->world().setGravity(ToBullet(gravity));
    // Bullet only passes a new gravity to bodies that are awake.
    for (const auto& actor : _actors)
        if (actor->kind() == PhysicsActor::Kind::Body) actor->ApplyBodySettings(step());
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    PhysicsActor& actor = Adopt(std::make_unique<PhysicsActor>(_bullet->world(), body, step()));
    body._actor.Set(&actor);
    // Colliders already in the world below the body now move with it.
    for (Collider* collider : body.gameObject()->GetComponentsInChildren<Collider>())
        if (collider->_actor.get() != nullptr && BodyActorFor(*collider) == &actor) RefreshCollider(*collider);
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    PhysicsActor* actor = body._actor.get();
    if (actor == nullptr) return;
    const btRigidBody& rigid = *actor->rigidBody();
    body._velocity = FromBullet(rigid.getLinearVelocity());
    body._angularVelocity = FromBullet(rigid.getAngularVelocity());

    std::vector<Collider*> members;
    for (int i = 0; i < actor->colliderCount(); ++i) members.push_back(actor->ColliderAt(i));
    for (const auto& other : _actors)
        if (other->kind() == PhysicsActor::Kind::Trigger && other->owner() == actor) members.push_back(other->ColliderAt(0));
    for (Collider* collider : members) RemoveCollider(*collider);
    body._actor.Set(nullptr);
    Discard(*actor);

    // The body's colliders stay in the world, static or as part of a body further up, unless they are leaving too.
    if (scene().isTearingDown()) return;
    for (Collider* collider : members)
        if (collider->isActiveAndEnabled() && !collider->IsDestroyRequested()) AddCollider(*collider);
}

void PhysicsWorld::RefreshBody(Rigidbody& body) {
    if (PhysicsActor* actor = body._actor.get()) actor->ApplyBodySettings(step());
}

void PhysicsWorld::AddCollider(Collider& collider) {
    PhysicsActor* body = BodyActorFor(collider);
    if (body != nullptr && !collider.isTrigger()) {
        body->AddCollider(collider);
        collider._actor.Set(body);
        return;
    }
    collider._actor.Set(&Adopt(std::make_unique<PhysicsActor>(_bullet->world(), collider, body)));
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    PhysicsActor* actor = collider._actor.get();
    if (actor == nullptr) return;
    collider._actor.Set(nullptr);
    if (actor->kind() == PhysicsActor::Kind::Body) actor->RemoveCollider(collider);
    else Discard(*actor);
}

void PhysicsWorld::RefreshCollider(Collider& collider) {
    if (collider._actor.get() == nullptr) return;
    RemoveCollider(collider);
    AddCollider(collider);
}

PhysicsActor* PhysicsWorld::BodyActorFor(const Collider& collider) const {
    for (const GameObject* node = collider.gameObject(); node != nullptr; node = node->parent()) {
        const Rigidbody* body = node->GetComponent<Rigidbody>();
        if (body != nullptr && body->_actor.get() != nullptr) return body->_actor.get();
    }
    return nullptr;
}

PhysicsActor& PhysicsWorld::Adopt(std::unique_ptr<PhysicsActor> actor) {
    actor->slot = _actors.size();
    _actors.push_back(std::move(actor));
    return *_actors.back();
}

void PhysicsWorld::Discard(PhysicsActor& actor) {
    const size_t slot = actor.slot;
    if (slot + 1 != _actors.size()) {
        std::swap(_actors[slot], _actors.back());
        _actors[slot]->slot = slot;
    }
    _actors.pop_back();
}

float PhysicsWorld::step() const { return scene().clock().fixedDeltaTime(); }

}  // namespace Orvane::Platform
