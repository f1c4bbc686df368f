/*
 * Turns Bullet's contact manifolds into enter, stay and exit callbacks. Collect moves the last
 * pairs to _previous and rebuilds _pairs, sorted by collider keys, with the contact points stored
 * alongside; Deliver then walks both sorted lists together and sends what changed. Each Collect
 * should be followed by one Deliver: a second Collect would discard undelivered changes, and a
 * second Deliver would repeat them. Pairs hold handles to objects, looked up again at delivery,
 * because earlier callbacks may have destroyed them.
 */
#include "platform/physics/ContactTracker.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <tuple>

#include "platform/physics/BulletConversions.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsActor.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace Orvane::Platform {

namespace {
// Solid colliders this close count as touching, as do any the solver pushed apart this step.
constexpr float CONTACT_OFFSET = 0.01f;

// Triggers need real contact or overlap, solids only closeness. At a distance of 0.005 a solid
// pair touches and a trigger pair does not; at 0.02 a solid pair counts only if the solver applied
// an impulse.
bool Touching(const btManifoldPoint& contact, bool trigger) {
    if (trigger) return contact.getDistance() <= 0;
    return contact.getDistance() <= CONTACT_OFFSET || contact.getAppliedImpulse() > 0;
}

// Contacts go out in the order their colliders were made.
uint64_t KeyOf(const Collider& collider) { return collider.serial(); }

// Relies on each collision object carrying its PhysicsActor as user pointer.
const PhysicsActor& ActorOf(const btCollisionObject* object) {
    return *static_cast<const PhysicsActor*>(object->getUserPointer());
}

// Orders pairs and touches by identity alone. The trigger flag is part of it, so when a touching
// collider turns from solid to trigger, the solid pair exits and a trigger pair enters.
template <class A, class B>
bool Before(const A& a, const B& b) {
    return std::tie(a.keyA, a.keyB, a.trigger) < std::tie(b.keyA, b.keyB, b.trigger);
}
}  // namespace

void ContactTracker::Collect(btDispatcher& dispatcher) {
    // Swapping keeps the last step's pairs for comparison and reuses the older list's memory. The
    // points are not kept, which is why an exit has none to report.
    _previous.swap(_pairs);
    _pairs.clear();
    _touches.clear();
    _points.clear();

    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        // Bullet keeps a manifold while two bounding boxes overlap, even when the shapes have no
        // contact.
        if (manifold.getNumContacts() == 0) continue;
        const PhysicsActor& actor0 = ActorOf(manifold.getBody0());
        const PhysicsActor& actor1 = ActorOf(manifold.getBody1());
        const bool trigger = actor0.kind() == PhysicsActor::Kind::Trigger || actor1.kind() == PhysicsActor::Kind::Trigger;
        for (int i = 0; i < manifold.getNumContacts(); ++i) {
            const btManifoldPoint& contact = manifold.getContactPoint(i);
            if (!Touching(contact, trigger)) continue;
            // An actor can hold several colliders; the contact's index tells which one was hit.
            Collider* collider0 = actor0.ColliderAt(contact.m_index0);
            Collider* collider1 = actor1.ColliderAt(contact.m_index1);
            if (collider0 == nullptr || collider1 == nullptr) continue;
            const uint64_t key0 = KeyOf(*collider0), key1 = KeyOf(*collider1);
            // The collider with the smaller key becomes side A, so a pair has the same identity
            // whichever body Bullet lists first. Keys 9 and 4 are stored as (4, 9), with the
            // normal reversed to point toward A.
            const bool swap = key1 < key0;
            // Bullet's normal points from body 1 toward body 0.
            const Vector3 normal = FromBullet(swap ? -contact.m_normalWorldOnB : contact.m_normalWorldOnB);
            const Vector3 point = FromBullet((contact.getPositionWorldOnA() + contact.getPositionWorldOnB()) * 0.5f);
            // The number of touches so far is recorded as the order of arrival. As the normal
            // points toward A, normal times impulse is the push A received.
            _touches.push_back({swap ? key1 : key0, swap ? key0 : key1, trigger, static_cast<uint32_t>(_touches.size()),
                                swap ? &actor1 : &actor0, swap ? &actor0 : &actor1,
                                {point, normal, contact.getDistance(), normal * contact.getAppliedImpulse(),
                                 swap ? collider1 : collider0, swap ? collider0 : collider1}});
        }
    }

    // Sorting brings all the points of a pair together, even from different manifolds. std::sort
    // is not stable, so the arrival order breaks ties and keeps the points in a repeatable
    // sequence.
    std::sort(_touches.begin(), _touches.end(), [](const Touch& a, const Touch& b) {
        return std::tie(a.keyA, a.keyB, a.trigger, a.order) < std::tie(b.keyA, b.keyB, b.trigger, b.order);
    });
    for (const Touch& touch : _touches) {
        // In sorted input a touch is either equal to the last pair or after it, so comparing with
        // the last pair is enough to find where a new one begins.
        if (_pairs.empty() || Before(_pairs.back(), touch)) {
            Pair& pair = _pairs.emplace_back();
            pair.keyA = touch.keyA;
            pair.keyB = touch.keyB;
            pair.trigger = touch.trigger;
            pair.a = SideOf(*touch.actorA, *touch.point.thisCollider);
            pair.b = SideOf(*touch.actorB, *touch.point.otherCollider);
            // A pair's points lie next to each other in _points, so a first index and a count
            // describe them. An index also survives the vector's growth, which a pointer would
            // not.
            pair.firstPoint = static_cast<uint32_t>(_points.size());
        }
        Pair& pair = _pairs.back();
        _points.push_back(touch.point);
        ++pair.pointCount;
        pair.impulseOnA += touch.point.impulse;
    }
}

