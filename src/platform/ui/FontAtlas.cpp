/*
 * Packs glyph bitmaps into one image and remembers where each went. Find returns a baked glyph, or
 * rasterizes it, gets a place from Reserve and copies it in; when Reserve fails, the full flag
 * stays up until BeginFrame clears everything. Pointers from Find are valid only until that
 * clearing.
 */
#include "platform/ui/FontAtlas.h"

#include <algorithm>

#include "platform/ui/Font.h"

namespace Orvane::Platform {

FontAtlas& FontAtlas::Shared() {
    static FontAtlas* const atlas = new FontAtlas;
    return *atlas;
}

void FontAtlas::Clear() {
    std::fill(_pixels.begin(), _pixels.end(), 0);
    _glyphs.clear();
    _shelves.clear();
    _full = false;
    ++_version;
}

void FontAtlas::BeginFrame() {
    if (_full) Clear();
}

bool FontAtlas::Reserve(int width, int height, int& x, int& y) {
    // Shelves: rows of glyphs of about the same height, filled left to right.
    for (Shelf& shelf : _shelves) {
        // A shelf takes glyphs from three quarters of its height up to all of it: one 20 high
        // accepts 15 to 20, which limits the space wasted above short glyphs.
        if (height <= shelf.height && height * 4 >= shelf.height * 3 && shelf.x + width <= SIZE) {
            x = shelf.x;
            y = shelf.y;
            shelf.x += width;
            return true;
        }
    }
    const int top = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
    if (top + height > SIZE || width > SIZE) return false;
    _shelves.push_back({top, height, width});
    x = 0;
    y = top;
    return true;
}

const FontAtlas::Glyph* FontAtlas::Find(const Font& font, uint32_t glyph, int pixelSize) {
    // Font id in the top 16 bits, pixel size in the next 16, glyph index in the low 32.
    const uint64_t key = (static_cast<uint64_t>(font.id()) << 48) | (static_cast<uint64_t>(pixelSize & 0xffff) << 32) |
                         glyph;
    if (auto found = _glyphs.find(key); found != _glyphs.end()) return &found->second;
    if (_full) return nullptr;
    const Font::Bitmap bitmap = font.Rasterize(glyph, static_cast<float>(pixelSize));
    Glyph entry;
    entry.width = bitmap.width;
    entry.height = bitmap.height;
    entry.left = bitmap.left;
    entry.top = bitmap.top;
    if (bitmap.width > 0 && bitmap.height > 0) {
        int x = 0, y = 0;
        // The padding leaves an empty column and row after the glyph, which keeps neighbours from
        // bleeding in when the texture is filtered.
        if (!Reserve(bitmap.width + PADDING, bitmap.height + PADDING, x, y)) {
            _full = true;
            return nullptr;
        }
        if (_pixels.empty()) _pixels.assign(static_cast<size_t>(SIZE) * SIZE, 0);
        for (int row = 0; row < bitmap.height; ++row)
            std::copy_n(bitmap.coverage.begin() + static_cast<std::ptrdiff_t>(row * bitmap.width), bitmap.width,
                        _pixels.begin() + static_cast<std::ptrdiff_t>((y + row) * SIZE + x));
        const float texel = 1.0f / SIZE;
        entry.u0 = static_cast<float>(x) * texel;
        entry.v0 = static_cast<float>(y) * texel;
        entry.u1 = static_cast<float>(x + bitmap.width) * texel;
        entry.v1 = static_cast<float>(y + bitmap.height) * texel;
        ++_version;
    }
    // Blank glyphs are stored too, with zero size, so they are not rasterized again.
    return &_glyphs.emplace(key, entry).first->second;
}

}  // namespace Orvane::Platform
