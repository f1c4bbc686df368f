/*
 * Looks up the active scene's navigation system and its mesh anew on each call and passes the
 * query on to that mesh.
 */
#include "platform/nav/NavMesh.h"

#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/scene/Scene.h"

namespace Orvane::Platform {

namespace {
const NavMeshData* ActiveMesh() {
    Scene* scene = Scene::Active();
    NavigationSystem* system = scene != nullptr ? scene->FindSystem<NavigationSystem>() : nullptr;
    return system != nullptr ? system->ActiveMesh() : nullptr;
}
}  // namespace

bool NavMesh::SamplePosition(const Vector3& point, float maxDistance, NavMeshHit& hit) {
    // Cleared before the lookup, so a query that finds no scene, system or mesh leaves no earlier
    // result behind.
    hit = {};
    const NavMeshData* mesh = ActiveMesh();
    return mesh != nullptr && mesh->SamplePosition(point, maxDistance, hit);
}

bool NavMesh::CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path) {
    path.ClearCorners();
    const NavMeshData* mesh = ActiveMesh();
    return mesh != nullptr && mesh->CalculatePath(from, to, path);
}

}  // namespace Orvane::Platform
