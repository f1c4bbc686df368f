#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Log.h"

namespace Orvane::App {

struct Options {
    bool headless = false;
    bool help = false;
    bool version = false;
    int frames = 600;
    bool framesGiven = false;
    std::string dataDir;
    std::string resourcesDir;  // empty: looked up (see Platform::ResourceFolder)
    bool windowed = false;
    bool fullscreen = false;
    int width = 0;  // --size; 0: not given
    int height = 0;
    std::string screenshot;  // file to write; empty: play in the window
    bool autoplay = false;   // with --headless: the bot plays whole games
    int games = 1;
    bool gamesGiven = false;
    uint64_t seed = 0;
    bool seedGiven = false;  // without --seed an autoplay run takes one from the clock
    Platform::LogLevel logLevel = Platform::LogLevel::Warning;  // --log-level: the least a console line must be
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line was understood
};

// Reads the command line (without the program name).
ParseResult ParseCommandLine(const std::vector<std::string>& arguments);
std::string UsageText();

}  // namespace Orvane::App
