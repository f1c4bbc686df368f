/*
 * Turns played games into JSON lines on stdout and an exit code. RunAutoplay seeds the generator,
 * plays through one Autoplay inside the headless scene, prints each game as it ends and adds it to
 * the summary printed last. Messages go to stderr, which keeps stdout to one JSON object per line.
 */
#include "app/AutoplayRun.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "app/HeadlessScene.h"
#include "platform/base/Random.h"

namespace Orvane::App {

namespace {
// Game seconds to the millisecond: the sum of many frame steps carries float noise beyond that.
double Rounded(double seconds) { return std::round(seconds * 1000) / 1000; }

nlohmann::ordered_json SidesJson(const GameTally::Sides& sides) {
    return {{"player", sides.player}, {"opponent", sides.opponent}};
}
}  // namespace

// The ordered JSON type keeps the keys in the order written here. A game without a bonus die gets
// null for "bonusDice", not an empty string.
std::string GameLine(const AutoplayGame& game) {
    const nlohmann::ordered_json line = {
        {"game", game.game},
        {"level", game.level},
        {"map", game.map},
        {"result", game.result},
        {"seconds", Rounded(game.seconds)},
        {"diceThrown", SidesJson(game.diceThrown)},
        {"monstersSummoned", SidesJson(game.monstersSummoned)},
        {"zonesTriggered", game.zonesTriggered},
        {"caughtByTornadoes", game.caughtByTornadoes},
        {"advertisements", {{"interstitials", game.interstitials}, {"rewarded", game.rewarded}}},
        {"bonusDice", game.bonusDice.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(game.bonusDice)},
        {"bonuses", game.bonuses},
    };
    return line.dump();
}

void AutoplaySummary::Add(const AutoplayGame& game) {
    ++games;
    // The conditional picks the counter itself, and the increment applies to it. Exactly one goes
    // up per game, so wins, losses and timeouts add up to games.
    ++(game.result == "Win" ? wins : game.result == "Lose" ? losses : timeouts);
    seconds += game.seconds;
}

std::string SummaryLine(const AutoplaySummary& summary, double wallSeconds) {
    const nlohmann::ordered_json line = {
        {"games", summary.games},   {"wins", summary.wins},
        {"losses", summary.losses}, {"timeouts", summary.timeouts},
        {"seconds", Rounded(summary.seconds)}, {"wallSeconds", Rounded(wallSeconds)},
    };
    return line.dump();
}

int RunAutoplay(const Options& options) {
    const auto wallStart = std::chrono::steady_clock::now();
    uint64_t seed = options.seed;
    if (!options.seedGiven) {
        seed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
        std::fprintf(stderr, "orvane: autoplay seed %llu (--seed %llu plays these games again)\n",
                     static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed));
    }
    // Seeded before the scene is set up, so random draws made during the setup follow the seed
    // too.
    Platform::Random::InitState(seed);
    return RunInHeadlessScene(options.dataDir, [&](Platform::Scene& scene) {
        Autoplay autoplay(scene);
        AutoplaySummary summary;
        for (int i = 0; i < options.games; ++i) {
            const std::optional<AutoplayGame> game = autoplay.PlayGame();
            // Ends the run at the first game that could not be played, without a summary line; the
            // games already printed stand.
            if (!game) return 1;
            std::printf("%s\n", GameLine(*game).c_str());
            // Flushed per game, so finished games can be read during a long run and survive a
            // later crash.
            std::fflush(stdout);
            summary.Add(*game);
        }
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
        std::printf("%s\n", SummaryLine(summary, wall.count()).c_str());
        return summary.timeouts == 0 ? 0 : 1;
    }, true);
}

}  // namespace Orvane::App