// Merges the two sorted lists. With (1,2) and (1,3) before and (1,3) and (2,4) now, it sends an
// exit for (1,2), a stay for (1,3) and an enter for (2,4).
void ContactTracker::Deliver() {
    size_t before = 0, now = 0;
    while (before < _previous.size() || now < _pairs.size()) {
        if (now == _pairs.size() || (before < _previous.size() && Before(_previous[before], _pairs[now]))) {
            Send(Phase::Exit, _previous[before++]);
        } else if (before == _previous.size() || Before(_pairs[now], _previous[before])) {
            Send(Phase::Enter, _pairs[now++]);
        } else {
            // The current pair is sent rather than the previous one, as it has this step's points
            // and impulses.
            Send(Phase::Stay, _pairs[now++]);
            ++before;
        }
    }
}

void ContactTracker::Send(Phase phase, const Pair& pair) {
    if (!pair.trigger) {
        SendCollision(phase, pair, true);
        SendCollision(phase, pair, false);
    } else if (phase != Phase::Stay) {
        // Triggers have no stay message, and each side is told about the other.
        SendTrigger(phase, pair.a, pair.b);
        SendTrigger(phase, pair.b, pair.a);
    }
}

void ContactTracker::SendCollision(Phase phase, const Pair& pair, bool toA) {
    const Side& self = toA ? pair.a : pair.b;
    const Side& other = toA ? pair.b : pair.a;
    Collision collision;
    collision.collider = other.collider.Get();
    collision.rigidbody = other.body.Get();
    collision.gameObject = other.receiver.Get();
    // On an exit the velocity, impulse and contacts keep their defaults, since the pair's index
    // refers to points that Collect has already cleared.
    if (phase != Phase::Exit) {
        collision.relativeVelocity = other.velocity - self.velocity;
        collision.impulse = toA ? pair.impulseOnA : -pair.impulseOnA;
        collision.contacts = PointsFor(pair, toA);
    }
    SendTo(self.receiver.Get(), [&](Component& component) {
        switch (phase) {
            case Phase::Enter: component.OnCollisionEnter(collision); break;
            case Phase::Stay: component.OnCollisionStay(collision); break;
            case Phase::Exit: component.OnCollisionExit(collision); break;
        }
    });
}

void ContactTracker::SendTrigger(Phase phase, const Side& self, const Side& other) {
    Collider* otherCollider = other.collider.Get();
    // Trigger callbacks take a reference, so there is no exit message once the other collider is
    // gone; a collision exit still goes out with empty pointers.
    if (otherCollider == nullptr) return;
    auto call = [&](Component& component) {
        if (phase == Phase::Enter) component.OnTriggerEnter(*otherCollider);
        else component.OnTriggerExit(*otherCollider);
    };
    GameObject* own = self.colliderObject.Get();
    SendTo(own, call);
    // When the collider sits on a child of its body's object, both objects are told; when they are
    // the same object it is told once.
    if (GameObject* bodyObject = self.receiver.Get(); bodyObject != own) SendTo(bodyObject, call);
}

std::span<const ContactPoint> ContactTracker::PointsFor(const Pair& pair, bool toA) {
    const std::span<const ContactPoint> points(_points.data() + pair.firstPoint, pair.pointCount);
    if (toA) return points;
    // This buffer is reused for each B side, so the returned span holds only until the next such
    // call.
    _flipped.clear();
    for (const ContactPoint& point : points)
        _flipped.push_back({point.point, -point.normal, point.separation, -point.impulse, point.otherCollider,
                            point.thisCollider});
    return _flipped;
}

ContactTracker::Side ContactTracker::SideOf(const PhysicsActor& actor, Collider& collider) {
    Rigidbody* body = actor.body();
    GameObject* own = collider.gameObject();
    // Messages go to the body's object, or to the collider's own when it has no body. The velocity
    // is the one from before the step, because the solver has already altered the current one.
    return {&collider, body, own, body != nullptr ? body->gameObject() : own, FromBullet(actor.velocityBeforeStep())};
}

template <class Call>
void ContactTracker::SendTo(GameObject* receiver, const Call& call) {
    if (receiver == nullptr) return;
    const auto& components = receiver->components();
    // The size and the active state are read again on each pass, because a callback may add
    // components or deactivate the receiver, which ends the delivery.
    for (size_t i = 0; i < components.size() && receiver->activeInHierarchy(); ++i) {
        Component* component = components[i].get();
        if (IsLive(component)) call(*component);
    }
}

}  // namespace Orvane::Platform
