#pragma once

#include "platform/math/Vector3.h"

namespace Orvane {

namespace Platform {
class GameObject;
}

// Copies an effect template at `position` with the template's own rotation, under the current map so the next arena
// reset clears it. Nothing for no template.
Platform::GameObject* SpawnEffect(const Platform::GameObject* effect, const Platform::Vector3& position);

}  // namespace Orvane
