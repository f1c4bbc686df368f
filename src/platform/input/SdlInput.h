#pragma once

#include <functional>

#include "platform/math/Vector2.h"

union SDL_Event;

namespace Orvane::Platform {

// Maps a point in window coordinates (SDL's, y growing downward) to the game's screen pixels (y growing upward).
using WindowToScreen = std::function<Vector2(int windowX, int windowY)>;

// Queues the input an SDL event carries into the active scene: the left mouse button and fingers as pointers (a
// finger's id is its SDL finger id; the mouse events SDL makes up from touches are skipped), keys without their
// auto-repeats. Other events are ignored.
void FeedSdlEvent(const SDL_Event& event, const WindowToScreen& toScreen);
// The same for a window whose coordinates are the screen's pixels: only y is flipped, with Screen::height().
void FeedSdlEvent(const SDL_Event& event);

}  // namespace Orvane::Platform
