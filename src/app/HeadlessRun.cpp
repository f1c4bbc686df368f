/*
 * Steps the headless scene a fixed number of times, then reports where the game ended up as one
 * line of JSON on standard output.
 */
#include "app/HeadlessRun.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "app/HeadlessScene.h"
#include "core/Game.h"
#include "core/NQBehaviour.h"
#include "platform/scene/Scene.h"
#include "progression/DataManager.h"

namespace Orvane::App {

namespace {
const char* StateName(Game::States state) {
    switch (state) {
        case Game::States::None: return "None";
        case Game::States::Home: return "Home";
        case Game::States::Playing: return "Playing";
        case Game::States::Lose: return "Lose";
        case Game::States::Win: return "Win";
    }
    // With no default in the switch, compilers can warn about a state added without a name.
    return "?";
}
}  // namespace

int RunHeadless(const Options& options) {
    return RunInHeadlessScene(options.dataDir, [&](Platform::Scene& scene) {
        // The default 600 frames make 10 seconds of game time.
        for (int frame = 0; frame < options.frames; ++frame) scene.Step(HEADLESS_FRAME);
        Game* game = NQBehaviour::GAME.Get();
        DataManager* data = NQBehaviour::DATAMANAGER.Get();
        Map* map = game != nullptr ? game->map() : nullptr;
        // The ordered type prints the keys as listed here. Absent objects give "None", 0 or an
        // empty name instead of stopping the report.
        nlohmann::ordered_json line = {
            {"frames", options.frames},
            {"state", game != nullptr ? StateName(game->state()) : "None"},
            {"level", data != nullptr ? data->GetLevel() : 0},
            {"map", map != nullptr ? map->gameObject()->name() : ""},
        };
        std::printf("%s\n", line.dump().c_str());
        return 0;
    });
}

}  // namespace Orvane::App
