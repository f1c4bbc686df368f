#pragma once

#include <string>

#include "platform/math/Color.h"

namespace Orvane::Platform {

// A line of text in screen pixels (origin at the bottom left) drawn over the frame (overlays): `x`, `y` is the lower
// left corner of its line, `size` the height of its em.
struct ScreenText {
    std::string text;
    float x, y, size;
    Color color;
};

}  // namespace Orvane::Platform
