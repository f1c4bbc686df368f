/*
 * Loads TrueType fonts through stb_truetype and answers questions about their glyphs. Get loads a
 * style on first demand and keeps the result in a static slot; the measuring methods then read the
 * parsed font in its own units, and Rasterize draws one glyph at a pixel size. A code point goes
 * through GlyphIndex first, since the other glyph methods take the index.
 */
#include "platform/ui/Font.h"

#include <stb/stb_truetype.h>

#include <fstream>
#include <iterator>

#include "platform/base/Log.h"

namespace Orvane::Platform {

namespace {
constexpr const char* FONT_FOLDER = "/usr/share/fonts/truetype/dejavu/";
// Indexed by FontStyle, so the order must match the enum.
constexpr const char* FONT_FILES[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};
uint32_t nextFontId = 0;
}  // namespace

// The parsed info points into bytes instead of copying them, so the two must live together and
// bytes must not be resized after stbtt_InitFont.
struct Font::Data {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
};

Font::Font(std::unique_ptr<Data> data) : _data(std::move(data)), _id(nextFontId++) {
    stbtt_GetFontVMetrics(&_data->info, &_ascent, &_descent, &_lineGap);
}

// Defaulted here, where Data is a complete type, because unique_ptr needs that to delete it.
Font::~Font() = default;

std::unique_ptr<Font> Font::Load(const std::filesystem::path& path, std::string& error) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    auto data = std::make_unique<Data>();
    if (file) {
        data->bytes.resize(static_cast<size_t>(file.tellg()));
        file.seekg(0);
        file.read(reinterpret_cast<char*>(data->bytes.data()), static_cast<std::streamsize>(data->bytes.size()));
    }
    if (!file || data->bytes.empty()) {
        error = "cannot read the font " + path.string();
        return nullptr;
    }
    const int offset = stbtt_GetFontOffsetForIndex(data->bytes.data(), 0);
    if (offset < 0 || stbtt_InitFont(&data->info, data->bytes.data(), offset) == 0) {
        error = "the font " + path.string() + " is not a TrueType font";
        return nullptr;
    }
    return std::unique_ptr<Font>(new Font(std::move(data)));
}

const Font* Font::Get(FontStyle style) {
    struct Slot {
        std::unique_ptr<Font> font;
        bool tried = false;
    };
    static Slot slots[std::size(FONT_FILES)];
    Slot& slot = slots[static_cast<size_t>(style)];
    // The flag goes up before loading, so a failed load is not repeated and later calls return
    // null without logging again.
    if (!slot.tried) {
        slot.tried = true;
        std::string error;
        slot.font = Load(std::filesystem::path(FONT_FOLDER) / FONT_FILES[static_cast<size_t>(style)], error);
        if (slot.font == nullptr) Log::Error("ui", error + ": text will not show");
    }
    return slot.font.get();
}

uint32_t Font::GlyphIndex(char32_t codepoint) const {
    return static_cast<uint32_t>(stbtt_FindGlyphIndex(&_data->info, static_cast<int>(codepoint)));
}

float Font::ScaleFor(float size) const { return stbtt_ScaleForMappingEmToPixels(&_data->info, size); }

int Font::Advance(uint32_t glyph) const {
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&_data->info, static_cast<int>(glyph), &advance, &bearing);
    return advance;
}

int Font::Kerning(uint32_t left, uint32_t right) const {
    return stbtt_GetGlyphKernAdvance(&_data->info, static_cast<int>(left), static_cast<int>(right));
}

Font::Bitmap Font::Rasterize(uint32_t glyph, float pixelSize) const {
    const float scale = ScaleFor(pixelSize);
    Bitmap bitmap;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&_data->info, static_cast<int>(glyph), scale, scale, &x0, &y0, &x1, &y1);
    bitmap.left = x0;
    bitmap.top = y0;
    bitmap.width = std::max(x1 - x0, 0);
    bitmap.height = std::max(y1 - y0, 0);
    bitmap.coverage.resize(static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height));
    // A blank glyph such as a space has an empty box, so coverage stays empty and nothing is
    // drawn. Rows are packed with a stride of exactly width, which FontAtlas::Find relies on when
    // it copies them.
    if (!bitmap.coverage.empty())
        stbtt_MakeGlyphBitmap(&_data->info, bitmap.coverage.data(), bitmap.width, bitmap.height, bitmap.width, scale,
                              scale, static_cast<int>(glyph));
    return bitmap;
}

}  // namespace Orvane::Platform
