/*
 * Forwards each query to the PhysicsWorld of whichever scene is active at the moment of the call,
 * so no world pointer is kept that a scene change could leave stale. A missing scene and a scene
 * without a PhysicsWorld answer alike: an empty list, or nullopt from the single raycast, just as
 * when a query hits nothing.
 */
#include "platform/physics/Physics.h"

#include "platform/scene/Scene.h"

namespace Orvane::Platform {

namespace {
const PhysicsWorld* ActiveWorld() {
    const Scene* scene = Scene::Active();
    return scene != nullptr ? scene->FindSystem<PhysicsWorld>() : nullptr;
}
}  // namespace

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, bool includeTriggers) {
    const PhysicsWorld* world = ActiveWorld();
    return world != nullptr ? world->OverlapSphere(center, radius, includeTriggers) : std::vector<Collider*>{};
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, bool includeTriggers) {
    const PhysicsWorld* world = ActiveWorld();
    return world != nullptr ? world->Raycast(ray, maxDistance, includeTriggers) : std::nullopt;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, bool includeTriggers) {
    const PhysicsWorld* world = ActiveWorld();
    return world != nullptr ? world->RaycastAll(ray, maxDistance, includeTriggers) : std::vector<RaycastHit>{};
}

}  // namespace Orvane::Platform
