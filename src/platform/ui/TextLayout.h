#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TextAnchor.h"

namespace Orvane::Platform {

class Font;

struct TextSettings {
    float fontSize = 40;  // em size in local units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;  // lines break at spaces to fit the width (inside a word when one word is wider)
    float lineSpacing = 1;
    // The largest size from minSize to maxSize at which the text fits the rectangle without breaking a word; minSize
    // when none does. Replaces fontSize.
    bool bestFit = false;
    int minSize = 10, maxSize = 40;
    constexpr bool operator==(const TextSettings&) const = default;
};

struct PlacedGlyph {
    char32_t codepoint;
    uint32_t glyph;
    Vector2 pen;    // on the baseline, local units
    float advance;  // local units
};

// UTF-8 text laid out in a rectangle (bytes that are not UTF-8 show as U+FFFD). Line breaks ("\n") start new lines;
// lines are aligned by `alignment`, the block of lines as a whole vertically. Spaces get no glyph.
struct TextLayout {
    float fontSize = 0;  // the size used
    std::vector<PlacedGlyph> glyphs;
    int lineCount = 0;
    Vector2 size;  // of the widest line and of the block of lines
    bool fits = true;

    static TextLayout Compute(const Font& font, std::string_view text, const Rect& rect, const TextSettings& settings);
};

}  // namespace Orvane::Platform
