// Soak runner: whole games played by the bot headless, as fast as they go. Measures simulated game seconds per wall
// second at level 1 and at level 10, and the peak memory (max RSS) of many games in one process.
//
//   orvane_soak [--games N] [--memory-games N] [--seed S]
//
// --games: games per level for the speed figures (default 20); --memory-games: games in the memory run (default
// 100); --seed: the shared generator's seed (default 1).

#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/AutoplayRun.h"
#include "app/HeadlessScene.h"
#include "dice/TrajectoryPreview.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/resources/Resources.h"
#include "progression/ADataManager.h"
#include "progression/DataManager.h"

namespace {

using namespace Orvane;

double MaxRssMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// A data directory of its own for each run, removed afterwards.
class ScratchDirectory {
public:
    ScratchDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvane-soak-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) _path = pattern;
    }
    ~ScratchDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

struct Run {
    App::AutoplaySummary summary;
    double wallSeconds = 0;
    bool ok = true;
};

// Plays `games` games in one fresh main scene; `beforeGame(i)` runs before game i (from 0), `afterGame(i)` after it.
Run Play(uint64_t seed, int games, const std::function<void(int)>& beforeGame,
         const std::function<void(int)>& afterGame) {
    ScratchDirectory data;
    Platform::Resources::Clear();
    TrajectoryPreview::ResetInstance();
    Platform::Random::InitState(seed);
    Run run;
    const auto start = std::chrono::steady_clock::now();
    const int code = App::RunInHeadlessScene(data.path().string(), [&](Platform::Scene& scene) {
        App::Autoplay autoplay(scene);
        for (int i = 0; i < games; ++i) {
            beforeGame(i);
            const std::optional<App::AutoplayGame> game = autoplay.PlayGame();
            if (!game) return 1;
            run.summary.Add(*game);
            afterGame(i);
        }
        return 0;
    });
    run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.ok = code == 0;
    return run;
}

void Report(const char* name, const Run& run) {
    const App::AutoplaySummary& s = run.summary;
    std::printf("%-9s %3d games (%d won, %d lost, %d timeouts): %8.1f game s in %6.2f wall s = %6.1f game s per wall s"
                "%s\n",
                name, s.games, s.wins, s.losses, s.timeouts, s.seconds, run.wallSeconds, s.seconds / run.wallSeconds,
                run.ok ? "" : "  (stopped: a press led nowhere)");
}

bool ParseNumber(const char* text, uint64_t& out) {
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 10);
    if (end == text || *end != '\0' || text[0] == '-') return false;
    out = value;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    uint64_t games = 20, memoryGames = 100, seed = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        uint64_t* target = option == "--games" ? &games : option == "--memory-games" ? &memoryGames
                         : option == "--seed" ? &seed : nullptr;
        if (target == nullptr || i + 1 >= argc || !ParseNumber(argv[++i], *target) ||
            (target != &seed && *target < 1)) {
            std::fprintf(stderr, "usage: orvane_soak [--games N] [--memory-games N] [--seed S]\n");
            return 2;
        }
    }
    Platform::Log::SetMinimumLevel(Platform::LogLevel::Error);

    // The memory run first, while the process's peak is still its own.
    const double before = MaxRssMegabytes();
    double afterFirstTen = 0;
    const Run memory = Play(seed, static_cast<int>(memoryGames), [](int) {}, [&](int i) {
        if (i == 9) afterFirstTen = MaxRssMegabytes();
    });
    const double peak = MaxRssMegabytes();

    for (const int level : {1, 10}) {
        const Run run = Play(seed, static_cast<int>(games),
                             [level](int) { ADataManager::SetInt(DataManager::LEVEL, level); }, [](int) {});
        Report(("level " + std::to_string(level)).c_str(), run);
    }
    Report("levels 1+", memory);
    std::printf("max RSS: %.1f MB before the first scene", before);
    if (memoryGames > 10) std::printf(", %.1f MB after 10 games", afterFirstTen);
    std::printf(", %.1f MB after %d games\n", peak, static_cast<int>(memoryGames));
    return memory.ok ? 0 : 1;
}
