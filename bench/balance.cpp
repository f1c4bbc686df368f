// Balance runner: whole bot games at fixed levels, for tuning game length and difficulty. For each level asked for
// and each profile of the bot (the expert, who predicts its throws from the physics, and the novice, who drags
// straight at a target with a person's error), plays N games at that level (the level is set again before every game,
// so wins do not move it on) and prints the win rate, the game seconds (mean, min, max) and the dice each side threw
// and the monsters they summoned per game.
//
//   orvane_balance [--games N] [--seed S] [--resources DIR] [--profile expert|novice] LEVEL...
//
// --resources: read the game's resources from DIR instead of the shipped folder (to try designer values in a copy).
// --profile: play only that profile (both by default).

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Autoplay.h"
#include "app/HeadlessScene.h"
#include "app/PlayerBot.h"
#include "dice/TrajectoryPreview.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/resources/Resources.h"
#include "progression/ADataManager.h"
#include "progression/DataManager.h"

namespace {

using namespace Orvane;

struct Figures {
    int games = 0, wins = 0, losses = 0, timeouts = 0;
    double seconds = 0, shortest = 1e9, longest = 0;
    int playerMonsters = 0, opponentMonsters = 0;
    int playerDice = 0, opponentDice = 0;
};

std::optional<Figures> PlayLevel(int level, int games, unsigned long long seed, App::PlayerBot::Profile profile) {
    // Its own data directory per run and level, so that runs side by side do not share one.
    const std::filesystem::path data = std::filesystem::temp_directory_path() /
                                       ("orvane-balance-" + std::to_string(getpid()) + "-" + std::to_string(level));
    std::filesystem::remove_all(data);
    Platform::Resources::Clear();
    TrajectoryPreview::ResetInstance();
    Platform::Random::InitState(seed);
    Figures figures;
    const int code = App::RunInHeadlessScene(data.string(), [&](Platform::Scene& scene) {
        App::Autoplay autoplay(scene);
        autoplay.bot()->SetProfile(profile);
        for (int i = 0; i < games; ++i) {
            ADataManager::SetInt(DataManager::LEVEL, level);
            const std::optional<App::AutoplayGame> game = autoplay.PlayGame();
            if (!game) return 1;
            ++figures.games;
            figures.wins += game->result == "Win";
            figures.losses += game->result == "Lose";
            figures.timeouts += game->result == "Timeout";
            figures.seconds += game->seconds;
            figures.shortest = std::min(figures.shortest, game->seconds);
            figures.longest = std::max(figures.longest, game->seconds);
            figures.playerMonsters += game->monstersSummoned.player;
            figures.opponentMonsters += game->monstersSummoned.opponent;
            figures.playerDice += game->diceThrown.player;
            figures.opponentDice += game->diceThrown.opponent;
        }
        return 0;
    });
    std::filesystem::remove_all(data);
    if (code != 0) return std::nullopt;
    return figures;
}

}  // namespace

int main(int argc, char** argv) {
    using Profile = App::PlayerBot::Profile;
    int games = 50;
    unsigned long long seed = 1;
    std::vector<int> levels;
    std::vector<std::pair<const char*, Profile>> profiles = {{"expert", Profile::Expert}, {"novice", Profile::Novice}};
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if ((option == "--games" || option == "--seed" || option == "--resources" || option == "--profile") &&
            i + 1 < argc) {
            const std::string value = argv[++i];
            if (option == "--games") games = std::max(1, std::atoi(value.c_str()));
            else if (option == "--seed") seed = std::strtoull(value.c_str(), nullptr, 10);
            else if (option == "--resources") Platform::Resources::SetRoot(value);
            else if (value == "expert" || value == "novice") profiles = {{value == "expert" ? "expert" : "novice",
                                                                           value == "expert" ? Profile::Expert
                                                                                             : Profile::Novice}};
            else {
                std::fprintf(stderr, "orvane_balance: --profile is expert or novice\n");
                return 2;
            }
        } else if (const int level = std::atoi(option.c_str()); level >= 1) {
            levels.push_back(level);
        } else {
            std::fprintf(stderr,
                         "usage: orvane_balance [--games N] [--seed S] [--resources DIR] [--profile expert|novice] "
                         "LEVEL...\n");
            return 2;
        }
    }
    if (levels.empty()) levels = {1, 4, 8};
    Platform::Log::SetMinimumLevel(Platform::LogLevel::Error);
    for (const auto& [name, profile] : profiles) {
        for (const int level : levels) {
            const std::optional<Figures> f = PlayLevel(level, games, seed, profile);
            if (!f) {
                std::fprintf(stderr, "level %d: a press led nowhere\n", level);
                return 1;
            }
            const double n = f->games;
            std::printf("%s level %2d: %d games, %d won (%.0f %%), %d lost, %d timeouts; game s mean %.1f min %.1f max "
                        "%.1f; per game: dice player %.1f, opponent %.1f; monsters player %.1f, opponent %.1f\n",
                        name, level, f->games, f->wins, 100.0 * f->wins / n, f->losses, f->timeouts, f->seconds / n,
                        f->shortest, f->longest, f->playerDice / n, f->opponentDice / n, f->playerMonsters / n,
                        f->opponentMonsters / n);
            std::fflush(stdout);
        }
    }
    return 0;
}
