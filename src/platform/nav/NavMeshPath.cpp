#include "platform/nav/NavMeshPath.h"

namespace Orvane::Platform {

void NavMeshPath::ClearCorners() {
    _corners.clear();
    _polygons.clear();
    _meshId = 0;
    _status = NavMeshPathStatus::Invalid;
}

}  // namespace Orvane::Platform
