#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Vector2.h"

union SDL_Event;
struct SDL_Window;

namespace Orvane::Platform {

// The game's window: SDL2 with an OpenGL 3.3 core context, portrait like a phone. Resizing keeps the portrait
// shape and the window on the display; whatever the window's shape (fullscreen on a wide monitor), the game draws in
// the largest rectangle of the reference aspect, centred, with black bars beside it. High-DPI aware: the game's screen size is in drawable pixels.
class Window {
public:
    struct Settings {
        int width = 0;  // window size in screen coordinates; 0: 90 % of the display's height, portrait
        int height = 0;
        bool fullscreen = false;
        bool hidden = false;  // screenshots and tests
        std::string title = "Orvane Dice Arena";
    };
    struct ViewRect {
        int x = 0, y = 0, width = 1, height = 1;  // drawable pixels, origin at the bottom left
    };

    // None, with a message fit for the player in `error`, when no window or no OpenGL 3.3 core context can be had.
    // With no display to show windows on, SDL's offscreen driver is used.
    static std::unique_ptr<Window> Open(const Settings& settings, std::string& error);
    // Shows `message` in a dialog where a desktop can show one, and logs it.
    static void ReportFatal(const std::string& message);
    // True when an X11 or Wayland display is set; without one, windows open on SDL's offscreen driver.
    static bool HasDisplay();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Handles the pending events (close, resize, focus, the window's keys) and passes each one to the event handler.
    void PumpEvents();
    // Like PumpEvents, waiting up to `milliseconds` for the first event (a paused game sleeps here). True when an
    // event came.
    bool WaitEvents(int milliseconds);
    void Present();

    bool quitRequested() const { return _quitRequested; }
    bool focused() const { return _focused; }
    // Set when the window needs drawing again though nothing moved (uncovered, resized); cleared by Present.
    bool needsRedraw() const { return _needsRedraw; }
    bool fullscreen() const { return _fullscreen; }
    // The last windowed size in screen coordinates (what is worth remembering between runs).
    int windowedWidth() const { return _windowedWidth; }
    int windowedHeight() const { return _windowedHeight; }
    int drawableWidth() const { return _drawableWidth; }
    int drawableHeight() const { return _drawableHeight; }
    const ViewRect& view() const { return _view; }
    // A point in window coordinates (as mouse events give them, y down) in the game's screen pixels (y up).
    Vector2 ToScreenPoint(int windowX, int windowY) const;

    // Every SDL event goes to each handler, in the order they were added, after the window has looked at it: the
    // window's keys and, later, the input layer plug in here.
    void AddEventHandler(std::function<void(const SDL_Event&)> handler) { _eventHandlers.push_back(std::move(handler)); }
    // Called when the view rectangle changes size or place.
    void SetResizeHandler(std::function<void()> handler) { _resizeHandler = std::move(handler); }
    // Called when the window gains (true) or loses (false) the focus.
    void SetFocusHandler(std::function<void(bool)> handler) { _focusHandler = std::move(handler); }
    // Forgets every handler set above (their owner is going away).
    void ClearHandlers();
    // SDL's id of the window, as its window events carry it.
    uint32_t id() const;

private:
    Window() = default;
    void Handle(const SDL_Event& event);
    void KeepPortrait(int width, int height);
    // Moves the window back inside the display's usable area when a resize left part of it outside.
    void KeepOnDisplay(int width, int height);
    void UpdateView();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _quitRequested = false;
    bool _focused = true;
    bool _needsRedraw = true;
    bool _fullscreen = false;
    int _windowedWidth = 0, _windowedHeight = 0;
    int _drawableWidth = 1, _drawableHeight = 1;
    ViewRect _view;
    std::vector<std::function<void(const SDL_Event&)>> _eventHandlers;
    std::function<void()> _resizeHandler;
    std::function<void(bool)> _focusHandler;
};

}  // namespace Orvane::Platform
