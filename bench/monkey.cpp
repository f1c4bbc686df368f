// Input monkey runner: whole games played headless by careless gestures through the pointer queue, with the rules of
// play checked after every frame. Prints the number of games, the game time they took and every rule broken, and
// exits with 1 when any was.
//
//   orvane_monkey [--games N] [--seed S]

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "app/HeadlessScene.h"
#include "app/MonkeyRun.h"
#include "dice/TrajectoryPreview.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace {

// A violation without its time and names of numbered objects, so that alike ones are counted together.
std::string Kind(const std::string& violation) {
    std::string kind = violation.substr(violation.find(": ") == std::string::npos ? 0 : violation.find(": ") + 2);
    std::string plain;
    for (const char c : kind)
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.') plain += c;
    return plain;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Orvane;
    int games = 2000;
    unsigned long long seed = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if ((option == "--games" || option == "--seed") && i + 1 < argc) {
            const char* value = argv[++i];
            if (option == "--games") games = std::max(1, std::atoi(value));
            else seed = std::strtoull(value, nullptr, 10);
        } else {
            std::fprintf(stderr, "usage: orvane_monkey [--games N] [--seed S]\n");
            return 2;
        }
    }
    Platform::Log::SetConsoleEnabled(false);
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("orvane-monkey-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    Platform::Random::InitState(seed);
    App::MonkeyReport report;
    const auto start = std::chrono::steady_clock::now();
    const int code = App::RunInHeadlessScene(data.string(), [&](Platform::Scene& scene) {
        report = App::PlayMonkeyGames(scene, games);
        return 0;
    });
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::filesystem::remove_all(data);
    if (code != 0) return 1;
    std::map<std::string, int> kinds;
    for (const std::string& violation : report.violations) ++kinds[Kind(violation)];
    std::printf("%d games, %.0f s of game time (%.1f s a game), %.0f s of wall time; %d timeouts; %zu violations\n",
                report.games, report.gameSeconds, report.gameSeconds / report.games, wall, report.timeouts,
                report.violations.size());
    for (const auto& [kind, count] : kinds) std::printf("  %6d x %s\n", count, kind.c_str());
    return report.violations.empty() ? 0 : 1;
}
