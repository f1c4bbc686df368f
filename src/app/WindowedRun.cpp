/*
 * Takes a windowed or screenshot run from start to exit code. RunWindowed resolves the data
 * directory, opens the preferences, and creates the window and then the backend; only if both can
 * draw does it build the scene and hand it to Play or TakeScreenshot. The order matters in both
 * directions: the preferences supply the window's settings, and at the end the scene goes first,
 * then the backend, then the window, before the preferences are saved and closed. Later failures
 * set the exit code and still pass through that cleanup.
 */
#include "app/WindowedRun.h"

#include <cstdio>
#include <memory>
#include <string>

#include "app/WindowedPlay.h"
#include "content/MainScene.h"
#include "content/ServiceLayer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/Log.h"
#include "platform/prefs/DataDirectory.h"
#include "platform/prefs/Preferences.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"
#include "platform/render/gl/GlBackend.h"
#include "platform/scene/Scene.h"
#include "platform/services/UserConfigFile.h"

namespace Orvane::App {

using namespace Platform;

namespace {
constexpr float SCREENSHOT_FRAME = 1.0f / 60.0f;
// At SCREENSHOT_FRAME each, 30 frames make half a second of game time.
constexpr int SCREENSHOT_FRAMES = 30;
constexpr const char* WIDTH_KEY = "window.width";
constexpr const char* HEIGHT_KEY = "window.height";
constexpr const char* FULLSCREEN_KEY = "window.fullscreen";

// A size on the command line wins over the remembered one, for width and height separately. The
// windowed option overrides a remembered fullscreen, but an explicit fullscreen option wins over
// both.
Window::Settings WindowSettings(const Options& options) {
    Preferences& prefs = Preferences::Shared();
    Window::Settings settings;
    settings.width = options.width > 0 ? options.width : prefs.GetInt(WIDTH_KEY, 0);
    settings.height = options.height > 0 ? options.height : prefs.GetInt(HEIGHT_KEY, 0);
    settings.fullscreen = options.fullscreen || (!options.windowed && prefs.GetInt(FULLSCREEN_KEY, 0) == 1);
    return settings;
}

// Only sets the values, under the keys WindowSettings reads at the next start; RunWindowed saves
// them afterwards.
void RememberWindow(const Window& window) {
    Preferences& prefs = Preferences::Shared();
    prefs.SetInt(WIDTH_KEY, window.windowedWidth());
    prefs.SetInt(HEIGHT_KEY, window.windowedHeight());
    prefs.SetInt(FULLSCREEN_KEY, window.fullscreen() ? 1 : 0);
}

// Steps by a fixed time rather than the real clock, so the game time in the picture does not
// depend on the machine's speed. Returns a process exit code, 0 for success.
int TakeScreenshot(Scene& scene, GlBackend& backend, const Options& options) {
    const int frames = options.framesGiven ? options.frames : SCREENSHOT_FRAMES;
    for (int frame = 0; frame < frames; ++frame) scene.Step(SCREENSHOT_FRAME);
    return WindowedPlay::SaveScreen(backend, options.screenshot) ? 0 : 1;
}

void Play(Scene& scene, Window& window, GlBackend& backend, const std::filesystem::path& dataDirectory) {
    // Lives only inside this function, so its handlers are gone from the window before RunWindowed
    // destroys it.
    WindowedPlay play(scene, window, backend, dataDirectory);
    while (play.RunFrame()) play.WaitForNextFrame();
    // Nothing is reported when the window closed, or never had the focus, before a first frame.
    if (play.frames() > 0) {
        const std::string frames = std::to_string(play.frames());
        const std::string milliseconds = std::to_string(play.averageWorkSeconds() * 1000.0);
        Log::Info("window", frames + " frames, " + milliseconds + " ms of work per frame on average");
    }
}
}  // namespace

int RunWindowed(const Options& options) {
    const DataDirectory::Result directory = DataDirectory::Resolve(options.dataDir);
    if (!directory.ok()) {
        std::fprintf(stderr, "orvane: %s\n", directory.error.c_str());
        return 1;
    }
    // Must come before WindowSettings, which reads the remembered size from here.
    Preferences::Shared().Open(directory.path);
    const bool screenshot = !options.screenshot.empty();
    // A screenshot starts from the default settings, so the player's remembered size and
    // fullscreen choice do not affect it.
    Window::Settings settings = screenshot ? Window::Settings{} : WindowSettings(options);
    settings.hidden = screenshot;

    int exitCode = 0;
    std::string error;
    std::unique_ptr<Window> window = Window::Open(settings, error);
    // Tried only once there is a window. Both calls share error, so it holds the reason of
    // whichever one failed.
    std::unique_ptr<GlBackend> backend = window != nullptr ? GlBackend::Create(error) : nullptr;
    if (backend != nullptr && screenshot) {
        const int width = options.width > 0 ? options.width : Screen::REFERENCE_WIDTH;
        const int height = options.height > 0 ? options.height : Screen::REFERENCE_HEIGHT;
        // Screen takes the new size only once the offscreen image exists. On failure the backend
        // is still there, which is why the test below looks at error too.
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
        // The scene's scope ends with this branch, so it is destroyed while the backend and window
        // still exist.
        Scene scene;
        // The sound device opens before the first frame, not at the first sound.
        scene.System<AudioSystem>();
        Content::ServiceLayer::Start(UserConfigFile::Locate(options.dataDir));
        if (!Content::MainScene::Build()) {
            std::fprintf(stderr, "orvane: the game's content could not be loaded (see the log above)\n");
            exitCode = 1;
        } else {
            scene.System<RenderSystem>().SetBackend(backend.get());
            if (screenshot) exitCode = TakeScreenshot(scene, *backend, options);
            else Play(scene, *window, *backend, directory.path);
        }
        // Sent after a failed Build as well, and before the preferences are saved, so values set
        // by quit hooks can still be written.
        scene.SendApplicationQuit();
    }
    // Has to read the window before it is reset. Screenshot runs are left out, or their hidden
    // window would replace the player's settings.
    if (window != nullptr && !screenshot) RememberWindow(*window);
    backend.reset();
    window.reset();
    Preferences::Shared().Save();
    Preferences::Shared().Close();
    return exitCode;
}

}  // namespace Orvane::App
