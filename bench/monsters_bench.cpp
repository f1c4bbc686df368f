// One frame of a battle: every monster of two sides chooses its target (a scan of all monsters and dicers), re-issues
// its destination (a path query), swings and lands blows through its animation, and the crowd steps; with the second
// argument 1 every monster also keeps its hit-point bar up to date and turned to the camera (0: the bars removed).
#include <benchmark/benchmark.h>

#include "support/BattleFight.h"

namespace {

void BM_BattleFrame(benchmark::State& state) {
    Orvane::Bench::FightSettings settings;
    settings.monsters = static_cast<int>(state.range(0));
    settings.hpBars = state.range(1) != 0;
    Orvane::Bench::BattleFight fight(settings);
    for (auto _ : state) fight.Frame();
    state.counters["monsters"] = static_cast<double>(state.range(0));
    state.counters["per_monster"] =
        benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// The fight changes as it goes on (the sides close in and crowd together), so every run times the same frames.
constexpr int FRAMES = 600;
BENCHMARK(BM_BattleFrame)
    ->ArgsProduct({{50, 200, 800}, {0, 1}})
    ->ArgNames({"monsters", "bars"})
    ->Iterations(FRAMES)
    ->Unit(benchmark::kMillisecond);

}  // namespace
