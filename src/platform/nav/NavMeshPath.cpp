/*
 * Resets a path and tests whether the corners it holds already answer a new request.
 */
#include "platform/nav/NavMeshPath.h"

#include "platform/nav/NavMeshData.h"

namespace Orvane::Platform {

void NavMeshPath::ClearCorners() {
    _corners.clear();
    _cornerFlags.clear();
    _polygons.clear();
    _startPolygon = 0;
    _endAsAsked = false;
    // Mesh ids start at 1, so 0 keeps a cleared path from matching in Answers.
    _meshId = 0;
    _status = NavMeshPathStatus::Invalid;
}

bool NavMeshPath::Answers(uint32_t meshId, const NavMeshPoint& start, const Vector3& target) const {
    return _meshId == meshId && _startPolygon == start.polygon && Vector3::SameBits(_startPosition, start.position) &&
           Vector3::SameBits(_askedTarget, target);
}

}  // namespace Orvane::Platform
