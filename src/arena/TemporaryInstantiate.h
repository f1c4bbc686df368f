#pragma once

#include "core/NQSingleton.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Orvane {

// Spawns short-lived copies: each instance is destroyed after its time. One per scene.
class TemporaryInstantiate : public NQSingleton<TemporaryInstantiate> {
public:
    // A copy of `original` at `position` with `rotation`, without parent, destroyed after `time` seconds.
    Platform::GameObject* Instantiate(const Platform::GameObject& original, const Platform::Vector3& position,
                                      const Platform::Quaternion& rotation, float time);
};

}  // namespace Orvane
