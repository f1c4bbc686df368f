/*
 * Turns a description of an image into a GL texture to bind. Find tries the sprite, then the
 * render texture, then a built-in image, so it has a texture to return even when the first two are
 * missing or unusable. Sprites and render targets sit in maps keyed by object slot, with the full
 * handle stored to notice a new occupant. ReleaseDead has to be called now and then to drop
 * entries whose objects are gone.
 */
#include "platform/render/gl/GlTextureCache.h"

#include <cmath>
#include <vector>

namespace Orvane::Platform {

namespace {
constexpr int SOFT_DOT_SIZE = 64;

// White throughout, with alpha falling from the middle to 0 at the inscribed circle and in the
// corners beyond it.
std::vector<uint8_t> SoftDot() {
    std::vector<uint8_t> pixels(static_cast<size_t>(SOFT_DOT_SIZE * SOFT_DOT_SIZE * 4), 255);
    for (int y = 0; y < SOFT_DOT_SIZE; ++y) {
        for (int x = 0; x < SOFT_DOT_SIZE; ++x) {
            // Pixel centres map to -1..1: x = 0 gives -0.984375 and x = 32 gives 0.015625. No
            // pixel lies exactly in the middle, so the highest alpha is 243, not 255.
            const float dx = (static_cast<float>(x) + 0.5f) / SOFT_DOT_SIZE * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / SOFT_DOT_SIZE * 2.0f - 1.0f;
            const float falloff = Mathf::Clamp01(1.0f - std::sqrt(dx * dx + dy * dy));
            pixels[static_cast<size_t>((y * SOFT_DOT_SIZE + x) * 4 + 3)] =
                static_cast<uint8_t>(255.0f * falloff * falloff);
        }
    }
    return pixels;
}
}  // namespace

GlTextureCache::GlTextureCache() {
    const uint8_t white[4] = {255, 255, 255, 255};
    _white = Upload(1, 1, white);
    const std::vector<uint8_t> dot = SoftDot();
    _softDot = Upload(SOFT_DOT_SIZE, SOFT_DOT_SIZE, dot.data());
}

// Render targets are missing here because their unique_ptr frees them when the map is destroyed.
GlTextureCache::~GlTextureCache() {
    glDeleteTextures(1, &_white);
    glDeleteTextures(1, &_softDot);
    for (auto& [slot, entry] : _sprites) glDeleteTextures(1, &entry.texture);
}

GLuint GlTextureCache::Upload(int width, int height, const uint8_t* rgba) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // The minifying filter reads mipmaps, so the chain must exist before the texture is sampled.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return texture;
}

GlTextureCache::Bound GlTextureCache::Find(const TextureSource& source) {
    // A sprite with no area or too few bytes for its size is passed over, which keeps the upload
    // from reading past its pixels.
    if (source.sprite != nullptr && source.sprite->width() > 0 && source.sprite->height() > 0 &&
        source.sprite->rgba().size() >= static_cast<size_t>(source.sprite->width() * source.sprite->height() * 4)) {
        SpriteEntry& entry = _sprites[source.sprite->handle().index];
        // Pixels are uploaded once per handle; a sprite that keeps its handle keeps its first
        // copy.
        if (entry.texture == 0 || !(entry.sprite == source.sprite->handle())) {
            if (entry.texture != 0) glDeleteTextures(1, &entry.texture);
            entry.sprite = source.sprite->handle();
            entry.texture = Upload(source.sprite->width(), source.sprite->height(), source.sprite->rgba().data());
        }
        return {entry.texture, true};
    }
    if (source.renderTexture != nullptr) {
        if (GlRenderTarget* target = Target(*source.renderTexture)) return {target->colorTexture(), false};
    }
    return {source.fallback == TextureSource::Fallback::SoftDot ? _softDot : _white, true};
}

GlRenderTarget* GlTextureCache::Target(const RenderTexture& texture) {
    TargetEntry& entry = _targets[texture.handle().index];
    // A change of size remakes the target, which invalidates pointers returned earlier for this
    // texture.
    if (entry.target == nullptr || !(entry.texture == texture.handle()) || entry.target->width() != texture.width() ||
        entry.target->height() != texture.height()) {
        entry.texture = texture.handle();
        entry.target = std::make_unique<GlRenderTarget>(texture.width(), texture.height());
    }
    // An incomplete target stays in its entry, so it is not built again on each call, only after a
    // new size or handle.
    return entry.target->IsComplete() ? entry.target.get() : nullptr;
}

void GlTextureCache::ReleaseDead() {
    for (auto it = _sprites.begin(); it != _sprites.end();) {
        if (ObjectTable::IsAlive(it->second.sprite)) {
            ++it;
            continue;
        }
        glDeleteTextures(1, &it->second.texture);
        it = _sprites.erase(it);
    }
    // Erasing an entry destroys its GlRenderTarget and with it the GL objects, so no explicit
    // delete is needed as for sprites.
    std::erase_if(_targets, [](const auto& item) { return !ObjectTable::IsAlive(item.second.texture); });
}

}  // namespace Orvane::Platform
