#include "platform/nav/NavAgentPath.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourPathCorridor.h>

#include <algorithm>
#include <cstring>

namespace Orvane::Platform {

namespace {
constexpr int MAX_PATH_POLYGONS = 256;
constexpr int LOOKAHEAD_CORNERS = NavAgentPath::LOOKAHEAD_CORNERS;

Vector3 PointAt(const float* points, int index) { return {points[3 * index], points[3 * index + 1], points[3 * index + 2]}; }
Vector3 FromRaw(const float* v) { return {v[0], v[1], v[2]}; }

// What Detour's corridor does with the corners it finds: drops those at the agent's feet (within 1 cm on the
// ground) and those past an off-mesh link. Returns how many are left.
int DropCornersAtFeet(float* points, unsigned char* flags, int count, const float* position) {
    constexpr float AT_FEET = 0.01f;
    while (count > 0) {
        if ((flags[0] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) != 0 || dtVdist2DSqr(points, position) > dtSqr(AT_FEET)) break;
        --count;
        std::memmove(flags, flags + 1, static_cast<size_t>(count));
        std::memmove(points, points + 3, sizeof(float) * 3 * static_cast<size_t>(count));
    }
    for (int i = 0; i < count; ++i)
        if ((flags[i] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) != 0) return i + 1;
    return count;
}

// Sum of the legs from `from` through the first `count` corners.
float LengthThrough(const Vector3& from, const float* points, int count) {
    float length = 0;
    Vector3 previous = from;
    for (int i = 0; i < count; ++i) {
        const Vector3 corner = PointAt(points, i);
        length += Vector3::Distance(previous, corner);
        previous = corner;
    }
    return length;
}
}  // namespace

NavAgentPath::NavAgentPath() : _corridor(std::make_unique<dtPathCorridor>()) { _corridor->init(MAX_PATH_POLYGONS); }

NavAgentPath::~NavAgentPath() = default;

bool NavAgentPath::Set(const NavMeshPoint& location, const NavMeshPath& path) {
    const std::vector<uint64_t>& polygons = path._polygons;
    auto from = std::find(polygons.begin(), polygons.end(), location.polygon);
    if (from == polygons.end() || path._corners.empty()) return false;
    // On the stack: agents take a new path every frame.
    dtPolyRef rest[MAX_PATH_POLYGONS];
    const int count = static_cast<int>(std::min<ptrdiff_t>(polygons.end() - from, MAX_PATH_POLYGONS));
    std::copy(from, from + count, rest);
    _followMesh = nullptr;
    _corridor->reset(static_cast<dtPolyRef>(location.polygon), &location.position.x);
    _corridor->setCorridor(&path._corners.back().x, rest, count);
    KeepFirstCorners(location, path);
    return true;
}

void NavAgentPath::KeepFirstCorners(const NavMeshPoint& location, const NavMeshPath& path) {
    const size_t corners = path._corners.size();
    _madeHere = path._endAsAsked && path._startPolygon == location.polygon && !path._polygons.empty() &&
                path._polygons.front() == location.polygon && path._polygons.size() <= MAX_PATH_POLYGONS &&
                Vector3::SameBits(path._startPosition, location.position) &&
                path._cornerFlags.size() == corners && corners != LOOKAHEAD_CORNERS;
    if (!_madeHere) return;
    // A search stopped at LOOKAHEAD_CORNERS sees the same first corners; with exactly that many, the end point may
    // have merged into the last one after the stop, which a stopped search would not mark as the end.
    _made.count = static_cast<int>(std::min<size_t>(corners, LOOKAHEAD_CORNERS));
    for (int i = 0; i < _made.count; ++i) {
        std::memcpy(&_made.points[3 * i], &path._corners[static_cast<size_t>(i)].x, 3 * sizeof(float));
        _made.flags[i] = path._cornerFlags[static_cast<size_t>(i)];
    }
}

void NavAgentPath::Follow(const NavMeshData& mesh, const Vector3& position) {
    // Each move goes from where the last one ended, so an older one is made first.
    CatchUp();
    _madeHere = false;
    _followMesh = &mesh;
    _followTo = position;
}

void NavAgentPath::CatchUp() const {
    if (_followMesh == nullptr) return;
    _corridor->movePosition(&_followTo.x, _followMesh->query(), _followMesh->filter());
    _followMesh = nullptr;
}

NavAgentPath::Lookahead NavAgentPath::Ahead(const NavMeshData& mesh) const {
    CatchUp();
    Corners corners;
    if (_madeHere) {
        corners = _made;
        corners.count = DropCornersAtFeet(corners.points, corners.flags, corners.count, _corridor->getPos());
    } else {
        dtPolyRef polygons[LOOKAHEAD_CORNERS];
        corners.count = _corridor->findCorners(corners.points, corners.flags, polygons, LOOKAHEAD_CORNERS,
                                               mesh.query(), mesh.filter());
    }
    const Vector3 position = FromRaw(_corridor->getPos());
    if (corners.count == 0) return {target(), 0, true};
    const bool end = (corners.flags[corners.count - 1] & DT_STRAIGHTPATH_END) != 0;
    return {PointAt(corners.points, 0), LengthThrough(position, corners.points, corners.count), end};
}

float NavAgentPath::RemainingDistance(const NavMeshData& mesh) const {
    CatchUp();
    const int capacity = _corridor->getPathCount() + 2;
    std::vector<float> points(static_cast<size_t>(capacity) * 3);
    std::vector<unsigned char> flags(static_cast<size_t>(capacity));
    std::vector<dtPolyRef> polygons(static_cast<size_t>(capacity));
    const int count =
        _corridor->findCorners(points.data(), flags.data(), polygons.data(), capacity, mesh.query(), mesh.filter());
    return LengthThrough(FromRaw(_corridor->getPos()), points.data(), count);
}

Vector3 NavAgentPath::target() const { return FromRaw(_corridor->getTarget()); }

}  // namespace Orvane::Platform
