#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Vector3.h"

namespace Orvane::Platform {

struct NavMeshPoint;

enum class NavMeshPathStatus : uint8_t {
    Complete,  // reaches the target
    Partial,   // ends at the reachable point nearest the target
    Invalid,   // no path: the start or the target is not on or near the mesh
};

// A path over the navigation mesh: its corners from start to end (both included) and, for the agent that follows it,
// the mesh polygons it crosses.
class NavMeshPath {
public:
    NavMeshPathStatus status() const { return _status; }
    const std::vector<Vector3>& corners() const { return _corners; }
    // Back to an invalid path without corners.
    void ClearCorners();

private:
    friend class NavMeshData;
    friend class NavAgentPath;
    // Whether this path is the one `NavMeshData` gives for this start and target on the mesh numbered `meshId`.
    bool Answers(uint32_t meshId, const NavMeshPoint& start, const Vector3& target) const;
    std::vector<Vector3> _corners;
    std::vector<uint8_t> _cornerFlags;  // Detour's straight-path flags, one per corner
    std::vector<uint64_t> _polygons;
    uint32_t _meshId = 0;
    NavMeshPathStatus _status = NavMeshPathStatus::Invalid;
    // Where the search started, and whether the last corner is the end point it was given, bit for bit: then a
    // corridor along the path from there sees these corners.
    uint64_t _startPolygon = 0;
    Vector3 _startPosition;
    bool _endAsAsked = false;
    Vector3 _askedTarget;  // the target the path was asked for, before it was put on the mesh
};

}  // namespace Orvane::Platform
