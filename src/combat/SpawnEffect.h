#pragma once

#include "platform/math/Vector3.h"

namespace Orvane {

namespace Platform {
class GameObject;
}

// A copy of an effect template at `position` with the template's own rotation, under the current map so the next arena
// reset clears it: one put away earlier in the scene's InstancePool when there is one, else a fresh copy. Nothing for
// no template.
Platform::GameObject* SpawnEffect(const Platform::GameObject* effect, const Platform::Vector3& position);

}  // namespace Orvane
