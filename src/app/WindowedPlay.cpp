/*
 * Runs a windowed game one loop turn at a time. RunFrame pumps the window's events, whose handlers
 * feed input, note activity and set flags, and then either steps and presents a frame or holds
 * still. WaitForNextFrame comes after it and picks a rate from the game's state and the time since
 * the last activity. Both paths of RunFrame move the previous counter value on, so the next delta
 * starts from the right moment. The handlers point back at this object, which is why its
 * destructor clears them.
 */
#include "app/WindowedPlay.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "core/Game.h"
#include "platform/base/Log.h"
#include "platform/input/SdlInput.h"
#include "platform/render/PngFile.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Window.h"
#include "platform/render/gl/GlBackend.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/ui/ScreenTextMesh.h"

namespace Orvane::App {

using namespace Platform;

namespace {
// Asks display 0 only. The result is 0 when the query fails, and SDL also reports 0 for a rate it
// does not know.
int DisplayRate() {
    SDL_DisplayMode mode{};
    return SDL_GetCurrentDisplayMode(0, &mode) == 0 ? mode.refresh_rate : 0;
}

// Takes two performance counter readings, the earlier one first: the subtraction is unsigned, so
// swapped arguments would wrap round to a huge value.
double Seconds(uint64_t from, uint64_t to) {
    return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// What a person does: pointer, touch, wheel and key events, and the window being moved, resized or uncovered.
bool IsInput(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_WINDOWEVENT:
            return true;
        default:
            return false;
    }
}

// Local time down to the millisecond, so two screenshots within the same second still get
// different names. tm_year counts from 1900 and tm_mon from 0, hence the two additions.
std::filesystem::path TimestampedName(const std::filesystem::path& directory) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char name[64];
    std::snprintf(name, sizeof name, "screenshot-%04d%02d%02d-%02d%02d%02d-%03d.png", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(millis));
    return directory / name;
}
}  // namespace

WindowedPlay::WindowedPlay(Scene& scene, Window& window, GlBackend& backend, std::filesystem::path screenshotDirectory)
    : _scene(scene),
      _window(window),
      _backend(backend),
      _screenshotDirectory(std::move(screenshotDirectory)),
      _pacer(DisplayRate()) {
    _window.AddEventHandler([this](const SDL_Event& event) {
        // Key repeats are skipped, or holding F3 would flip the overlay on and off.
        if (event.type != SDL_KEYDOWN || event.key.repeat != 0) return;
        if (event.key.keysym.sym == SDLK_F3) _showOverlay = !_showOverlay;
        // Only a request: the picture is taken in Frame, once the scene has been stepped and there
        // is a new image to read.
        if (event.key.keysym.sym == SDLK_F12) _screenshotWanted = true;
    });
    const WindowToScreen toScreen = [this](int x, int y) { return _window.ToScreenPoint(x, y); };
    _window.AddEventHandler([this, toScreen](const SDL_Event& event) {
        // Noted before the event is passed on, so the next WaitForNextFrame already sees fresh
        // activity and leaves the idle rate.
        if (IsInput(event)) NoteActivity();
        FeedSdlEvent(event, toScreen);
    });
    _window.SetFocusHandler([this](bool focused) { _scene.SendApplicationPause(!focused); });
    // The backend keeps its own screen size and view rectangle, so each resize has to hand it the
    // new ones.
    _window.SetResizeHandler([this] {
        const Window::ViewRect& view = _window.view();
        _backend.SetScreen(_window.drawableWidth(), _window.drawableHeight(), view.x, view.y, view.width, view.height);
    });
    // The clock starts here, so the first delta does not include whatever ran before construction.
    _previous = SDL_GetPerformanceCounter();
    _lastActivity = _previous;
}

WindowedPlay::~WindowedPlay() { _window.ClearHandlers(); }

bool WindowedPlay::LowRateWanted() {
    const Game* game = NQBehaviour::GAME.Get();
    return game == nullptr || game->state() != Game::States::Playing || Time::timeScale() == 0;
}

bool WindowedPlay::RunFrame() {
    // Events go first, so the close and focus tests below use the window's latest state and the
    // frame sees the newest input.
    _window.PumpEvents();
    if (_window.quitRequested()) return false;
    if (_window.focused()) Frame();
    else HoldStill();
    return true;
}

