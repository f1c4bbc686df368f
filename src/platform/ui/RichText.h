#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

namespace Orvane::Platform {

// A label's text with colour markup: "<color=#RRGGBB>" or "<color=#RRGGBBAA>" ... "</color>" (nested runs allowed).
// Anything else, a malformed tag included, is shown as it is written.
struct RichText {
    std::string plain;
    // One entry per codepoint of `plain` that draws a glyph (not a space, a line break or a carriage return): its
    // run's colour, none outside every run.
    std::vector<std::optional<Color>> colors;

    static RichText Parse(std::string_view text);
};

}  // namespace Orvane::Platform
