#pragma once

#include "platform/math/Vector3.h"

namespace Orvane {

namespace Platform {
class Transform;
}

// A snapshot of a transform's local placement, to put an object back where it was.
class TransformData {
public:
    TransformData() = default;
    explicit TransformData(const Platform::Transform& transform);

    void ApplyTo(Platform::Transform& transform) const;

    Platform::Vector3 LocalPosition;
    Platform::Vector3 LocalEulerRotation;
    Platform::Vector3 LocalScale = Platform::Vector3::one();
};

}  // namespace Orvane
