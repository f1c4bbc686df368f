/*
 * Opens an SDL window with an OpenGL context, keeps it in portrait shape and passes its events on.
 * PumpEvents and WaitEvents send each event through Handle, which updates the quit, focus and
 * redraw flags before calling the registered handlers. Size changes lead to UpdateView, which
 * centres a portrait view in the drawable area and gives its size to Screen. Once XErrorGuard
 * reports the window lost, Present and the destructor leave it alone.
 */
#include "platform/render/Window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/base/Log.h"
#include "platform/render/Screen.h"
#include "platform/render/XErrorGuard.h"

namespace Orvane::Platform {

namespace {
constexpr float PORTRAIT_ASPECT = static_cast<float>(Screen::REFERENCE_WIDTH) / Screen::REFERENCE_HEIGHT;
constexpr float DISPLAY_SHARE = 0.9f;

// The window's size: the one asked for, shrunk to fit the display, or 90 % of the display's height, portrait.
void FitToDisplay(int& width, int& height) {
    SDL_Rect usable{0, 0, 0, 0};
    // Implausibly small bounds count as unknown. A missing size then becomes half the reference
    // height, 624 by 1344.
    const bool known = SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h >= 200 && usable.w >= 100;
    if (width <= 0 || height <= 0) {
        height = known ? static_cast<int>(static_cast<float>(usable.h) * DISPLAY_SHARE) : Screen::REFERENCE_HEIGHT / 2;
        width = static_cast<int>(std::lround(static_cast<float>(height) * PORTRAIT_ASPECT));
    }
    if (!known) return;
    // One factor for both sides keeps the shape, and the limit of 1 means a window is never
    // enlarged.
    const float shrink = std::min({1.0f, static_cast<float>(usable.w) / static_cast<float>(width),
                                   static_cast<float>(usable.h) / static_cast<float>(height)});
    width = std::max(1, static_cast<int>(static_cast<float>(width) * shrink));
    height = std::max(1, static_cast<int>(static_cast<float>(height) * shrink));
}
}  // namespace

// A variable that is set but empty counts as no display.
bool Window::HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

std::unique_ptr<Window> Window::Open(const Settings& settings, std::string& error) {
    // The hint has to be given before the video system starts. A driver chosen through the
    // environment is left alone.
    if (!HasDisplay() && std::getenv("SDL_VIDEODRIVER") == nullptr)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        return nullptr;
    }
    // Created only once the video system is up, because the destructor shuts that down. From here
    // on an early return cleans up whatever was made so far.
    std::unique_ptr<Window> window(new Window());
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    int width = settings.width, height = settings.height;
    FitToDisplay(width, height);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window->_window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                       height, flags);
    if (window->_window == nullptr) {
        error = std::string("cannot open a window with OpenGL: ") + SDL_GetError();
        return nullptr;
    }
    window->_context = SDL_GL_CreateContext(window->_window);
    if (window->_context == nullptr) {
        error = std::string("this computer offers no OpenGL 3.3 core context (") + SDL_GetError() +
                "); update the graphics driver";
        return nullptr;
    }
    // Adaptive vertical sync where the driver has it, plain where not; with neither the game caps its rate itself.
    const bool vsync = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
    window->_fullscreen = settings.fullscreen;
    // KeepPortrait measures the first drag against this size and divides by it, so it must be
    // positive.
    window->_windowedWidth = width;
    window->_windowedHeight = height;
    window->UpdateView();
    XErrorGuard::Install();
    // Needs the current context made above; the strings can still be null, hence the fallbacks in
    // the log line.
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    Log::Info("window", "opened " + std::to_string(width) + "x" + std::to_string(height) + " on " +
                            SDL_GetCurrentVideoDriver() + ", OpenGL " + (version != nullptr ? version : "?") + ", " +
                            (renderer != nullptr ? renderer : "?") + (vsync ? ", vertical sync" : ", no vertical sync"));
    return window;
}

