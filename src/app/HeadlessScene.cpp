/*
 * Wraps a headless run in its set-up and shutdown: progress store, silent audio, services and
 * scene first, then the caller's `play`, then quitting and saving. The store is opened before the
 * scene exists and closed after it is gone.
 */
#include "app/HeadlessScene.h"

#include <cstdio>

#include "content/MainScene.h"
#include "content/ServiceLayer.h"
#include "platform/audio/AudioDevice.h"
#include "platform/prefs/DataDirectory.h"
#include "platform/prefs/Preferences.h"
#include "platform/scene/Scene.h"
#include "platform/services/UserConfigFile.h"

namespace Orvane::App {

int RunInHeadlessScene(const std::string& dataDir, const std::function<int(Platform::Scene&)>& play,
                       bool progressMustBeSaved) {
    const Platform::DataDirectory::Result directory = Platform::DataDirectory::Resolve(dataDir);
    if (!directory.ok()) {
        std::fprintf(stderr, "orvane: %s\n", directory.error.c_str());
        return 1;
    }
    Platform::Preferences::Shared().Open(directory.path);
    // Nobody listens to a run without a window.
    Platform::AudioDevice::PreferSilent();

    int exitCode = 0;
    {
        Platform::Scene scene;
        Content::ServiceLayer::Start(Platform::UserConfigFile::Locate(dataDir));
        if (!Content::MainScene::Build()) {
            std::fprintf(stderr, "orvane: the game's content could not be loaded (see the log above)\n");
            exitCode = 1;
        } else {
            exitCode = play(scene);
        }
        // Sent even when the content failed to load. The block then destroys the scene, so what it
        // stores while ending is still covered by the save below.
        scene.SendApplicationQuit();
    }
    Platform::Preferences& prefs = Platform::Preferences::Shared();
    prefs.Save();
    if (progressMustBeSaved && !prefs.IsSaving()) {
        std::fprintf(stderr, "orvane: progress could not be saved: %s\n", prefs.NotSavingReason().c_str());
        // A failure code from `play` is kept: 2 stays 2, and only 0 becomes 1.
        if (exitCode == 0) exitCode = 1;
    }
    prefs.Close();
    return exitCode;
}

}  // namespace Orvane::App
