#pragma once

#include "platform/math/Color.h"

namespace Orvane::Platform {

// A plain rectangle in screen pixels, origin at the bottom left, drawn over the frame (overlays).
struct ScreenRect {
    float x, y, width, height;
    Color color;
};

}  // namespace Orvane::Platform
