/*
 * Applies a uniform scale, called directly or through the name "Scale"; other names go on to the
 * base class.
 */
#include "arena/ScaleOnSpawn.h"

#include "platform/scene/Transform.h"

namespace Orvane {

void ScaleOnSpawn::Scale() { transform()->SetLocalScale(Platform::Vector3::one() * scale); }

bool ScaleOnSpawn::CallMethod(std::string_view name) {
    if (name != "Scale") return NQBehaviour::CallMethod(name);
    Scale();
    return true;
}

}  // namespace Orvane
