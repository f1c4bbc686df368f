#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <unordered_map>

#include "platform/render/TextureSource.h"
#include "platform/render/gl/GlRenderTarget.h"

namespace Orvane::Platform {

// GPU copies of images: sprites (uploaded on first use, with mipmaps), the render textures cameras draw into, and
// the built-in white and soft-dot images. Copies of images that no longer exist are freed.
class GlTextureCache {
public:
    struct Bound {
        GLuint texture;
        bool rowsDown;  // the first row in memory is the top of the image (sprites); render targets are bottom up
    };

    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    Bound Find(const TextureSource& source);
    // The framebuffer of a render texture, made (or remade at a new size) on demand; none if the driver refuses it.
    GlRenderTarget* Target(const RenderTexture& texture);
    void ReleaseDead();

private:
    struct SpriteEntry {
        ObjectHandle sprite;
        GLuint texture = 0;
    };
    struct TargetEntry {
        ObjectHandle texture;
        std::unique_ptr<GlRenderTarget> target;
    };

    GLuint Upload(int width, int height, const uint8_t* rgba);

    GLuint _white = 0, _softDot = 0;
    std::unordered_map<uint32_t, SpriteEntry> _sprites;
    std::unordered_map<uint32_t, TargetEntry> _targets;
};

}  // namespace Orvane::Platform
