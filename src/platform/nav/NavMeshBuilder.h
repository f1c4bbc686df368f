#pragma once

#include <memory>
#include <string_view>

#include "platform/nav/NavMeshBuildSettings.h"

namespace Orvane::Platform {

class NavMeshData;
class NavMeshGeometry;

// Voxelises triangles with Recast into a single-tile Detour navigation mesh.
class NavMeshBuilder {
public:
    // None (with the failing step logged under `name`) when nothing walkable comes out of the geometry.
    static std::unique_ptr<NavMeshData> Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings,
                                              std::string_view name);
};

}  // namespace Orvane::Platform
