#pragma once

#include <string>
#include <vector>

namespace Orvane::Platform {
class Scene;
}

namespace Orvane::App {

// What the input monkey's games came to.
struct MonkeyReport {
    int games = 0;
    // Games still going at the game time cap, and returns to play that never came.
    int timeouts = 0;
    double gameSeconds = 0;
    // Every rule broken, each with when it was seen (PlayInvariants), and the game caps overrun.
    std::vector<std::string> violations;
};

// Lets an InputMonkey play `games` whole games in `scene` (which holds the built main scene): it gets from the menus
// into each game by pressing their buttons and plays until the game ends, whichever way. The rules of PlayInvariants
// are checked after every frame; a game still going after `gameTimeCap` seconds is a violation and is sent home, and
// so is a stay in the menus of more than `menuTimeCap` seconds. Steps the scene with the headless frame.
MonkeyReport PlayMonkeyGames(Platform::Scene& scene, int games, double gameTimeCap = 600, double menuTimeCap = 120);

}  // namespace Orvane::App
