/*
 * Draws a UI draw list with the unlit program, one draw call per command that has indices. Draw
 * uploads the whole list's vertices and indices once, then walks the commands in order, setting
 * clip and texture for each. Font glyphs come from a texture owned here and refreshed by BindFont;
 * other images come from the shared texture cache. It draws into whichever framebuffer is bound,
 * and leaves depth testing and face culling off, so a later pass that needs them must enable them.
 */
#include "platform/render/gl/GlUiPass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/render/Matrix4x4.h"
#include "platform/ui/FontAtlas.h"
#include "platform/ui/UiDrawList.h"

namespace Orvane::Platform {

namespace {
// The unit the unlit program samples, as the backend set it up.
constexpr GLuint TEXTURE_UNIT = 0;
}  // namespace

// The program and cache are held by reference and must outlive this object. The sampler belongs to
// the caller and is not deleted here.
GlUiPass::GlUiPass(GlProgram& unlit, GlTextureCache& textures, GLuint imageSampler)
    : _unlit(unlit), _textures(textures), _imageSampler(imageSampler) {
    glGenVertexArrays(1, &_array);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // Bound while the vertex array is, so the array remembers it and Draw can fill the index
    // buffer without binding it again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    const GLsizei stride = sizeof(UiVertex);
    // Two position components: the program's third one reads as 0.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);

    glGenTextures(1, &_fontTexture);
    glBindTexture(GL_TEXTURE_2D, _fontTexture);
    // The atlas has a single level, so the filter must not ask for mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Coverage is the alpha of white, so that the vertex colour tints the glyphs.
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    // Storage is allocated once at the fixed atlas size; BindFont only replaces the contents.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, FontAtlas::SIZE, FontAtlas::SIZE, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
}

GlUiPass::~GlUiPass() {
    glDeleteVertexArrays(1, &_array);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteTextures(1, &_fontTexture);
}

void GlUiPass::BindFont(const FontAtlas& atlas) {
    // Bound before the early returns, because the caller draws with this texture even when nothing
    // needs uploading.
    glBindTexture(GL_TEXTURE_2D, _fontTexture);
    // Both source and version must match: two atlases may carry the same version number.
    if (_fontSource == &atlas && _fontVersion == atlas.version()) return;
    const size_t size = static_cast<size_t>(FontAtlas::SIZE) * FontAtlas::SIZE;
    // Too few pixels skips the upload and leaves the version unrecorded, so the next call tries
    // again.
    if (atlas.pixels().size() < size) return;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, FontAtlas::SIZE, FontAtlas::SIZE, GL_RED, GL_UNSIGNED_BYTE,
                    atlas.pixels().data());
    _fontSource = &atlas;
    _fontVersion = atlas.version();
}

int GlUiPass::Draw(const UiDrawList& list, int viewX, int viewY, int viewWidth, int viewHeight) {
    // An empty list returns before any GL state is changed.
    if (list.commands.empty()) return 0;
    glViewport(viewX, viewY, viewWidth, viewHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Over an opaque target, a source alpha of 0.5 gives 0.5 * 1 + 1 * (1 - 0.5) = 1.
    glEnable(GL_BLEND);
    // The target's alpha is kept, as for every other blended draw: an opaque screen stays opaque.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _unlit.Use();
    // One unit is one pixel, with the origin at the bottom left of the view and y upward.
    _unlit.Set("uViewProjection", Matrix4x4::Orthographic(0, static_cast<float>(viewWidth), 0,
                                                          static_cast<float>(viewHeight), -1, 1));
    // Uniforms keep their values between draws, so fog left on by an earlier use of the program
    // has to be cleared.
    _unlit.Set("uFog", 0);

    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(UiVertex)),
                 list.vertices.data(), GL_STREAM_DRAW);
    // This goes to the index buffer recorded in the vertex array bound above.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(uint32_t)),
                 list.indices.data(), GL_STREAM_DRAW);
    // Texture and sampler calls below act on this unit, including uploads made inside Find and
    // BindFont.
    glActiveTexture(GL_TEXTURE0 + TEXTURE_UNIT);

    int drawCalls = 0;
    for (const UiDrawCommand& command : list.commands) {
        if (command.indexCount == 0) continue;
        if (command.clip) {
            const Rect& clip = *command.clip;
            glEnable(GL_SCISSOR_TEST);
            // Scissor rectangles count from the window's corner, not the viewport's, so the view
            // origin is added: viewX 100 and clip.x 10.6 give 110. Negative sizes become 0, since
            // GL rejects them and would keep the previous rectangle.
            glScissor(viewX + static_cast<GLint>(std::floor(clip.x)), viewY + static_cast<GLint>(std::floor(clip.y)),
                      std::max(0, static_cast<GLsizei>(std::ceil(clip.width))),
                      std::max(0, static_cast<GLsizei>(std::ceil(clip.height))));
        } else {
            // The previous command may have left its clip on.
            glDisable(GL_SCISSOR_TEST);
        }
        if (command.texture.font != nullptr) {
            // A sampler object overrides the texture's own filter and wrap settings, so it is
            // removed for the atlas to use those set in the constructor.
            glBindSampler(TEXTURE_UNIT, 0);
            BindFont(*command.texture.font);
            _unlit.Set("uImageRowsDown", 1);
        } else {
            glBindSampler(TEXTURE_UNIT, _imageSampler);
            // Find may upload and so change the bound texture, which is why the bind follows it.
            const GlTextureCache::Bound bound =
                _textures.Find(TextureSource{command.texture.sprite, command.texture.renderTexture});
            glBindTexture(GL_TEXTURE_2D, bound.texture);
            // Sprites and the atlas keep their top row first; what a camera drew starts at the bottom.
            _unlit.Set("uImageRowsDown", bound.rowsDown ? 1 : 0);
        }
        // The offset is in bytes: firstIndex 6 starts at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<size_t>(command.firstIndex) * sizeof(uint32_t)));
        ++drawCalls;
    }
    // A sampler left on the unit would override the settings of whatever texture is drawn there
    // next.
    glBindSampler(TEXTURE_UNIT, 0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    return drawCalls;
}

}  // namespace Orvane::Platform