// SDL can show this box without a window, even before its video system has started, so it also
// serves when Open fails.
void Window::ReportFatal(const std::string& message) {
    Log::Error("window", message);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Orvane Dice Arena", message.c_str(), nullptr);
}

Window::~Window() {
    // Tearing down a window the X server no longer has only raises more errors, after SDL has put Xlib's own handler
    // back, which ends the program; the process is quitting anyway, and its connection goes with it.
    if (XErrorGuard::WindowLost()) return;
    // The context goes before its window and the video system last. Either pointer may be null
    // when Open gave up midway.
    if (_context != nullptr) SDL_GL_DeleteContext(_context);
    if (_window != nullptr) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Handle(event);
    // Destroyed from outside: nothing more can be drawn, but the game can still quit as when it is closed.
    if (XErrorGuard::WindowLost()) _quitRequested = true;
}

// Sleeps until an event arrives or the time is up, then drains the queue. PumpEvents also runs
// after a timeout, so a lost window is still noticed; the result speaks only for the wait itself.
bool Window::WaitEvents(int milliseconds) {
    SDL_Event event;
    const bool arrived = SDL_WaitEventTimeout(&event, milliseconds) != 0;
    if (arrived) Handle(event);
    PumpEvents();
    return arrived;
}

void Window::ClearHandlers() {
    _eventHandlers.clear();
    _resizeHandler = nullptr;
    _focusHandler = nullptr;
}

uint32_t Window::id() const { return SDL_GetWindowID(_window); }

void Window::Present() {
    // Returning early also leaves _needsRedraw set, as nothing was shown.
    if (XErrorGuard::WindowLost()) return;
    SDL_GL_SwapWindow(_window);
    _needsRedraw = false;
}

void Window::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) _quitRequested = true;
    // Events of other windows skip this block but still reach the handlers below.
    if (event.type == SDL_WINDOWEVENT && event.window.windowID == SDL_GetWindowID(_window)) {
        switch (event.window.event) {
            case SDL_WINDOWEVENT_CLOSE: _quitRequested = true; break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_FOCUS_LOST: {
                const bool focused = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                // Repeated reports of the same state do not reach the focus handler.
                if (focused != _focused) {
                    _focused = focused;
                    if (_focusHandler) _focusHandler(focused);
                }
                break;
            }
            // SDL sends RESIZED only for changes from outside, and SIZE_CHANGED for those made by
            // the program too. Correcting the shape only here keeps SDL_SetWindowSize from setting
            // off another correction.
            case SDL_WINDOWEVENT_RESIZED: KeepPortrait(event.window.data1, event.window.data2); break;
            case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateView(); break;
            case SDL_WINDOWEVENT_EXPOSED: _needsRedraw = true; break;
            default: break;
        }
    }
    // Handlers run after the window's own state is updated. They must not add or clear handlers,
    // since the list is being walked.
    for (const auto& handler : _eventHandlers) handler(event);
}

void Window::KeepPortrait(int width, int height) {
    const Uint32 flags = SDL_GetWindowFlags(_window);
    // A fullscreen or maximised window keeps its shape; UpdateView fits the portrait view inside
    // it.
    if ((flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) != 0 || width <= 0 || height <= 0) return;
    // The side the player dragged more decides; the other follows.
    const float widthChange = std::fabs(static_cast<float>(width - _windowedWidth)) / static_cast<float>(_windowedWidth);
    const float heightChange =
        std::fabs(static_cast<float>(height - _windowedHeight)) / static_cast<float>(_windowedHeight);
    int keptWidth = width, keptHeight = height;
    // Dragging 400 by 862 to 500 by 870 changes the width by 25 % and the height by about 1 %, so
    // the width decides and the height becomes 1077.
    if (widthChange > heightChange) keptHeight = static_cast<int>(std::lround(static_cast<float>(width) / PORTRAIT_ASPECT));
    else keptWidth = static_cast<int>(std::lround(static_cast<float>(height) * PORTRAIT_ASPECT));
    // The kept shape must still fit the display: a wide drag would otherwise make the window taller than the screen.
    FitToDisplay(keptWidth, keptHeight);
    // A difference of one pixel is left as rounding, so the window is not resized over and over.
    if (std::abs(keptWidth - width) > 1 || std::abs(keptHeight - height) > 1) SDL_SetWindowSize(_window, keptWidth, keptHeight);
    KeepOnDisplay(keptWidth, keptHeight);
    // The next drag is measured from the corrected size.
    _windowedWidth = keptWidth;
    _windowedHeight = keptHeight;
    UpdateView();
}

