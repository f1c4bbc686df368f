#pragma once

#include <array>
#include <vector>

#include "platform/render/ScreenRect.h"

namespace Orvane::Platform {

// A bar graph of the last frame times in the top left corner, with marks at 1/60 s and 1/30 s: green bars fit the
// display's rate, yellow ones drop to half, red ones are slower.
class FrameTimeOverlay {
public:
    static constexpr int HISTORY = 120;

    void Record(float seconds);
    // The rectangles to draw on a screen of this size (bars scale with its height).
    std::vector<ScreenRect> Rects(int screenWidth, int screenHeight) const;

private:
    std::array<float, HISTORY> _frames{};
    int _next = 0;
    int _count = 0;
};

}  // namespace Orvane::Platform
