/*
 * Gives the renderer its own tiled copy of the material, so others sharing the original keep their
 * tiling. The scale is read once, at Start.
 */
#include "arena/TextureTiler.h"

#include <memory>

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Orvane {

void TextureTiler::Start() {
    auto* renderer = GetComponent<Platform::MeshRenderer>();
    if (renderer == nullptr) return;
    const Platform::Material* current = renderer->sharedMaterial();
    auto copy =
        current != nullptr ? std::make_shared<Platform::Material>(*current) : std::make_shared<Platform::Material>();
    const Platform::Vector3 scale = transform()->localScale();
    // The z scale drives the texture's second axis: scale (4, 1, 6) with multiplier (0.5, 0.5)
    // repeats it 2 by 3 times.
    copy->mainTextureScale = {scale.x * tileMultiplier.x, scale.z * tileMultiplier.y};
    renderer->SetSharedMaterial(std::move(copy));
}

}  // namespace Orvane
