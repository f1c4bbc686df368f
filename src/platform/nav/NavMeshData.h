#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/nav/NavMeshBuildSettings.h"
#include "platform/nav/NavMeshHit.h"
#include "platform/nav/NavMeshPath.h"
#include "platform/nav/NavNearestMemo.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace Orvane::Platform {

// A point on a navigation mesh with the polygon it lies in.
struct NavMeshPoint {
    uint64_t polygon = 0;
    Vector3 position;
};

// One built navigation mesh (Detour) with the query object that answers nearest-point and path questions on it.
class NavMeshData {
public:
    // Takes ownership of `mesh`.
    NavMeshData(dtNavMesh* mesh, const NavMeshBuildSettings& settings, int polygonCount);
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    // Distinct for every mesh built in the process, so that a path can tell which mesh it was made on.
    uint32_t id() const { return _id; }
    const NavMeshBuildSettings& settings() const { return _settings; }
    int polygonCount() const { return _polygonCount; }

    // Nearest mesh point within the box of `halfExtents` around `point`.
    bool FindNearest(const Vector3& point, const Vector3& halfExtents, NavMeshPoint& nearest) const;
    // Nearest mesh point no farther than `maxDistance` from `point`.
    bool SamplePosition(const Vector3& point, float maxDistance, NavMeshHit& hit) const;
    // Half extents of the box around a point within which an agent standing there is on the mesh: a radius (and a
    // voxel) beyond the walkable edge, which keeps that far from walls, and a height above or below. A point touching
    // a wall is thus on the mesh.
    Vector3 StandingExtents() const;

    // Path from `from` (which must be on the mesh, within StandingExtents) to `to`. A target within StandingExtents of
    // the mesh gives a complete path when it can be reached and a partial one otherwise; a target up to
    // NEAR_TARGET_RANGE off the mesh (inside an obstacle, past an edge) gives a partial path to the reachable point
    // nearest it; anything else is invalid. Returns whether the path is complete or partial.
    bool CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path) const;
    bool CalculatePath(const NavMeshPoint& start, const Vector3& to, NavMeshPath& path) const;

    static constexpr float NEAR_TARGET_RANGE = 5.0f;

    // Whether `path` was made on this mesh (and so whether its polygons mean anything here).
    bool Made(const NavMeshPath& path) const { return path._meshId == _id && path._status != NavMeshPathStatus::Invalid; }
    static const std::vector<uint64_t>& PolygonsOf(const NavMeshPath& path) { return path._polygons; }

    dtNavMesh* mesh() const { return _mesh; }
    dtNavMeshQuery* query() const { return _query; }
    const dtQueryFilter* filter() const { return _filter.get(); }

private:
    NavNearestMemo::Answer AskNearest(const Vector3& point, const Vector3& halfExtents) const;

    dtNavMesh* _mesh;
    dtNavMeshQuery* _query;
    std::unique_ptr<dtQueryFilter> _filter;
    // Answers to FindNearest; filled by const queries, as a cache.
    std::unique_ptr<NavNearestMemo> _nearest;
    NavMeshBuildSettings _settings;
    int _polygonCount;
    uint32_t _id;
};

}  // namespace Orvane::Platform
