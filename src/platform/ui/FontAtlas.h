#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Orvane::Platform {

class Font;

// One image holding every glyph drawn so far, baked on first use at the pixel size it is shown at. Coverage only:
// one byte a pixel, rows from the top. When it is full, glyphs that do not fit are left out for the rest of the frame
// and the atlas starts afresh at the next one. `version` grows with every change of the pixels.
class FontAtlas {
public:
    static constexpr int SIZE = 2048;
    static constexpr int PADDING = 1;

    struct Glyph {
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // upper left and lower right corners, v = 0 at the top row
        int width = 0, height = 0, left = 0, top = 0;  // as in Font::Bitmap
    };

    // The atlas the user interface draws text with.
    static FontAtlas& Shared();

    // Bakes the glyph if it is new; none when it does not fit.
    const Glyph* Find(const Font& font, uint32_t glyph, int pixelSize);
    // Starts afresh if the last frame found the atlas full.
    void BeginFrame();

    int width() const { return SIZE; }
    int height() const { return SIZE; }
    const std::vector<uint8_t>& pixels() const { return _pixels; }
    uint32_t version() const { return _version; }

private:
    struct Shelf {
        int y, height, x;
    };
    bool Reserve(int width, int height, int& x, int& y);
    void Clear();

    std::vector<uint8_t> _pixels;
    std::unordered_map<uint64_t, Glyph> _glyphs;
    std::vector<Shelf> _shelves;
    uint32_t _version = 0;
    bool _full = false;
};

}  // namespace Orvane::Platform
