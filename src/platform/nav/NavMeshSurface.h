#pragma once

#include <memory>

#include "platform/nav/NavMeshBuildSettings.h"
#include "platform/scene/Component.h"

namespace Orvane::Platform {

class NavMeshData;
class NavigationSystem;

// Marks the root of a level whose static colliders make a navigation mesh. While the surface is enabled on an active
// object its mesh serves the scene (the newest surface's, when there are several); it is built from the colliders
// under the object the first time it is needed and dropped when the surface is disabled or destroyed.
class NavMeshSurface : public Component {
public:
    NavMeshSurface() = default;
    NavMeshSurface(const NavMeshSurface& other) : Component(other), _settings(other._settings) {}

    const NavMeshBuildSettings& settings() const { return _settings; }
    // Takes effect at the next build.
    void SetSettings(const NavMeshBuildSettings& settings) { _settings = settings; }
    // Builds the mesh again, now, from the colliders as they are (after the level changed shape, say).
    void BuildNavMesh();
    // The mesh serving this surface; none before it is first needed, when the surface is not enabled, or when its
    // build found nothing walkable.
    const NavMeshData* navMeshData() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationSystem;
    // Collects the colliders and runs the build, logging how long it took.
    std::unique_ptr<NavMeshData> BuildMesh() const;

    NavMeshBuildSettings _settings;
    NavigationSystem* _system = nullptr;  // while enabled
};

}  // namespace Orvane::Platform