void Window::KeepOnDisplay(int width, int height) {
    SDL_Rect usable{0, 0, 0, 0};
    const int display = SDL_GetWindowDisplayIndex(_window);
    if (SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    int x = 0, y = 0;
    SDL_GetWindowPosition(_window, &x, &y);
    // On an area 1920 wide starting at 0, a window 600 wide at x 1500 moves to 1320. The outer max
    // wins when the window is larger than the area, keeping its left and top edges in view.
    const int keptX = std::max(usable.x, std::min(x, usable.x + usable.w - width));
    const int keptY = std::max(usable.y, std::min(y, usable.y + usable.h - height));
    if (keptX != x || keptY != y) SDL_SetWindowPosition(_window, keptX, keptY);
}

void Window::UpdateView() {
    // The drawable size is in pixels and can exceed the window size on high-density displays.
    SDL_GL_GetDrawableSize(_window, &_drawableWidth, &_drawableHeight);
    _drawableWidth = std::max(_drawableWidth, 1);
    _drawableHeight = std::max(_drawableHeight, 1);
    ViewRect view{0, 0, _drawableWidth, _drawableHeight};
    const float aspect = static_cast<float>(_drawableWidth) / static_cast<float>(_drawableHeight);
    // A drawable of 1000 by 1000 is too wide, so the view becomes 464 by 1000 with bars of 268 at
    // each side.
    if (aspect > PORTRAIT_ASPECT) {
        view.width = static_cast<int>(std::lround(static_cast<float>(_drawableHeight) * PORTRAIT_ASPECT));
    } else {
        view.height = static_cast<int>(std::lround(static_cast<float>(_drawableWidth) / PORTRAIT_ASPECT));
    }
    // A bar of a pixel or two is rounding, not a different shape.
    if (_drawableWidth - view.width <= 2) view.width = _drawableWidth;
    if (_drawableHeight - view.height <= 2) view.height = _drawableHeight;
    view.x = (_drawableWidth - view.width) / 2;
    view.y = (_drawableHeight - view.height) / 2;
    const bool changed = view.x != _view.x || view.y != _view.y || view.width != _view.width ||
                         view.height != _view.height;
    _view = view;
    _needsRedraw = true;
    // _view and Screen are updated before the resize handler runs, so it sees the new size.
    Screen::SetSize(view.width, view.height);
    if (changed && _resizeHandler) _resizeHandler();
}

// Turns window units from the top left into view pixels from the bottom left. With a 500 by 500
// window, a 1000 by 1000 drawable and a view starting at x 268, the point (250, 100) becomes (232,
// 800). Points over the bars fall outside the view's range and are not clamped.
Vector2 Window::ToScreenPoint(int windowX, int windowY) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(_window, &width, &height);
    const float scaleX = static_cast<float>(_drawableWidth) / static_cast<float>(std::max(width, 1));
    const float scaleY = static_cast<float>(_drawableHeight) / static_cast<float>(std::max(height, 1));
    return {static_cast<float>(windowX) * scaleX - static_cast<float>(_view.x),
            static_cast<float>(_drawableHeight) - static_cast<float>(windowY) * scaleY - static_cast<float>(_view.y)};
}

}  // namespace Orvane::Platform
