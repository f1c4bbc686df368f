#include <cstdio>
#include <string>
#include <vector>

#include "app/AutoplayRun.h"
#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "app/WindowedRun.h"
#include "platform/base/BuildInfo.h"
#include "platform/base/Log.h"
#include "platform/render/Window.h"
#include "platform/resources/ResourceFolder.h"
#include "platform/resources/Resources.h"

namespace {
// What the plain command does where no window can be seen: the bot plays a few games instead.
constexpr int GAMES_WITHOUT_DISPLAY = 3;
}  // namespace

int main(int argc, char** argv) {
    using namespace Orvane::App;
    const ParseResult parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "orvane: %s\n\n%s", parsed.error.c_str(), UsageText().c_str());
        return 2;
    }
    Options options = parsed.options;
    Orvane::Platform::Log::SetMinimumLevel(options.logLevel);
    if (options.help) {
        std::printf("%s", UsageText().c_str());
        return 0;
    }
    if (options.version) {
        std::printf("Orvane Dice Arena %s\n", Orvane::Platform::GAME_VERSION);
        return 0;
    }
    const Orvane::Platform::ResourceFolderSearch resources =
        Orvane::Platform::ResourceFolder::Find(Orvane::Platform::ResourceFolder::PlacesOfThisRun(options.resourcesDir));
    if (resources.folder.empty()) {
        std::fprintf(stderr, "orvane: %s", resources.report.c_str());
        return 1;
    }
    Orvane::Platform::Resources::SetRoot(resources.folder);
    if (options.headless) return options.autoplay ? RunAutoplay(options) : RunHeadless(options);
    if (options.screenshot.empty() && !Orvane::Platform::Window::HasDisplay()) {
        // A window nobody can see would run forever: say so and run headless instead, the frames asked for or, by
        // default, a few games of the bot.
        std::fprintf(stderr, "orvane: no display found (DISPLAY and WAYLAND_DISPLAY are empty or unset); ");
        if (options.framesGiven) {
            std::fprintf(stderr, "running headless\n");
            return RunHeadless(options);
        }
        std::fprintf(stderr, "the bot plays %d games headless\n", GAMES_WITHOUT_DISPLAY);
        options.headless = true;
        options.autoplay = true;
        options.games = GAMES_WITHOUT_DISPLAY;
        return RunAutoplay(options);
    }
    return RunWindowed(options);
}
