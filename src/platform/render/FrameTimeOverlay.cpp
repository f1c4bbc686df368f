/*
 * Keeps recent frame times in a ring and turns them into rectangles and texts for a graph of
 * coloured bars with a legend. Record writes the ring, while Rects and Texts only read it. Both
 * place their items from LayoutFor, so they must be given the same screen size to line up.
 * Classify sorts a frame by its length and intended period, which decides its colour and whether
 * it counts towards the worst time.
 */
#include "platform/render/FrameTimeOverlay.h"

#include <algorithm>
#include <cstdio>

namespace Orvane::Platform {

namespace {
constexpr float FAST = 1.0f / 60.0f;
constexpr float SLOW = 1.0f / 30.0f;
constexpr float GRAPH_TOP = 1.5f * SLOW;  // frames longer than this reach the top of the graph
// A frame counts as fitting a period up to this much over it; a frame slowed on purpose is woken by the events it
// waits on, and late by the system's scheduling, so it gets more room.
constexpr float TOLERANCE = 1.05f;
constexpr float PACED_TOLERANCE = 1.25f;
// Paired by index with LEGEND_WORDS, so both arrays must keep the same order and length.
constexpr FrameTimeOverlay::Pace LEGEND[] = {FrameTimeOverlay::Pace::OnTime, FrameTimeOverlay::Pace::HalfRate,
                                             FrameTimeOverlay::Pace::Slow, FrameTimeOverlay::Pace::SlowedOnPurpose};
constexpr const char* LEGEND_WORDS[] = {"display rate", "half rate", "slower", "slowed on purpose"};
constexpr Color TEXT{1, 1, 1, 0.95f};
}  // namespace

void FrameTimeOverlay::Record(float seconds, float pacedSeconds) {
    _frames[static_cast<size_t>(_next)] = seconds;
    _paced[static_cast<size_t>(_next)] = pacedSeconds;
    // `_next` is the slot to write, which is also the oldest frame once the ring is full; `_count`
    // then stays at HISTORY.
    _next = (_next + 1) % HISTORY;
    _count = std::min(_count + 1, HISTORY);
}

FrameTimeOverlay::Pace FrameTimeOverlay::Classify(float seconds, float pacedSeconds) {
    // This test must come first, or a frame deliberately paced at 50 ms would be classed as Slow.
    // At that pace up to 62.5 ms is accepted; a 70 ms frame falls through and is Slow. A pace of
    // 60 fps or faster skips this case, leaving limits of 17.5 and 35 ms.
    if (pacedSeconds > FAST * TOLERANCE && seconds <= pacedSeconds * PACED_TOLERANCE) return Pace::SlowedOnPurpose;
    if (seconds <= FAST * TOLERANCE) return Pace::OnTime;
    return seconds <= SLOW * TOLERANCE ? Pace::HalfRate : Pace::Slow;
}

Color FrameTimeOverlay::ColorOf(Pace pace) {
    switch (pace) {
        case Pace::OnTime: return {0.3f, 0.9f, 0.3f, 0.9f};
        case Pace::HalfRate: return {0.95f, 0.85f, 0.2f, 0.9f};
        case Pace::Slow: return {0.95f, 0.25f, 0.2f, 0.9f};
        case Pace::SlowedOnPurpose: return {0.35f, 0.55f, 1.0f, 0.9f};
    }
    return {1, 1, 1, 1};
}

FrameTimeOverlay::Layout FrameTimeOverlay::LayoutFor(int screenWidth, int screenHeight) {
    Layout layout{};
    // Sizes are in thousandths of the screen height, so the overlay scales with it: at 1080 pixels
    // a unit is 1.08 and the text about 14 pixels.
    layout.unit = static_cast<float>(std::max(screenHeight, 1)) / 1000.0f;
    layout.left = 10.0f * layout.unit;
    // Narrow screens get narrower bars rather than a graph that runs off the edge.
    const float fitting = (static_cast<float>(screenWidth) - 2.0f * layout.left) / static_cast<float>(HISTORY);
    // A bar is never thinner than one pixel, even where less would be needed to fit.
    layout.barWidth = std::max(1.0f, std::min(2.0f * layout.unit, fitting));
    layout.textSize = 13.0f * layout.unit;
    layout.graphHeight = 120.0f * layout.unit;
    // The figures' line sits above the graph.
    layout.graphTop = static_cast<float>(screenHeight) - 10.0f * layout.unit - 1.5f * layout.textSize;
    layout.graphBottom = layout.graphTop - layout.graphHeight;
    layout.width = layout.barWidth * HISTORY;
    return layout;
}

std::vector<ScreenRect> FrameTimeOverlay::Rects(int screenWidth, int screenHeight) const {
    const Layout l = LayoutFor(screenWidth, screenHeight);
    const float rows = 2 * 1.4f * l.textSize;  // the legend's two rows below the graph
    const float top = static_cast<float>(screenHeight) - 10.0f * l.unit;
    std::vector<ScreenRect> rects;
    rects.reserve(HISTORY + 3 + std::size(LEGEND));
    // The background goes first so that the bars, marks and legend are drawn over it, if the list
    // is drawn in order.
    rects.push_back({l.left, l.graphBottom - rows, l.width, top - (l.graphBottom - rows), {0, 0, 0, 0.55f}});
    // Adding HISTORY before the modulo keeps the index from going negative: with `_next` 1 and a
    // full ring, i = 0 gives slot 1, the oldest.
    for (int i = 0; i < _count; ++i) {
        // Oldest on the left.
        const auto index = static_cast<size_t>((_next - _count + i + HISTORY) % HISTORY);
        const float seconds = _frames[index];
        const float height = std::min(seconds / GRAPH_TOP, 1.0f) * l.graphHeight;
        rects.push_back({l.left + l.barWidth * static_cast<float>(i), l.graphBottom, l.barWidth * 0.8f, height,
                         ColorOf(Classify(seconds, _paced[index]))});
    }
    const float line = std::max(1.0f, l.unit);
    // The graph spans 50 ms, so the 60 fps mark sits at a third of its height and the 30 fps mark
    // at two thirds.
    for (float mark : {FAST, SLOW})
        rects.push_back({l.left, l.graphBottom + mark / GRAPH_TOP * l.graphHeight, l.width, line, {1, 1, 1, 0.6f}});
    // Two columns by two rows: i % 2 picks the column and i / 2 the row. Texts repeats this
    // arithmetic, so change both together.
    for (size_t i = 0; i < std::size(LEGEND); ++i) {
        const float x = l.left + 0.5f * l.textSize + static_cast<float>(i % 2) * l.width * 0.42f;
        const float y = l.graphBottom - 1.4f * l.textSize * static_cast<float>(i / 2 + 1) + 0.2f * l.textSize;
        rects.push_back({x, y, 0.8f * l.textSize, 0.8f * l.textSize, ColorOf(LEGEND[i])});
    }
    return rects;
}

std::vector<ScreenText> FrameTimeOverlay::Texts(int screenWidth, int screenHeight) const {
    const Layout l = LayoutFor(screenWidth, screenHeight);
    std::vector<ScreenText> texts;
    const int averaged = std::min(_count, AVERAGED);
    float sum = 0, worst = 0;
    // Walks back from the newest frame, i = 0. The average covers only the newest `averaged`
    // frames, the worst the whole history; if every frame was slowed on purpose, the worst stays
    // 0.
    for (int i = 0; i < _count; ++i) {
        const auto index = static_cast<size_t>((_next - 1 - i + HISTORY) % HISTORY);
        if (i < averaged) sum += _frames[index];
        // A frame slowed on purpose is not a fault: the worst is of the others.
        if (Classify(_frames[index], _paced[index]) != Pace::SlowedOnPurpose) worst = std::max(worst, _frames[index]);
    }
    char figures[96];
    // The sum is tested too, as frames of zero length would make the fps a division by zero.
    if (averaged > 0 && sum > 0)
        std::snprintf(figures, sizeof figures, "%.1f ms  %.0f fps  worst %.1f ms", 1000 * sum / averaged,
                      averaged / sum, 1000 * worst);
    else
        std::snprintf(figures, sizeof figures, "no frames yet");
    texts.push_back({figures, l.left + 0.5f * l.textSize, l.graphTop + 0.25f * l.textSize, l.textSize, TEXT});
    const char* marks[] = {"60 fps", "30 fps"};
    for (size_t i = 0; i < 2; ++i) {
        const float mark = i == 0 ? FAST : SLOW;
        texts.push_back({marks[i], l.left + l.width - 4.2f * l.textSize,
                         l.graphBottom + mark / GRAPH_TOP * l.graphHeight + 0.2f * l.textSize, 0.8f * l.textSize,
                         TEXT});
    }
    for (size_t i = 0; i < std::size(LEGEND); ++i) {
        // The square ends at 0.5 + 0.8 = 1.3 text sizes, so the word starts 0.3 after it.
        const float x = l.left + 1.6f * l.textSize + static_cast<float>(i % 2) * l.width * 0.42f;
        const float y = l.graphBottom - 1.4f * l.textSize * static_cast<float>(i / 2 + 1);
        texts.push_back({LEGEND_WORDS[i], x, y, 0.8f * l.textSize, TEXT});
    }
    return texts;
}

}  // namespace Orvane::Platform
