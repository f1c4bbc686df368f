#include "platform/nav/NavAgentPath.h"

#include <DetourCrowd.h>
#include <DetourPathCorridor.h>

#include <algorithm>

namespace Orvane::Platform {

namespace {
constexpr int MAX_PATH_POLYGONS = 256;
// Corners looked at for steering: enough to brake for the target in time.
constexpr int LOOKAHEAD_CORNERS = 4;

Vector3 PointAt(const float* points, int index) { return {points[3 * index], points[3 * index + 1], points[3 * index + 2]}; }
Vector3 FromRaw(const float* v) { return {v[0], v[1], v[2]}; }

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

bool NavAgentPath::Set(const NavMeshPoint& location, const std::vector<uint64_t>& polygons, const Vector3& target) {
    auto from = std::find(polygons.begin(), polygons.end(), location.polygon);
    if (from == polygons.end()) return false;
    // On the stack: agents take a new path every frame.
    dtPolyRef rest[MAX_PATH_POLYGONS];
    const int count = static_cast<int>(std::min<ptrdiff_t>(polygons.end() - from, MAX_PATH_POLYGONS));
    std::copy(from, from + count, rest);
    _followMesh = nullptr;
    _corridor->reset(static_cast<dtPolyRef>(location.polygon), &location.position.x);
    _corridor->setCorridor(&target.x, rest, count);
    return true;
}

void NavAgentPath::Follow(const NavMeshData& mesh, const Vector3& position) {
    // Each move goes from where the last one ended, so an older one is made first.
    CatchUp();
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
    float points[LOOKAHEAD_CORNERS * 3];
    unsigned char flags[LOOKAHEAD_CORNERS];
    dtPolyRef polygons[LOOKAHEAD_CORNERS];
    const int count = _corridor->findCorners(points, flags, polygons, LOOKAHEAD_CORNERS, mesh.query(), mesh.filter());
    const Vector3 position = FromRaw(_corridor->getPos());
    if (count == 0) return {target(), 0, true};
    const bool end = (flags[count - 1] & DT_STRAIGHTPATH_END) != 0;
    return {PointAt(points, 0), LengthThrough(position, points, count), end};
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
