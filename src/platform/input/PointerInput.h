#pragma once

#include <cstdint>

#include "platform/math/Vector2.h"

namespace Orvane::Platform {

enum class PointerPhase : uint8_t { Down, Move, Up };

// One contact of a mouse button or finger, in screen pixels with y growing upward.
struct PointerInput {
    static constexpr int64_t MOUSE_POINTER_ID = -1;

    PointerPhase phase = PointerPhase::Down;
    Vector2 position;
    int64_t pointerId = MOUSE_POINTER_ID;  // fingers use their own ids
};

}  // namespace Orvane::Platform
