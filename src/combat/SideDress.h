#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Orvane {

// The parts of a monster that wear its side's colour (a cap), so that both sides can field the same
// monster and still be told apart. Every monster of one colour shares one material: the dress costs nothing per
// monster and draws in the same batches.
class SideDress : public Platform::Component {
public:
    // Materials by colour, shared by every monster template and their copies.
    using Wardrobe = std::vector<std::pair<Platform::Color, std::shared_ptr<Platform::Material>>>;

    void AddPart(Platform::MeshRenderer* renderer) { _parts.emplace_back(renderer); }
    void SetWardrobe(std::shared_ptr<Wardrobe> wardrobe) { _wardrobe = std::move(wardrobe); }
    const std::vector<Platform::Ref<Platform::MeshRenderer>>& parts() const { return _parts; }

    // Dresses every part in `color` (opaque).
    void Wear(const Platform::Color& color);

private:
    std::shared_ptr<Platform::Material> MaterialFor(const Platform::Color& color);

    std::vector<Platform::Ref<Platform::MeshRenderer>> _parts;
    std::shared_ptr<Wardrobe> _wardrobe;
};

}  // namespace Orvane
