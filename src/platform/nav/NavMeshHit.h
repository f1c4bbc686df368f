#pragma once

#include "platform/math/Vector3.h"

namespace Orvane::Platform {

// The answer of a nearest-point query on the navigation mesh.
struct NavMeshHit {
    Vector3 position;   // the point on the mesh
    float distance = 0; // from the queried point
    bool hit = false;
};

}  // namespace Orvane::Platform
