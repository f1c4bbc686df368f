/*
 * Runs the scene frame by frame with a gesture-making component in it until the wanted number of
 * games has been counted, and gathers what went wrong. Each pass compares the game's state before
 * and after one step to find where a game starts or ends, and runs the rule checks on the
 * resulting frame. Play and menus are timed separately, each against its own cap.
 */
#include "app/MonkeyRun.h"

#include "app/HeadlessScene.h"
#include "app/InputMonkey.h"
#include "app/PlayInvariants.h"
#include "core/Game.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Orvane::App {

namespace {
Game::States CurrentState() {
    const Game* game = NQBehaviour::GAME.Get();
    return game != nullptr ? game->state() : Game::States::None;
}

void SendHome() {
    if (Game* game = NQBehaviour::GAME.Get()) game->SetState(Game::States::Home);
}
}  // namespace

MonkeyReport PlayMonkeyGames(Platform::Scene& scene, int games, double gameTimeCap, double menuTimeCap) {
    MonkeyReport report;
    Platform::GameObject* monkey = Platform::GameObject::Create("InputMonkey");
    monkey->AddComponent<InputMonkey>();
    PlayInvariants invariants;
    double inGame = 0, inMenus = 0;
    while (report.games < games) {
        const bool wasPlaying = CurrentState() == Game::States::Playing;
        scene.Step(HEADLESS_FRAME);
        invariants.Check();
        const bool playing = CurrentState() == Game::States::Playing;
        if (playing) {
            inGame += scene.clock().deltaTime();
            if (inGame > gameTimeCap) {
                report.violations.push_back("game " + std::to_string(report.games + 1) + " still going after " +
                                            std::to_string(static_cast<int>(gameTimeCap)) + " s");
                ++report.timeouts;
                SendHome();
            }
        } else {
            // Unscaled time keeps this cap working even when the game's time scale is zero.
            inMenus += scene.clock().unscaledDeltaTime();
            if (inMenus > menuTimeCap) {
                report.violations.push_back("no game started for " + std::to_string(static_cast<int>(menuTimeCap)) +
                                            " s after game " + std::to_string(report.games));
                ++report.timeouts;
                // A failed stay counts as a game, so the loop ends even if none ever starts: with
                // games at 3 and the cap at 120, it stops after three stays, a little over 360 s.
                ++report.games;
                inMenus = 0;
                SendHome();
            }
        }
        if (wasPlaying && !playing) {
            ++report.games;
            report.gameSeconds += inGame;
        }
        if (!wasPlaying && playing) inGame = 0;
        if (playing) inMenus = 0;
    }
    for (const std::string& violation : invariants.violations()) report.violations.push_back(violation);
    Platform::Object::Destroy(monkey);
    return report;
}

}  // namespace Orvane::App
