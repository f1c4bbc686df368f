/*
 * Decides which material a renderer draws with and signs it in and out of the render system.
 * _ownsMaterial tells whether _material may be changed for this renderer alone, and has to change
 * together with it.
 */
#include "platform/render/Renderer.h"

#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Orvane::Platform {

// An owned material is duplicated so that the copy can be altered separately, while a shared one
// stays shared. _registrySlot is not copied, so the new renderer starts unregistered.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      castShadows(other.castShadows),
      receiveShadows(other.receiveShadows),
      sortingOrder(other.sortingOrder),
      layer(other.layer),
      _material(other._ownsMaterial && other._material != nullptr ? std::make_shared<Material>(*other._material)
                                                                  : other._material),
      _ownsMaterial(other._ownsMaterial) {}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    _ownsMaterial = false;
}

Material* Renderer::material() {
    if (!_ownsMaterial) {
        auto own = _material != nullptr ? std::make_shared<Material>(*_material)
                                        : std::make_shared<Material>("Default", Color::white(), DefaultShading());
        _material = std::move(own);
        _ownsMaterial = true;
    }
    return _material.get();
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    // Null gives up ownership, so the next material() call creates a default instead of returning
    // null.
    _ownsMaterial = _material != nullptr;
}

void Renderer::SetLayerInChildren(GameObject& root, uint8_t layer) {
    for (Renderer* renderer : root.GetComponentsInChildren<Renderer>(true)) renderer->layer = layer;
}

void Renderer::OnEnable() { gameObject()->scene()->System<RenderSystem>().Add(*this); }

void Renderer::OnDisable() {
    if (auto* system = gameObject()->scene()->FindSystem<RenderSystem>()) system->Remove(*this);
}

}  // namespace Orvane::Platform
