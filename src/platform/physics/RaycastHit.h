#pragma once

#include "platform/math/Vector3.h"

namespace Orvane::Platform {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;  // of the surface hit, facing the ray's origin
    float distance = 0;
};

}  // namespace Orvane::Platform
