// The arena workload: N roster monsters in two sides on a 40 × 40 arena with six boxes; every frame each monster
// chooses its closest enemy and re-paths to it at 3.5 units per second; volleys of the game's dice keep about eight
// alive under physics at 50 Hz. Prints the mean milliseconds per frame of `--frames` frames of 1/60 s, the median of
// `--runs` runs, for each N, with the mean number of dice alive and the fight's fingerprint at the end (the same
// figure from two builds means they played the same fight).
//
//   orvane_arena_workload [--frames F] [--runs R] [N...]      (defaults: 3000 frames, 3 runs, N = 50 100 200 400 800)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "support/BattleFight.h"

namespace {

using Orvane::Bench::BattleFight;
using Orvane::Bench::FightSettings;

struct Run {
    double millisecondsPerFrame;
    double diceAlive;
    double fingerprint;
};

Run Measure(int monsters, int frames) {
    FightSettings settings;
    settings.monsters = monsters;
    settings.obstacles = true;
    settings.volleys = true;
    settings.retargetEveryFrame = true;
    settings.monsterSpeed = 3.5f;
    // Blocks ten rows deep at most, inside the arena even at 800 monsters.
    settings.perRow = 40;
    BattleFight fight(settings);
    long diceFrames = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < frames; ++frame) {
        fight.Frame();
        diceFrames += fight.diceAlive();
    }
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    return {elapsed.count() / frames, static_cast<double>(diceFrames) / frames, fight.Fingerprint()};
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 3000;
    int runs = 3;
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if ((option == "--frames" || option == "--runs") && i + 1 < argc) {
            const int value = std::max(1, std::atoi(argv[++i]));
            (option == "--frames" ? frames : runs) = value;
        } else if (const int n = std::atoi(option.c_str()); n >= 2) {
            sizes.push_back(n);
        } else {
            std::fprintf(stderr, "usage: orvane_arena_workload [--frames F] [--runs R] [N...]\n");
            return 2;
        }
    }
    if (sizes.empty()) sizes = {50, 100, 200, 400, 800};
    Orvane::Platform::Log::SetMinimumLevel(Orvane::Platform::LogLevel::Error);
    std::printf("%6s %14s %12s %20s\n", "N", "ms per frame", "dice alive", "fingerprint");
    for (const int n : sizes) {
        std::vector<Run> results;
        for (int run = 0; run < runs; ++run) results.push_back(Measure(n, frames));
        std::sort(results.begin(), results.end(),
                  [](const Run& a, const Run& b) { return a.millisecondsPerFrame < b.millisecondsPerFrame; });
        const Run& median = results[results.size() / 2];
        std::printf("%6d %14.3f %12.1f %20.6f\n", n, median.millisecondsPerFrame, median.diceAlive, median.fingerprint);
        std::fflush(stdout);
    }
    return 0;
}
