/*
 * Translates SDL events into the pointer and key calls of Input. The event type picks the kind of
 * input, filters drop what should not count, and positions pass through the caller's mapping
 * before they are queued. Nothing is acted on here; queuing is the last step of each path.
 */
#include "platform/input/SdlInput.h"

#include <SDL2/SDL.h>

#include "platform/input/Input.h"
#include "platform/render/Screen.h"

namespace Orvane::Platform {

namespace {
// Letters and digits map by their distance from the first one, so KeyCode must keep each run
// consecutive: SDLK_c is 2 past SDLK_a and gives A + 2, which is C.
KeyCode KeyOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    switch (key) {
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        default: return KeyCode::None;
    }
}

// Fingers come in coordinates normalized to their window.
Vector2 FingerPoint(const SDL_TouchFingerEvent& finger, const WindowToScreen& toScreen) {
    // The screen size serves when the event's window can't be found.
    int width = Screen::width(), height = Screen::height();
    if (SDL_Window* window = SDL_GetWindowFromID(finger.windowID)) SDL_GetWindowSize(window, &width, &height);
    // In a window 800 wide, a finger at x 0.5 is at 400.
    return toScreen(static_cast<int>(finger.x * static_cast<float>(width)),
                    static_cast<int>(finger.y * static_cast<float>(height)));
}
}  // namespace

void FeedSdlEvent(const SDL_Event& event, const WindowToScreen& toScreen) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL marks mouse events made from touches with this id; letting them through would
            // count one touch twice, as mouse and as finger.
            if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) return;
            Input::QueuePointer(event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                                toScreen(event.button.x, event.button.y));
            return;
        case SDL_MOUSEMOTION:
            // Motion counts only while the left button is held, so hovering queues no moves.
            if ((event.motion.state & SDL_BUTTON_LMASK) == 0 || event.motion.which == SDL_TOUCH_MOUSEID) return;
            Input::QueuePointer(PointerPhase::Move, toScreen(event.motion.x, event.motion.y));
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // The reverse case: a touch made from the mouse already arrives as mouse events.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
            const PointerPhase phase = event.type == SDL_FINGERDOWN ? PointerPhase::Down
                                       : event.type == SDL_FINGERUP ? PointerPhase::Up
                                                                    : PointerPhase::Move;
            Input::QueuePointer(phase, FingerPoint(event.tfinger, toScreen), event.tfinger.fingerId);
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const KeyCode key = KeyOf(event.key.keysym.sym);
            // Dropping repeats keeps a held key to a single press.
            if (key == KeyCode::None || event.key.repeat != 0) return;
            Input::QueueKey(key, event.type == SDL_KEYDOWN);
            return;
        }
        default: return;
    }
}

void FeedSdlEvent(const SDL_Event& event) {
    // With a height of 600, window y 100 becomes 500.
    FeedSdlEvent(event, [](int x, int y) {
        return Vector2{static_cast<float>(x), static_cast<float>(Screen::height() - y)};
    });
}

}  // namespace Orvane::Platform
