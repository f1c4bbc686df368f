#pragma once

#include <cstdint>
#include <memory>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/RenderTexture.h"
#include "platform/resources/Asset.h"
#include "platform/resources/Sprite.h"
#include "platform/scene/Ref.h"

namespace Orvane::Platform {

// How a surface is drawn: its colour, its main texture with offset and scale, lit or unlit, opaque or blended.
// Materials are shared by std::shared_ptr between the renderers that use them; a renderer's material() is a copy of
// its own. A material is an Object, so tweens can target it and die with it.
class Material final : public Asset {
public:
    enum class Shading : uint8_t { Lit, Unlit };
    enum class Blend : uint8_t { Opaque, Transparent, Additive };

    explicit Material(std::string name = "Material", Color color = Color::white(), Shading shading = Shading::Lit)
        : Asset(std::move(name)), color(color), shading(shading) {}

    Color color;
    Shading shading;
    Blend blend = Blend::Opaque;
    // Texture coordinates are scaled, then offset (a scrolling belt moves the offset).
    Vector2 mainTextureOffset{0, 0};
    Vector2 mainTextureScale{1, 1};

    Sprite* mainTexture() const { return _mainTexture.Get(); }
    const std::shared_ptr<RenderTexture>& mainRenderTexture() const { return _mainRenderTexture; }
    // A material shows one texture at a time: setting one clears the other. None shows plain colour.
    void SetMainTexture(Sprite* sprite) {
        _mainTexture = sprite;
        _mainRenderTexture.reset();
    }
    void SetMainTexture(std::shared_ptr<RenderTexture> texture) {
        _mainTexture.Reset();
        _mainRenderTexture = std::move(texture);
    }

    bool IsBlended() const { return blend != Blend::Opaque; }

private:
    Ref<Sprite> _mainTexture;
    std::shared_ptr<RenderTexture> _mainRenderTexture;
};

}  // namespace Orvane::Platform
