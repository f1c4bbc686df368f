#pragma once

#include <cstdint>

#include "platform/render/Material.h"

namespace Orvane::Platform {

// The image a draw samples: a sprite, a render texture, or a built-in one when neither is set.
struct TextureSource {
    enum class Fallback : uint8_t { White, SoftDot };
    const Sprite* sprite = nullptr;
    const RenderTexture* renderTexture = nullptr;
    Fallback fallback = Fallback::White;

    static TextureSource Of(const Material& material, Fallback fallback = Fallback::White) {
        return {material.mainTexture(), material.mainRenderTexture().get(), fallback};
    }
    constexpr bool operator==(const TextureSource&) const = default;
    // An order that groups equal sources.
    bool operator<(const TextureSource& other) const {
        if (sprite != other.sprite) return sprite < other.sprite;
        if (renderTexture != other.renderTexture) return renderTexture < other.renderTexture;
        return fallback < other.fallback;
    }
};

}  // namespace Orvane::Platform
