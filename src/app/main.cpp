#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "app/WindowedRun.h"
#include "platform/base/BuildInfo.h"

int main(int argc, char** argv) {
    using namespace Orvane::App;
    const ParseResult parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "orvane: %s\n\n%s", parsed.error.c_str(), UsageText().c_str());
        return 2;
    }
    const Options& options = parsed.options;
    if (options.help) {
        std::printf("%s", UsageText().c_str());
        return 0;
    }
    if (options.version) {
        std::printf("Orvane Dice Arena %s\n", Orvane::Platform::GAME_VERSION);
        return 0;
    }
    return options.headless ? RunHeadless(options) : RunWindowed(options);
}
