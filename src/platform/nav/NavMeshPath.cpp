#include "platform/nav/NavMeshPath.h"

namespace Orvane::Platform {

void NavMeshPath::ClearCorners() {
    _corners.clear();
    _cornerFlags.clear();
    _polygons.clear();
    _startPolygon = 0;
    _endAsAsked = false;
    _meshId = 0;
    _status = NavMeshPathStatus::Invalid;
}

}  // namespace Orvane::Platform
