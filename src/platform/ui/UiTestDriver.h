#pragma once

#include "platform/math/Vector2.h"

namespace Orvane::Platform {

class RectTransform;
class Scene;

// Presses the user interface the way a person does, through the same dispatch as real pointers (the scene's
// InputSystem, so what the interface does not take reaches the gestures), but at once rather than at the next frame.
// Tests and the player bot use it.
class UiTestDriver {
public:
    // The element's centre on screen, with the scene's layout brought up to date first.
    static Vector2 CenterOf(const RectTransform& rect);
    // Down and up at the point.
    static void Tap(Scene& scene, Vector2 point);
    // A tap at the element's centre; false (and nothing pressed) when something else lies on top of it there.
    static bool Tap(const RectTransform& rect);
    // Down at `from`, `steps` moves along the straight line to `to`, up at `to`.
    static void Drag(Scene& scene, Vector2 from, Vector2 to, int steps = 4);
};

}  // namespace Orvane::Platform
