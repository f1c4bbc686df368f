#pragma once

#include <optional>
#include <vector>

#include "platform/physics/PhysicsWorld.h"

namespace Orvane::Platform {

// The active scene's physics queries, for game code that asks them the way a frame-driven engine offers them. With
// no active scene nothing is found.
class Physics {
public:
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, bool includeTriggers = true);
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = PhysicsWorld::UNLIMITED,
                                             bool includeTriggers = true);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = PhysicsWorld::UNLIMITED,
                                              bool includeTriggers = true);
};

}  // namespace Orvane::Platform
