#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameDriver.h"
#include "app/GameTally.h"
#include "core/Game.h"
#include "platform/scene/Ref.h"

namespace Orvane::Platform {
class Scene;
}

namespace Orvane::App {

class PlayerBot;

// One game the bot played.
struct AutoplayGame {
    int game = 0;  // 1 for the first game of the run
    int level = 0;
    std::string map;     // the level template's name, "Map<i>"
    std::string result;  // "Win", "Lose" or "Timeout"
    double seconds = 0;  // game time from the start of play to the result
    GameTally::Sides diceThrown;
    GameTally::Sides monstersSummoned;
    int zonesTriggered = 0;     // bonus zones the player's dice and monsters used up
    int caughtByTornadoes = 0;  // opponent's monsters taken out of the fight by tornadoes
    // Full-screen advertisements shown since the previous game's result: on the way back to Home and at the play press.
    int interstitials = 0;
    int rewarded = 0;
    std::string bonusDice;  // the face set of the player's bonus monster die in this game; empty without one
    std::vector<std::string> bonuses;  // the keys of the timed bonuses active in this game
};

// Plays whole games one after the other in a scene that holds the built main scene: Home (where the bot now and then
// customizes its dice), the play press, the bot playing until a win, a loss or the game time cap, the press back to
// Home. Steps the scene with the headless frame.
class Autoplay {
public:
    static constexpr double GAME_TIME_CAP = 600;  // seconds of game time
    // How long a press may take to change the game's state before the run gives up (seconds of real time: an
    // advertisement may stand in the way, with the game's clock stopped).
    static constexpr double PRESS_TIME_CAP = 40;

    explicit Autoplay(Platform::Scene& scene, double gameTimeCap = GAME_TIME_CAP,
                      std::unique_ptr<GameDriver> driver = MakeGameDriver());

    // The next game, or none (with the reason on stderr) when a press did not lead where it should.
    std::optional<AutoplayGame> PlayGame();

    PlayerBot* bot() const { return _bot.Get(); }

private:
    bool Reach(Game::States state, void (GameDriver::*press)());
    void Step();

    Platform::Scene& _scene;
    double _gameTimeCap;
    std::unique_ptr<GameDriver> _driver;
    Platform::Ref<PlayerBot> _bot;
    GameTally _tally;
    int _played = 0;
};

}  // namespace Orvane::App
