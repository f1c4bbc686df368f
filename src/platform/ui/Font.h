#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Orvane::Platform {

enum class FontStyle : uint8_t { Normal, Bold };

// A TrueType font read whole into memory. Metrics are in font units; `ScaleFor(size)` turns them into the units of a
// text whose em is `size` tall.
class Font {
public:
    // Coverage of one glyph, rows from the top; `left` and `top` place its upper left corner relative to the pen on
    // the baseline, in pixels with y growing downward.
    struct Bitmap {
        int width = 0, height = 0, left = 0, top = 0;
        std::vector<uint8_t> coverage;
    };

    // DejaVu Sans in the given style, read once; none (logged once) when the system font cannot be read.
    static const Font* Get(FontStyle style);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Distinguishes fonts in the glyph atlas.
    uint32_t id() const { return _id; }
    // 0 (the font's "missing" box) when the font has no glyph for the code point.
    uint32_t GlyphIndex(char32_t codepoint) const;
    float ScaleFor(float size) const;
    int Advance(uint32_t glyph) const;
    int Kerning(uint32_t left, uint32_t right) const;
    int ascent() const { return _ascent; }
    int descent() const { return _descent; }  // negative: below the baseline
    int lineGap() const { return _lineGap; }
    // The glyph drawn with an em of `pixelSize` pixels.
    Bitmap Rasterize(uint32_t glyph, float pixelSize) const;

private:
    struct Data;
    explicit Font(std::unique_ptr<Data> data);
    static std::unique_ptr<Font> Load(const std::filesystem::path& path, std::string& error);

    std::unique_ptr<Data> _data;
    uint32_t _id;
    int _ascent = 0, _descent = 0, _lineGap = 0;
};

}  // namespace Orvane::Platform
