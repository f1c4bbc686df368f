#pragma once

#include <span>

#include "platform/math/Vector3.h"

namespace Orvane::Platform {

class Collider;
class GameObject;
class Rigidbody;

// One point where two colliders touch, seen from the side that receives it.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;      // unit, from the other collider toward this one
    float separation = 0;  // negative while the shapes overlap
    Vector3 impulse;     // what the other collider pushed onto this one during the step
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What one side of a contact learns about the other, valid only during the callback it is passed to. In an exit the
// other side's pointers are empty once it has been destroyed, and there are no contact points.
struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    GameObject* gameObject = nullptr;  // the other body's object, or the other collider's when it has no body
    Vector3 relativeVelocity;          // the other side's velocity minus this side's, before the step
    Vector3 impulse;                   // total impulse the other side pushed onto this one during the step
    std::span<const ContactPoint> contacts;
};

}  // namespace Orvane::Platform
