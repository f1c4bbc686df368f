#pragma once

#include "platform/math/Vector3.h"

namespace Orvane::Platform {

// An axis-aligned box in world space.
struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
};

}  // namespace Orvane::Platform
