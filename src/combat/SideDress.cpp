/*
 * Puts one shared material on all dress parts, found by a linear search of the wardrobe and made
 * the first time its colour is asked for.
 */
#include "combat/SideDress.h"

namespace Orvane {

std::shared_ptr<Platform::Material> SideDress::MaterialFor(const Platform::Color& color) {
    if (!_wardrobe) _wardrobe = std::make_shared<Wardrobe>();
    for (const auto& [worn, material] : *_wardrobe)
        if (worn == color) return material;
    auto material = std::make_shared<Platform::Material>("SideDress", color);
    _wardrobe->emplace_back(color, material);
    return material;
}

void SideDress::Wear(const Platform::Color& color) {
    // Alpha is set to 1 before the lookup, so colours that differ in alpha alone share one
    // material.
    const std::shared_ptr<Platform::Material> material = MaterialFor({color.r, color.g, color.b, 1});
    for (const auto& part : _parts)
        if (Platform::MeshRenderer* renderer = part.Get()) renderer->SetSharedMaterial(material);
}

}  // namespace Orvane
