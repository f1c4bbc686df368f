#pragma once

#include <cstdint>

#include "platform/math/Vector2.h"

namespace Orvane::Platform {

// Where text or a block of children sits in its rectangle.
enum class TextAnchor : uint8_t {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// The anchor as fractions of the free space to put before the content: x from the left (0, 0.5, 1), y from the top.
inline Vector2 AlignmentFactors(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

}  // namespace Orvane::Platform
