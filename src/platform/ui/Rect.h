#pragma once

#include <algorithm>

#include "platform/math/Vector2.h"

namespace Orvane::Platform {

// An axis-aligned rectangle: its lower left corner and its size, y growing upward.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
    static Rect MinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Edges included.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= x && point.x <= xMax() && point.y >= y && point.y <= yMax();
    }
    // The part both cover; empty (zero size) when they do not meet.
    static Rect Intersection(const Rect& a, const Rect& b) {
        const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
        const float right = std::min(a.xMax(), b.xMax()), top = std::min(a.yMax(), b.yMax());
        return {left, bottom, std::max(right - left, 0.0f), std::max(top - bottom, 0.0f)};
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace Orvane::Platform
