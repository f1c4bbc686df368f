/*
 * Ties a level component to its scene's NavigationSystem, which keeps the built mesh and calls
 * back into BuildMesh when one is needed. The system pointer is set on enable and cleared on
 * disable; while it is null, a rebuild request does nothing and a mesh lookup gives null.
 */
#include "platform/nav/NavMeshSurface.h"

#include <chrono>
#include <cstdio>

#include "platform/base/Log.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/nav/StaticColliderGeometry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Orvane::Platform {

void NavMeshSurface::OnEnable() {
    _system = &gameObject()->scene()->System<NavigationSystem>();
    _system->AddSurface(*this);
}

void NavMeshSurface::OnDisable() {
    if (_system != nullptr) _system->RemoveSurface(*this);
    _system = nullptr;
}

void NavMeshSurface::BuildNavMesh() {
    if (_system != nullptr) _system->Rebuild(*this);
}

const NavMeshData* NavMeshSurface::navMeshData() const {
    if (_system == nullptr) return nullptr;
    // This lookup never starts a build, unlike NavigationSystem::ActiveMesh, so a surface whose
    // mesh was not needed yet gives null.
    const NavigationSystem::SurfaceMesh* entry = _system->Find(*this);
    return entry != nullptr ? entry->mesh.get() : nullptr;
}

std::unique_ptr<NavMeshData> NavMeshSurface::BuildMesh() const {
    // The clock starts before the colliders are gathered, so the logged time covers that as well
    // as the build.
    const auto begin = std::chrono::steady_clock::now();
    int colliders = 0;
    const NavMeshGeometry geometry = CollectStaticColliderGeometry(*gameObject(), &colliders);
    std::unique_ptr<NavMeshData> mesh = NavMeshBuilder::Build(geometry, _settings, gameObject()->name());
    const double milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    if (mesh != nullptr) {
        char line[160];
        std::snprintf(line, sizeof line, "' built in %.2f ms: %d polygons from %d colliders", milliseconds,
                      mesh->polygonCount(), colliders);
        Log::Debug("nav", "navigation mesh of '" + gameObject()->name() + line);
    }
    return mesh;
}

}  // namespace Orvane::Platform
