#pragma once

namespace Orvane {

namespace Platform {
class Transform;
}

struct NQTransformExtensions {
    // Local position zero, local rotation identity, local scale one.
    static Platform::Transform& ResetLocalTransform(Platform::Transform& t);
    // World position zero, world rotation identity, local scale one.
    static Platform::Transform& ResetWorldTransform(Platform::Transform& t);
};

}  // namespace Orvane
