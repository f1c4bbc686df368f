#include "platform/nav/NavMeshData.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <atomic>
#include <cmath>
#include <cstring>

#include "platform/base/Log.h"

namespace Orvane::Platform {

namespace {
// Search nodes of one path query and longest path, in polygons; an arena mesh has a few hundred polygons.
constexpr int MAX_SEARCH_NODES = 2048;
constexpr int MAX_PATH_POLYGONS = 256;

std::atomic<uint32_t> nextMeshId{1};

const float* Raw(const Vector3& v) { return &v.x; }
}  // namespace

NavMeshData::NavMeshData(dtNavMesh* mesh, const NavMeshBuildSettings& settings, int polygonCount)
    : _mesh(mesh),
      _query(dtAllocNavMeshQuery()),
      _filter(std::make_unique<dtQueryFilter>()),
      _nearest(std::make_unique<NavNearestMemo>()),
      _settings(settings),
      _polygonCount(polygonCount),
      _id(nextMeshId++) {
    if (dtStatusFailed(_query->init(_mesh, MAX_SEARCH_NODES))) Log::Error("nav", "navigation query could not start");
}

NavMeshData::~NavMeshData() {
    dtFreeNavMeshQuery(_query);
    dtFreeNavMesh(_mesh);
}

bool NavMeshData::FindNearest(const Vector3& point, const Vector3& halfExtents, NavMeshPoint& nearest) const {
    std::optional<NavNearestMemo::Answer> answer = _nearest->Find(point, halfExtents);
    if (!answer) {
        answer = AskNearest(point, halfExtents);
        _nearest->Remember(point, halfExtents, *answer);
    }
    if (answer->found) nearest = {answer->polygon, answer->position};
    return answer->found;
}

NavNearestMemo::Answer NavMeshData::AskNearest(const Vector3& point, const Vector3& halfExtents) const {
    dtPolyRef polygon = 0;
    Vector3 position;
    if (dtStatusFailed(_query->findNearestPoly(Raw(point), Raw(halfExtents), _filter.get(), &polygon, &position.x)) ||
        polygon == 0)
        return {false, 0, {}};
    // Detour takes every polygon whose bounds touch the box, so the point it finds may lie outside the box.
    const Vector3 offset = position - point;
    if (std::fabs(offset.x) > halfExtents.x || std::fabs(offset.y) > halfExtents.y || std::fabs(offset.z) > halfExtents.z)
        return {false, 0, {}};
    return {true, polygon, position};
}

bool NavMeshData::SamplePosition(const Vector3& point, float maxDistance, NavMeshHit& hit) const {
    hit = {};
    NavMeshPoint nearest;
    if (!(maxDistance >= 0) || !FindNearest(point, {maxDistance, maxDistance, maxDistance}, nearest)) return false;
    const float distance = Vector3::Distance(point, nearest.position);
    // The box reaches farther than the sphere in its corners.
    if (distance > maxDistance) return false;
    hit = {nearest.position, distance, true};
    return true;
}

Vector3 NavMeshData::StandingExtents() const {
    // Voxels put the walkable edge up to a cell beyond one radius from a wall; half a cell more absorbs rounding.
    const float horizontal = _settings.agentRadius + 1.5f * _settings.cellSize;
    return {horizontal, _settings.agentHeight, horizontal};
}

bool NavMeshData::CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path) const {
    NavMeshPoint start;
    if (!FindNearest(from, StandingExtents(), start)) {
        path.ClearCorners();
        return false;
    }
    return CalculatePath(start, to, path);
}

bool NavMeshData::CalculatePath(const NavMeshPoint& start, const Vector3& to, NavMeshPath& path) const {
    // Fighters re-path every frame, and one standing at its target asks the same question again and again: a path
    // that already answers it (this mesh, the same start and target, bit for bit) stays as it is.
    if (path.Answers(_id, start, to)) return true;
    path.ClearCorners();
    NavMeshPoint end;
    const bool targetOnMesh = FindNearest(to, StandingExtents(), end);
    if (!targetOnMesh && !FindNearest(to, {NEAR_TARGET_RANGE, NEAR_TARGET_RANGE, NEAR_TARGET_RANGE}, end)) return false;

    dtPolyRef polygons[MAX_PATH_POLYGONS];
    int polygonCount = 0;
    const dtStatus found = _query->findPath(static_cast<dtPolyRef>(start.polygon), static_cast<dtPolyRef>(end.polygon),
                                            Raw(start.position), Raw(end.position), _filter.get(), polygons,
                                            &polygonCount, MAX_PATH_POLYGONS);
    if (dtStatusFailed(found) || polygonCount == 0) return false;
    const bool reached = polygons[polygonCount - 1] == end.polygon;
    Vector3 endPosition = end.position;
    if (!reached) _query->closestPointOnPoly(polygons[polygonCount - 1], Raw(end.position), &endPosition.x, nullptr);

    float points[MAX_PATH_POLYGONS * 3];
    unsigned char flags[MAX_PATH_POLYGONS];
    int pointCount = 0;
    if (dtStatusFailed(_query->findStraightPath(Raw(start.position), Raw(endPosition), polygons, polygonCount, points,
                                                flags, nullptr, &pointCount, MAX_PATH_POLYGONS)) ||
        pointCount == 0)
        return false;

    path._corners.reserve(pointCount);
    for (int i = 0; i < pointCount; ++i) path._corners.push_back({points[3 * i], points[3 * i + 1], points[3 * i + 2]});
    path._cornerFlags.assign(flags, flags + pointCount);
    path._polygons.assign(polygons, polygons + polygonCount);
    path._startPolygon = start.polygon;
    path._startPosition = start.position;
    path._endAsAsked = Vector3::SameBits(path._corners.back(), endPosition);
    path._askedTarget = to;
    path._meshId = _id;
    path._status = targetOnMesh && reached ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
    return true;
}

}  // namespace Orvane::Platform
