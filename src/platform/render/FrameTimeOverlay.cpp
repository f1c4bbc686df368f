#include "platform/render/FrameTimeOverlay.h"

#include <algorithm>

namespace Orvane::Platform {

namespace {
constexpr float FAST = 1.0f / 60.0f;
constexpr float SLOW = 1.0f / 30.0f;
constexpr float GRAPH_TOP = 1.5f * SLOW;  // frames longer than this reach the top of the graph
}  // namespace

void FrameTimeOverlay::Record(float seconds) {
    _frames[static_cast<size_t>(_next)] = seconds;
    _next = (_next + 1) % HISTORY;
    _count = std::min(_count + 1, HISTORY);
}

std::vector<ScreenRect> FrameTimeOverlay::Rects(int screenWidth, int screenHeight) const {
    const float unit = static_cast<float>(std::max(screenHeight, 1)) / 1000.0f;
    const float left = 10.0f * unit;
    // Narrow screens get narrower bars rather than a graph that runs off the edge.
    const float barWidth = std::max(
        1.0f, std::min(2.0f * unit, (static_cast<float>(screenWidth) - 2.0f * left) / static_cast<float>(HISTORY)));
    const float graphHeight = 120.0f * unit;
    const float top = static_cast<float>(screenHeight) - 10.0f * unit;
    const float bottom = top - graphHeight;
    const float width = barWidth * HISTORY;
    std::vector<ScreenRect> rects;
    rects.reserve(HISTORY + 3);
    rects.push_back({left, bottom, width, graphHeight, {0, 0, 0, 0.55f}});
    for (int i = 0; i < _count; ++i) {
        // Oldest on the left.
        const int index = (_next - _count + i + HISTORY) % HISTORY;
        const float seconds = _frames[static_cast<size_t>(index)];
        const Color color = seconds <= FAST * 1.05f ? Color{0.3f, 0.9f, 0.3f, 0.9f}
                            : seconds <= SLOW * 1.05f ? Color{0.95f, 0.85f, 0.2f, 0.9f}
                                                      : Color{0.95f, 0.25f, 0.2f, 0.9f};
        const float height = std::min(seconds / GRAPH_TOP, 1.0f) * graphHeight;
        rects.push_back({left + barWidth * static_cast<float>(i), bottom, barWidth * 0.8f, height, color});
    }
    const float line = std::max(1.0f, unit);
    for (float mark : {FAST, SLOW})
        rects.push_back({left, bottom + mark / GRAPH_TOP * graphHeight, width, line, {1, 1, 1, 0.6f}});
    return rects;
}

}  // namespace Orvane::Platform
