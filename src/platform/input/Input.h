#pragma once

#include "platform/input/KeyCode.h"
#include "platform/input/PointerInput.h"

namespace Orvane::Platform {

// The active scene's input, for game code that reads keys the way a frame-driven engine offers them, and for the
// window backend and tests that feed it. Queued input is read at the input step of the next frame; with no active
// scene it is dropped and every key reads as up.
class Input {
public:
    static void QueuePointer(PointerPhase phase, Vector2 position,
                             int64_t pointerId = PointerInput::MOUSE_POINTER_ID);
    static void QueueKey(KeyCode key, bool down);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
};

}  // namespace Orvane::Platform
