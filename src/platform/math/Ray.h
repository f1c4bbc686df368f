/*
 * Gives points along a line by distance; negative distances lie behind the origin.
 */
#pragma once

#include "platform/math/Vector3.h"

namespace Orvane::Platform {

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Orvane::Platform
