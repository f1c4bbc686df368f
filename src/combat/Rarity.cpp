/*
 * Spawns each listed effect at this object's position whenever the component is enabled.
 */
#include "combat/Rarity.h"

#include "combat/SpawnEffect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Orvane {

void Rarity::OnEnable() {
    for (const auto& effect : _fxInvoc) SpawnEffect(effect.Get(), transform()->position());
}

}  // namespace Orvane
