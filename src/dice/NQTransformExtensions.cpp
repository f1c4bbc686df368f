/*
 * Puts a transform back to neutral and returns the same transform, so that calls can be chained.
 */
#include "dice/NQTransformExtensions.h"

#include "platform/scene/Transform.h"

namespace Orvane {

Platform::Transform& NQTransformExtensions::ResetLocalTransform(Platform::Transform& t) {
    t.SetLocalPosition(Platform::Vector3::zero());
    t.SetLocalRotation(Platform::Quaternion::identity());
    t.SetLocalScale(Platform::Vector3::one());
    return t;
}

Platform::Transform& NQTransformExtensions::ResetWorldTransform(Platform::Transform& t) {
    t.SetPosition(Platform::Vector3::zero());
    t.SetRotation(Platform::Quaternion::identity());
    // The scale is local here too, so a scaled parent still affects the object's world size.
    t.SetLocalScale(Platform::Vector3::one());
    return t;
}

}  // namespace Orvane