// With the low rate wanted, 1.5 seconds since the last activity gives LOW_RATE (20), while exactly
// 2 seconds already gives IDLE_RATE (8). The display's rate is passed through as it is, including
// a 0 from DisplayRate.
int WindowedPlay::FrameRate(bool lowRateWanted, double secondsSinceActivity, int displayRate) {
    if (!lowRateWanted) return displayRate;
    return secondsSinceActivity < IDLE_AFTER_SECONDS ? LOW_RATE : IDLE_RATE;
}

double WindowedPlay::SecondsSinceActivity() const { return Seconds(_lastActivity, SDL_GetPerformanceCounter()); }

void WindowedPlay::NoteActivity() { _lastActivity = SDL_GetPerformanceCounter(); }

void WindowedPlay::WaitForNextFrame() {
    // Without the focus, RunFrame has already slept on the events.
    if (!_window.focused()) return;
    // Worked out anew for each wait and kept, because Frame compares it with the display's rate
    // when it records the frame time.
    _pacedRate = FrameRate(LowRateWanted(), SecondsSinceActivity(), _pacer.displayRate());
    _pacer.Wait(_pacedRate, [this](int milliseconds) { return _window.WaitEvents(milliseconds); });
}

// The scene is not stepped here. The wait keeps an unfocused game from spinning, and moving
// _previous on at the end keeps ten seconds away from becoming a ten-second delta in the first
// Frame afterwards.
void WindowedPlay::HoldStill() {
    _window.WaitEvents(PAUSED_WAIT_MS);
    if (_window.needsRedraw()) {
        _scene.System<RenderSystem>().Render();
        _window.Present();
    }
    // The time away is not game time.
    _previous = SDL_GetPerformanceCounter();
}

void WindowedPlay::Frame() {
    const uint64_t start = SDL_GetPerformanceCounter();
    // Measured from start to start, so it includes the previous turn's wait as well as its work.
    const auto delta = static_cast<float>(Seconds(_previous, start));
    _previous = start;
    _scene.Step(delta);
    // A new screen (a game that ended, a menu that opened) animates in: that counts as something happening.
    const Game* game = NQBehaviour::GAME.Get();
    // -1 stands for no game and is also the initial _lastState, so a first frame without a game
    // does not count as a change.
    const int state = game != nullptr ? static_cast<int>(game->state()) : -1;
    if (state != _lastState) {
        _lastState = state;
        NoteActivity();
    }
    // A frame the loop slowed on purpose says so, rather than reading as a slow one.
    _overlay.Record(delta, _pacedRate > 0 && _pacedRate < _pacer.displayRate() ? 1.0f / static_cast<float>(_pacedRate)
                                                                              : 0.0f);
    // Read back before the overlay is drawn and before Present, so the picture shows the game
    // without the frame times. The request is dropped even if saving fails, so a failure is not
    // repeated on every frame.
    if (_screenshotWanted) {
        SaveScreen(_backend, TimestampedName(_screenshotDirectory));
        _screenshotWanted = false;
    }
    if (_showOverlay) DrawOverlay();
    _window.Present();
    // Counts everything from the start of the frame through Present, but not the sleep in
    // WaitForNextFrame.
    _workSeconds += Seconds(start, SDL_GetPerformanceCounter());
    ++_frames;
}

void WindowedPlay::DrawOverlay() {
    const int width = _window.view().width, height = _window.view().height;
    // The rectangles are drawn first so that the text lands on top of them.
    _backend.DrawScreenRects(_overlay.Rects(width, height));
    _overlayText.Clear();
    for (const ScreenText& text : _overlay.Texts(width, height)) ScreenTextMesh::Append(_overlayText, text);
    _backend.RenderUi(_overlayText);
}

bool WindowedPlay::SaveScreen(GlBackend& backend, const std::filesystem::path& path) {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    std::string error;
    if (!backend.ReadScreen(width, height, rgba)) error = "cannot read the frame back";
    // A screenshot is opaque whatever alpha the frame left behind.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    // A failed read leaves error set, which skips the write. Otherwise Write gets the same string,
    // so the log line below serves both failures.
    if (error.empty() && PngFile::Write(path, width, height, rgba, error)) {
        Log::Info("window", "screenshot saved to " + path.string());
        return true;
    }
    Log::Error("window", "screenshot not saved: " + error);
    return false;
}

}  // namespace Orvane::App
