#pragma once

#include <epoxy/gl.h>

#include <cstdint>

#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlTextureCache.h"

namespace Orvane::Platform {

class FontAtlas;
struct UiDrawList;

// Draws the user interface's triangles over the bound framebuffer with the unlit program: screen pixels in the view
// rectangle, alpha-blended, no depth test, each command clipped to its rectangle. The glyph atlas lives here as a
// one-channel texture, uploaded again whenever its pixels change.
class GlUiPass {
public:
    // `imageSampler` samples sprites (they have mipmaps); the program and the cache must outlive the pass.
    GlUiPass(GlProgram& unlit, GlTextureCache& textures, GLuint imageSampler);
    ~GlUiPass();
    GlUiPass(const GlUiPass&) = delete;
    GlUiPass& operator=(const GlUiPass&) = delete;

    // Draws in this rectangle of the framebuffer (pixels, origin at the bottom left); returns the draw calls made.
    int Draw(const UiDrawList& list, int viewX, int viewY, int viewWidth, int viewHeight);

private:
    void BindFont(const FontAtlas& atlas);

    GlProgram& _unlit;
    GlTextureCache& _textures;
    GLuint _imageSampler;
    GLuint _array = 0, _vertexBuffer = 0, _indexBuffer = 0;
    GLuint _fontTexture = 0;
    const FontAtlas* _fontSource = nullptr;
    uint32_t _fontVersion = 0;
};

}  // namespace Orvane::Platform
