/*
 * Recurses to the root and composes poses on the way back, applying scale before rotation before
 * offset.
 */
#include "platform/physics/WorldPose.h"

#include "platform/scene/Transform.h"

namespace Orvane::Platform {

WorldPose WorldPoseOf(const Transform& transform) {
    const Transform* parent = transform.parent();
    if (parent == nullptr) return {transform.localPosition(), transform.localRotation(), transform.localScale()};
    const WorldPose up = WorldPoseOf(*parent);
    // With a parent scale of (2, 1, 1), local (1, 0, 0) becomes (2, 0, 0) before the parent's
    // rotation turns it.
    return {up.position + up.rotation * Vector3::Scale(up.scale, transform.localPosition()),
            (up.rotation * transform.localRotation()).normalized(), Vector3::Scale(up.scale, transform.localScale())};
}

}  // namespace Orvane::Platform
