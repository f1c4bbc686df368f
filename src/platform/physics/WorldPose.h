#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Orvane::Platform {

class Transform;

// Where a Transform sits in the world, computed in one walk up its hierarchy.
struct WorldPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::one();  // lossy, as Transform::lossyScale
};

WorldPose WorldPoseOf(const Transform& transform);

}  // namespace Orvane::Platform
