/*
 * An enabled light joins its scene's render system; on being disabled it leaves again, provided
 * that system can be found.
 */
#include "platform/render/Light.h"

#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Orvane::Platform {

void Light::OnEnable() { gameObject()->scene()->System<RenderSystem>().Add(*this); }

void Light::OnDisable() {
    if (auto* system = gameObject()->scene()->FindSystem<RenderSystem>()) system->Remove(*this);
}

}  // namespace Orvane::Platform
