#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "app/WindowedRun.h"
#include "platform/base/BuildInfo.h"
#include "platform/render/Window.h"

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
    if (options.headless) return RunHeadless(options);
    if (options.screenshot.empty() && !Orvane::Platform::Window::HasDisplay()) {
        // A window nobody can see would run forever; say so and run the game headless instead.
        std::fprintf(stderr, "orvane: no display found (DISPLAY and WAYLAND_DISPLAY are unset); running headless\n");
        return RunHeadless(options);
    }
    return RunWindowed(options);
}
