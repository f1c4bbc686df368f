/*
 * Turns UTF-8 text into positioned glyphs. The bytes are decoded once; each trial size then goes
 * through shaping (glyphs and advances), line breaking and placement in the rectangle. Without
 * best fit there is one such pass, and with it a binary search over whole sizes repeats the pass
 * and keeps the largest one that reported a fit. Lines refer to characters by index, so the shaped
 * characters must outlive the broken lines.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>

#include "platform/ui/Font.h"

namespace Orvane::Platform {

namespace {
constexpr char32_t REPLACEMENT = 0xFFFD;
// Slack in local units, so that rounding in summed advances does not break a line or fail a fit
// that is exact.
constexpr float TOLERANCE = 1e-3f;

// Bytes in the sequence a lead byte starts; 0 for a byte that cannot lead one.
int SequenceLength(unsigned char lead) {
    // The high bits give the length: 0xC3 shifted right by 5 is 6, so it leads two bytes. A
    // continuation byte such as 0x80 matches no pattern and gives 0.
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x06) return 2;
    if ((lead >> 4) == 0x0E) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 0;
}

std::u32string DecodeUtf8(std::string_view text) {
    constexpr unsigned char LEAD_BITS[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    std::u32string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = SequenceLength(lead);
        // A length of 0 picks the zero mask, which keeps the lookup in range for bytes that cannot
        // lead.
        char32_t codepoint = lead & LEAD_BITS[length];
        // Checked before the loop reads on, so a sequence cut off by the end of the text is not
        // read past it.
        bool valid = length > 0 && i + static_cast<size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            codepoint = (codepoint << 6) | (next & 0x3F);
        }
        result.push_back(valid ? codepoint : REPLACEMENT);
        // After a bad sequence only one byte is skipped, so that a good character right behind it
        // survives: E2 41 gives U+FFFD and then "A".
        i += valid ? static_cast<size_t>(length) : 1;
    }
    return result;
}

struct Character {
    char32_t codepoint;
    uint32_t glyph;
    float advance;  // including the kerning towards the next character of the line
};

struct Line {
    size_t first, end;  // characters [first, end), trailing spaces excluded
    float width;
};

struct Lines {
    std::vector<Line> lines;
    bool brokeWord = false;
    float widest = 0;
};

std::vector<Character> Shape(const Font& font, const std::u32string& codepoints, float scale) {
    std::vector<Character> characters;
    characters.reserve(codepoints.size());
    for (char32_t codepoint : codepoints) {
        // Dropped, so "\r\n" counts as one line break.
        if (codepoint == U'\r') continue;
        const uint32_t glyph = codepoint == U'\n' ? 0 : font.GlyphIndex(codepoint);
        const float advance = codepoint == U'\n' ? 0 : static_cast<float>(font.Advance(glyph)) * scale;
        // Kerning is added to the earlier character's advance, so line widths and pen positions
        // need only sum advances. Pairs across a "\n" get none.
        if (!characters.empty() && characters.back().codepoint != U'\n' && codepoint != U'\n')
            characters.back().advance += static_cast<float>(font.Kerning(characters.back().glyph, glyph)) * scale;
        characters.push_back({codepoint, glyph, advance});
    }
    return characters;
}

// Greedy breaking. With letters and spaces 10 wide and a width of 50, "aaa bbb" overflows at the
// second b: the line ends before the space with width 30, and the next starts with the first b
// already counted.
Lines BreakLines(const std::vector<Character>& characters, float maxWidth, bool wrap) {
    Lines result;
    auto finish = [&](size_t first, size_t end) {
        float width = 0;
        // Trailing spaces are left out of the width, so they do not shift centred or right-aligned
        // lines.
        size_t last = end;
        while (last > first && characters[last - 1].codepoint == U' ') --last;
        for (size_t i = first; i < last; ++i) width += characters[i].advance;
        result.lines.push_back({first, last, width});
        result.widest = std::max(result.widest, width);
    };
    size_t first = 0;
    size_t breakAfter = SIZE_MAX;  // index of the last space on the line
    float width = 0;
    for (size_t i = 0; i < characters.size(); ++i) {
        const Character& character = characters[i];
        if (character.codepoint == U'\n') {
            finish(first, i);
            first = i + 1;
            breakAfter = SIZE_MAX;
            width = 0;
            continue;
        }
        if (character.codepoint == U' ') {
            // A space is not tested against the width; it may run past the edge.
            breakAfter = i;
            width += character.advance;
            continue;
        }
        // The test on `first` leaves at least one character on a wrapped line, even in a rectangle
        // of zero width.
        if (wrap && i > first && width + character.advance > maxWidth + TOLERANCE) {
            if (breakAfter != SIZE_MAX) {
                finish(first, breakAfter);
                first = breakAfter + 1;
            } else {
                finish(first, i);
                first = i;
                result.brokeWord = true;
            }
            breakAfter = SIZE_MAX;
            width = 0;
            // The characters after the space were counted on the old line and move to the new one.
            for (size_t k = first; k < i; ++k) width += characters[k].advance;
        }
        width += character.advance;
    }
    // Runs for empty text too, so that "" has one line and "a\n" has two.
    finish(first, characters.size());
    return result;
}

TextLayout LayOut(const Font& font, const std::u32string& codepoints, const Rect& rect, const TextSettings& settings,
                  float size) {
    const float scale = font.ScaleFor(size);
    const std::vector<Character> characters = Shape(font, codepoints, scale);
    const Lines broken = BreakLines(characters, rect.width, settings.wrap);
    const float lineHeight =
        static_cast<float>(font.ascent() - font.descent() + font.lineGap()) * scale * settings.lineSpacing;
    TextLayout layout;
    layout.fontSize = size;
    layout.lineCount = static_cast<int>(broken.lines.size());
    layout.size = {broken.widest, lineHeight * static_cast<float>(layout.lineCount)};
    // While wrapping, a broken word is what counts as too wide; otherwise the widest line is
    // measured.
    layout.fits = layout.size.y <= rect.height + TOLERANCE &&
                  (settings.wrap ? !broken.brokeWord : broken.widest <= rect.width + TOLERANCE);
    const Vector2 align = AlignmentFactors(settings.alignment);
    // y points up, so the block hangs from the top edge: height 100, text 60 high and a middle
    // anchor start it 20 below. Text taller than the rectangle makes the free space negative, and
    // a middle anchor then overflows evenly at both ends.
    const float blockTop = rect.yMax() - (rect.height - layout.size.y) * align.y;
    for (size_t n = 0; n < broken.lines.size(); ++n) {
        const Line& line = broken.lines[n];
        Vector2 pen{rect.x + (rect.width - line.width) * align.x,
                    blockTop - lineHeight * static_cast<float>(n) - static_cast<float>(font.ascent()) * scale};
        for (size_t i = line.first; i < line.end; ++i) {
            const Character& character = characters[i];
            if (character.codepoint != U' ')
                layout.glyphs.push_back({character.codepoint, character.glyph, pen, character.advance});
            pen.x += character.advance;
        }
    }
    return layout;
}
}  // namespace

TextLayout TextLayout::Compute(const Font& font, std::string_view text, const Rect& rect,
                               const TextSettings& settings) {
    const std::u32string codepoints = DecodeUtf8(text);
    if (!settings.bestFit) return LayOut(font, codepoints, rect, settings, settings.fontSize);
    // Keeps 1 <= low <= high: a minimum of 0 becomes 1, and a maximum below the minimum leaves a
    // single size to try.
    int low = std::max(settings.minSize, 1), high = std::max(settings.maxSize, low);
    TextLayout best = LayOut(font, codepoints, rect, settings, static_cast<float>(low));
    while (low < high) {
        // Rounds up so that the range shrinks each time: with 10 and 11 left it tries 11, whereas
        // rounding down would repeat 10 forever if that fits. The search relies on sizes below a
        // fitting one fitting too.
        const int middle = (low + high + 1) / 2;
        TextLayout candidate = LayOut(font, codepoints, rect, settings, static_cast<float>(middle));
        if (candidate.fits) {
            best = std::move(candidate);
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return best;
}

}  // namespace Orvane::Platform
