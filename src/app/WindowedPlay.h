#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/render/FramePacer.h"
#include "platform/render/FrameTimeOverlay.h"
#include "platform/ui/UiDrawList.h"

namespace Orvane::Platform {
class GlBackend;
class Scene;
class Window;
}  // namespace Orvane::Platform

namespace Orvane::App {

// The game played in its window, one turn of the loop at a time: events, then a frame stepped with the real time that
// passed and drawn, then a wait for the next frame. F3 shows the frame times, F12 saves a screenshot into the data
// directory. While the window has no focus the game holds still (the scene has been told it is paused).
class WindowedPlay {
public:
    // Frames per second while nothing needs the display's rate: menus (home, win, lose) and a stopped clock (a
    // full-screen advertisement). Their tweens still read as motion at 20, while a software renderer spends a third of
    // what the display's rate costs; input wakes a frame at once, so a click is not made to wait for the next tick.
    static constexpr int LOW_RATE = 20;
    // After this long at the low rate with no input and no change of screen, nothing is moving but idle loops: the
    // game waits at the idle rate until the next touch, key or state change.
    static constexpr double IDLE_AFTER_SECONDS = 2;
    static constexpr int IDLE_RATE = 8;
    // How often a game without the focus looks at its events.
    static constexpr int PAUSED_WAIT_MS = 100;

    WindowedPlay(Platform::Scene& scene, Platform::Window& window, Platform::GlBackend& backend,
                 std::filesystem::path screenshotDirectory);
    // Takes its handlers back from the window.
    ~WindowedPlay();
    WindowedPlay(const WindowedPlay&) = delete;
    WindowedPlay& operator=(const WindowedPlay&) = delete;

    // Handles the pending events, then steps and draws a frame, or, without the focus, waits for events and only
    // redraws what was uncovered. False once the window has been asked to close.
    bool RunFrame();
    // Waits out the rest of the frame at the display's rate or the low rate (LowRateWanted), handling events as they
    // come.
    void WaitForNextFrame();
    // True unless a game is being played with its clock running.
    static bool LowRateWanted();
    // The frames per second to wait for: the display's rate while playing, else the low rate, or the idle rate once
    // nothing has happened for IDLE_AFTER_SECONDS.
    static int FrameRate(bool lowRateWanted, double secondsSinceActivity, int displayRate);
    // Since the last input event or change of the game's state.
    double SecondsSinceActivity() const;
    // Writes the frame on screen as a PNG; false, logged, when it cannot.
    static bool SaveScreen(Platform::GlBackend& backend, const std::filesystem::path& path);

    int64_t frames() const { return _frames; }
    // The frame times F3 shows.
    const Platform::FrameTimeOverlay& overlay() const { return _overlay; }
    // Stepping, drawing and presenting, averaged over the frames so far.
    double averageWorkSeconds() const { return _frames > 0 ? _workSeconds / static_cast<double>(_frames) : 0; }

private:
    void HoldStill();
    void Frame();
    void DrawOverlay();
    void NoteActivity();

    Platform::Scene& _scene;
    Platform::Window& _window;
    Platform::GlBackend& _backend;
    std::filesystem::path _screenshotDirectory;
    Platform::FramePacer _pacer;
    Platform::FrameTimeOverlay _overlay;
    Platform::UiDrawList _overlayText;  // kept between frames so that its buffers are reused
    bool _showOverlay = false;
    int _pacedRate = 0;  // the rate the last wait was for
    bool _screenshotWanted = false;
    uint64_t _previous = 0;
    uint64_t _lastActivity = 0;
    int _lastState = -1;
    double _workSeconds = 0;
    int64_t _frames = 0;
};

}  // namespace Orvane::App
