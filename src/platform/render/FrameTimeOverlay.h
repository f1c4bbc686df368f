#pragma once

#include <array>
#include <vector>

#include "platform/render/ScreenRect.h"
#include "platform/render/ScreenText.h"

namespace Orvane::Platform {

// A bar graph of the last frame times in the top left corner, with marks at 1/60 s and 1/30 s, the figures of the
// last frames (milliseconds, frames per second, the worst frame) above it and a legend below: green bars fit the
// display's rate, yellow ones drop to half, red ones are slower, and blue ones were slowed on purpose (a menu or a
// still game drawn at a low rate) and took no longer than asked.
class FrameTimeOverlay {
public:
    static constexpr int HISTORY = 120;
    // The figures are the average of this many last frames.
    static constexpr int AVERAGED = 30;

    enum class Pace { OnTime, HalfRate, Slow, SlowedOnPurpose };

    // `pacedSeconds` is the period the frame was asked to take (0: the display's own).
    void Record(float seconds, float pacedSeconds = 0);
    static Pace Classify(float seconds, float pacedSeconds);
    static Color ColorOf(Pace pace);

    // The rectangles to draw on a screen of this size (they scale with its height): the backdrop, one bar per frame,
    // the two marks, then the legend's swatches.
    std::vector<ScreenRect> Rects(int screenWidth, int screenHeight) const;
    // The figures, the marks' names and the legend's words.
    std::vector<ScreenText> Texts(int screenWidth, int screenHeight) const;

private:
    struct Layout {
        float unit, left, barWidth, graphTop, graphBottom, graphHeight, width, textSize;
    };
    static Layout LayoutFor(int screenWidth, int screenHeight);

    std::array<float, HISTORY> _frames{};
    std::array<float, HISTORY> _paced{};
    int _next = 0;
    int _count = 0;
};

}  // namespace Orvane::Platform
