/*
 * Copies a transform's local placement by value and can write it back to any transform.
 */
#include "dice/TransformData.h"

#include "platform/scene/Transform.h"

namespace Orvane {

TransformData::TransformData(const Platform::Transform& transform)
    : LocalPosition(transform.localPosition()),
      LocalEulerRotation(transform.localEulerAngles()),
      LocalScale(transform.localScale()) {}

// The values are relative to the parent, so the world placement returns only if the parent's is
// unchanged.
void TransformData::ApplyTo(Platform::Transform& transform) const {
    transform.SetLocalPosition(LocalPosition);
    transform.SetLocalEulerAngles(LocalEulerRotation);
    transform.SetLocalScale(LocalScale);
}

}  // namespace Orvane
