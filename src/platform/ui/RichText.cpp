/*
 * Splits marked-up text in one pass into the plain characters and a colour for each codepoint that
 * draws a glyph. Open colour runs are kept on a stack, so a closing tag brings back the colour of
 * the run around it. Whatever is not taken as a tag is copied byte by byte.
 */
#include "platform/ui/RichText.h"

#include <cstdlib>

namespace Orvane::Platform {

namespace {
constexpr std::string_view OPEN = "<color=#";
constexpr std::string_view CLOSE = "</color>";

// "RRGGBB" or "RRGGBBAA" as a colour; none otherwise.
std::optional<Color> HexColor(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha stays 1 when only six digits are given.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < hex.size(); i += 2) {
        const std::string pair(hex.substr(i, 2));
        char* end = nullptr;
        const long value = std::strtol(pair.c_str(), &end, 16);
        if (end != pair.c_str() + 2) return std::nullopt;
        // The pair "80" is 128, giving 128 / 255, about 0.5.
        channels[i / 2] = static_cast<float>(value) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

bool DrawsGlyph(unsigned char byte) {
    // Continuation bytes belong to the codepoint before them.
    return (byte & 0xC0) != 0x80 && byte != ' ' && byte != '\n' && byte != '\r';
}
}  // namespace

RichText RichText::Parse(std::string_view text) {
    RichText result;
    std::vector<Color> runs;
    for (size_t i = 0; i < text.size();) {
        if (text.compare(i, OPEN.size(), OPEN) == 0) {
            const size_t close = text.find('>', i);
            const std::optional<Color> color =
                close != std::string_view::npos ? HexColor(text.substr(i + OPEN.size(), close - i - OPEN.size()))
                                                : std::nullopt;
            // A tag without a closing bracket or with a bad colour falls through, so its first
            // character is copied as text and scanning resumes at the next.
            if (color) {
                runs.push_back(*color);
                i = close + 1;
                continue;
            }
        } else if (!runs.empty() && text.compare(i, CLOSE.size(), CLOSE) == 0) {
            runs.pop_back();
            i += CLOSE.size();
            continue;
        }
        const auto byte = static_cast<unsigned char>(text[i]);
        result.plain += text[i];
        if (DrawsGlyph(byte)) result.colors.push_back(runs.empty() ? std::nullopt : std::optional<Color>(runs.back()));
        ++i;
    }
    return result;
}

}  // namespace Orvane::Platform
