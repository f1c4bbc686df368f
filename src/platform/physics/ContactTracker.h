#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/physics/Collision.h"
#include "platform/scene/Ref.h"

class btDispatcher;

namespace Orvane::Platform {

class Component;
class PhysicsActor;

// Turns each step's contact points into callbacks. Two colliders get Enter on the first step they touch, Stay on each
// later step they still do, and Exit on the first step they no longer do, which includes the step after one of them
// left the world. A pair with a trigger gets Enter and Exit only, sent to the components of each collider's object
// and of its body's object; an exit is not sent for a trigger partner that has been destroyed. Other pairs go to the
// components of each side's body object (a static collider's own object). Pairs go out in the order their
// colliders were made (Object::serial), A's side before B's.
class ContactTracker {
public:
    // Reads the contact points of the step just taken.
    void Collect(btDispatcher& dispatcher);
    // Sends the callbacks. Whatever a callback does (destroying, creating, disabling) leaves what is being sent intact:
    // it was recorded by Collect, and each receiver is checked to be live and active before each call.
    void Deliver();

private:
    struct Side {
        Ref<Collider> collider;
        Ref<Rigidbody> body;
        Ref<GameObject> colliderObject;
        Ref<GameObject> receiver;  // the body's object, or the collider's when there is no body
        Vector3 velocity;
    };
    struct Pair {
        uint64_t keyA = 0, keyB = 0;  // the colliders' keys, keyA < keyB
        bool trigger = false;
        Side a, b;
        uint32_t firstPoint = 0, pointCount = 0;
        Vector3 impulseOnA;
    };
    // One contact point as read from the world, seen from the pair's side A.
    struct Touch {
        uint64_t keyA, keyB;
        bool trigger;
        uint32_t order;
        const PhysicsActor* actorA;
        const PhysicsActor* actorB;
        ContactPoint point;
    };
    enum class Phase : uint8_t { Enter, Stay, Exit };

    void Send(Phase phase, const Pair& pair);
    void SendCollision(Phase phase, const Pair& pair, bool toA);
    void SendTrigger(Phase phase, const Side& self, const Side& other);
    std::span<const ContactPoint> PointsFor(const Pair& pair, bool toA);
    static Side SideOf(const PhysicsActor& actor, Collider& collider);
    template <class Call>
    static void SendTo(GameObject* receiver, const Call& call);

    std::vector<Touch> _touches;
    std::vector<Pair> _pairs;
    std::vector<Pair> _previous;
    std::vector<ContactPoint> _points;   // of _pairs, seen from side A
    std::vector<ContactPoint> _flipped;  // one pair's points seen from side B, while they are being sent
};

}  // namespace Orvane::Platform
