#include "app/HeadlessRun.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "content/MainScene.h"
#include "core/Game.h"
#include "core/NQBehaviour.h"
#include "platform/base/Log.h"
#include "platform/prefs/DataDirectory.h"
#include "platform/prefs/Preferences.h"
#include "platform/scene/Scene.h"
#include "progression/DataManager.h"

namespace Orvane::App {

namespace {
constexpr float HEADLESS_FRAME = 1.0f / 60.0f;

const char* StateName(Game::States state) {
    switch (state) {
        case Game::States::None: return "None";
        case Game::States::Home: return "Home";
        case Game::States::Playing: return "Playing";
        case Game::States::Lose: return "Lose";
        case Game::States::Win: return "Win";
    }
    return "?";
}
}  // namespace

int RunHeadless(const Options& options) {
    const Platform::DataDirectory::Result directory = Platform::DataDirectory::Resolve(options.dataDir);
    if (!directory.ok()) {
        std::fprintf(stderr, "orvane: %s\n", directory.error.c_str());
        return 1;
    }
    Platform::Preferences::Shared().Open(directory.path);

    int exitCode = 0;
    {
        Platform::Scene scene;
        if (!Content::MainScene::Build()) {
            std::fprintf(stderr, "orvane: the game's content could not be loaded (see the log above)\n");
            exitCode = 1;
        } else {
            for (int frame = 0; frame < options.frames; ++frame) scene.Step(HEADLESS_FRAME);
            Game* game = NQBehaviour::GAME.Get();
            DataManager* data = NQBehaviour::DATAMANAGER.Get();
            Map* map = game != nullptr ? game->map() : nullptr;
            nlohmann::ordered_json line = {
                {"frames", options.frames},
                {"state", game != nullptr ? StateName(game->state()) : "None"},
                {"level", data != nullptr ? data->GetLevel() : 0},
                {"map", map != nullptr ? map->gameObject()->name() : ""},
            };
            std::printf("%s\n", line.dump().c_str());
        }
        scene.SendApplicationQuit();
    }
    Platform::Preferences::Shared().Save();
    Platform::Preferences::Shared().Close();
    return exitCode;
}

}  // namespace Orvane::App
