#pragma once

#include "platform/math/Vector3.h"
#include "platform/nav/NavMeshHit.h"
#include "platform/nav/NavMeshPath.h"

namespace Orvane::Platform {

// Queries on the active scene's navigation mesh (see NavigationSystem). Without a mesh every query fails.
class NavMesh {
public:
    // The mesh point nearest `point` no farther than `maxDistance` from it.
    static bool SamplePosition(const Vector3& point, float maxDistance, NavMeshHit& hit);
    // A path between two points (see NavMeshData::CalculatePath); `from` must be on the mesh.
    static bool CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path);
};

}  // namespace Orvane::Platform
