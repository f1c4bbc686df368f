#include "app/WindowedRun.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>

#include "content/MainScene.h"
#include "platform/base/Log.h"
#include "platform/input/SdlInput.h"
#include "platform/prefs/DataDirectory.h"
#include "platform/prefs/Preferences.h"
#include "platform/render/FramePacer.h"
#include "platform/render/FrameTimeOverlay.h"
#include "platform/render/PngFile.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"
#include "platform/render/gl/GlBackend.h"
#include "platform/scene/Scene.h"

namespace Orvane::App {

using namespace Platform;

namespace {
constexpr float SCREENSHOT_FRAME = 1.0f / 60.0f;
constexpr int SCREENSHOT_FRAMES = 30;
constexpr const char* WIDTH_KEY = "window.width";
constexpr const char* HEIGHT_KEY = "window.height";
constexpr const char* FULLSCREEN_KEY = "window.fullscreen";
// While the window has no focus the game holds still and only wakes this often to look at events.
constexpr int PAUSED_WAIT_MS = 100;

bool SaveScreen(GlBackend& backend, const std::filesystem::path& path) {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    std::string error;
    if (!backend.ReadScreen(width, height, rgba)) error = "cannot read the frame back";
    // A screenshot is opaque whatever alpha the frame left behind.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    if (error.empty() && PngFile::Write(path, width, height, rgba, error)) {
        Log::Info("window", "screenshot saved to " + path.string());
        return true;
    }
    Log::Error("window", "screenshot not saved: " + error);
    return false;
}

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

Window::Settings WindowSettings(const Options& options) {
    Preferences& prefs = Preferences::Shared();
    Window::Settings settings;
    settings.width = options.width > 0 ? options.width : prefs.GetInt(WIDTH_KEY, 0);
    settings.height = options.height > 0 ? options.height : prefs.GetInt(HEIGHT_KEY, 0);
    settings.fullscreen = options.fullscreen || (!options.windowed && prefs.GetInt(FULLSCREEN_KEY, 0) == 1);
    return settings;
}

void RememberWindow(const Window& window) {
    Preferences& prefs = Preferences::Shared();
    prefs.SetInt(WIDTH_KEY, window.windowedWidth());
    prefs.SetInt(HEIGHT_KEY, window.windowedHeight());
    prefs.SetInt(FULLSCREEN_KEY, window.fullscreen() ? 1 : 0);
}

int TakeScreenshot(Scene& scene, GlBackend& backend, const Options& options) {
    const int frames = options.framesGiven ? options.frames : SCREENSHOT_FRAMES;
    for (int frame = 0; frame < frames; ++frame) scene.Step(SCREENSHOT_FRAME);
    return SaveScreen(backend, options.screenshot) ? 0 : 1;
}

double Seconds(uint64_t from, uint64_t to) {
    return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void Play(Scene& scene, Window& window, GlBackend& backend, const std::filesystem::path& dataDirectory) {
    FrameTimeOverlay overlay;
    bool showOverlay = false, screenshotWanted = false;
    window.AddEventHandler([&](const SDL_Event& event) {
        if (event.type != SDL_KEYDOWN || event.key.repeat != 0) return;
        if (event.key.keysym.sym == SDLK_F3) showOverlay = !showOverlay;
        if (event.key.keysym.sym == SDLK_F12) screenshotWanted = true;
    });
    const WindowToScreen toScreen = [&window](int x, int y) { return window.ToScreenPoint(x, y); };
    window.AddEventHandler([toScreen](const SDL_Event& event) { FeedSdlEvent(event, toScreen); });
    window.SetFocusHandler([&](bool focused) { scene.SendApplicationPause(!focused); });
    window.SetResizeHandler([&] {
        const Window::ViewRect& view = window.view();
        backend.SetScreen(window.drawableWidth(), window.drawableHeight(), view.x, view.y, view.width, view.height);
    });
    SDL_DisplayMode mode{};
    const int displayRate = SDL_GetCurrentDisplayMode(0, &mode) == 0 ? mode.refresh_rate : 60;
    FramePacer pacer(displayRate);
    RenderSystem& renderSystem = scene.System<RenderSystem>();

    uint64_t previous = SDL_GetPerformanceCounter();
    double workSeconds = 0;
    int64_t frames = 0;
    while (true) {
        window.PumpEvents();
        if (window.quitRequested()) break;
        if (!window.focused()) {
            window.WaitEvents(PAUSED_WAIT_MS);
            if (window.needsRedraw()) {
                renderSystem.Render();
                window.Present();
            }
            previous = SDL_GetPerformanceCounter();
            continue;
        }
        const uint64_t start = SDL_GetPerformanceCounter();
        scene.Step(static_cast<float>(Seconds(previous, start)));
        overlay.Record(static_cast<float>(Seconds(previous, start)));
        previous = start;
        if (screenshotWanted) {
            SaveScreen(backend, TimestampedName(dataDirectory));
            screenshotWanted = false;
        }
        if (showOverlay) backend.DrawScreenRects(overlay.Rects(window.view().width, window.view().height));
        window.Present();
        workSeconds += Seconds(start, SDL_GetPerformanceCounter());
        ++frames;
        pacer.Wait();
    }
    if (frames > 0) {
        Log::Info("window", std::to_string(frames) + " frames, " +
                                std::to_string(workSeconds / static_cast<double>(frames) * 1000.0) +
                                " ms of work per frame on average");
    }
}
}  // namespace

int RunWindowed(const Options& options) {
    const DataDirectory::Result directory = DataDirectory::Resolve(options.dataDir);
    if (!directory.ok()) {
        std::fprintf(stderr, "orvane: %s\n", directory.error.c_str());
        return 1;
    }
    Preferences::Shared().Open(directory.path);
    const bool screenshot = !options.screenshot.empty();
    Window::Settings settings = screenshot ? Window::Settings{} : WindowSettings(options);
    settings.hidden = screenshot;

    int exitCode = 0;
    std::string error;
    std::unique_ptr<Window> window = Window::Open(settings, error);
    std::unique_ptr<GlBackend> backend = window != nullptr ? GlBackend::Create(error) : nullptr;
    if (backend != nullptr && screenshot) {
        const int width = options.width > 0 ? options.width : Screen::REFERENCE_WIDTH;
        const int height = options.height > 0 ? options.height : Screen::REFERENCE_HEIGHT;
        if (backend->UseOffscreenScreen(width, height)) Screen::SetSize(width, height);
        else error = "cannot make an offscreen image of " + std::to_string(width) + "x" + std::to_string(height);
    } else if (backend != nullptr) {
        const Window::ViewRect& view = window->view();
        backend->SetScreen(window->drawableWidth(), window->drawableHeight(), view.x, view.y, view.width, view.height);
    }
    if (backend == nullptr || !error.empty()) {
        const std::string message = "Orvane Dice Arena cannot draw: " + error;
        // A dialog would block a scripted screenshot; the log and the exit code say it there.
        if (screenshot) Log::Error("window", message);
        else Window::ReportFatal(message);
        exitCode = 1;
    } else {
        Scene scene;
        if (!Content::MainScene::Build()) {
            std::fprintf(stderr, "orvane: the game's content could not be loaded (see the log above)\n");
            exitCode = 1;
        } else {
            scene.System<RenderSystem>().SetBackend(backend.get());
            if (screenshot) exitCode = TakeScreenshot(scene, *backend, options);
            else Play(scene, *window, *backend, directory.path);
        }
        scene.SendApplicationQuit();
    }
    if (window != nullptr && !screenshot) RememberWindow(*window);
    backend.reset();
    window.reset();
    Preferences::Shared().Save();
    Preferences::Shared().Close();
    return exitCode;
}

}  // namespace Orvane::App
