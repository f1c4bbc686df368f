/*
 * Turns the program's arguments into one Options record or one error message, and holds the help
 * text. The arguments are read once from left to right, with small parsers that accept a text only
 * when all of it fits, and reading stops at the first argument that cannot be used. Options that
 * contradict or need one another are compared only after that, so their order on the command line
 * does not matter. The error has to be looked at before the options, which may be partly filled
 * when it is set.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace Orvane::App {

namespace {
// std::from_chars takes no leading space or plus sign and reports a number too large for int as an
// error. Comparing `end` with the end of the text refuses leftovers: "12x" stops at the x. "-5" is
// read whole and fails the test against 1. On failure `out` keeps its old value.
bool ParsePositive(const std::string& text, int& out) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1) return false;
    out = value;
    return true;
}

// Zero is a valid seed, unlike the counts above. For an unsigned type std::from_chars accepts no
// minus sign, so "-1" fails instead of wrapping round to the largest value.
bool ParseSeed(const std::string& text, uint64_t& out) {
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

// "WxH", both at least 16 pixels.
bool ParseSize(const std::string& text, int& width, int& height) {
    const size_t separator = text.find('x');
    if (separator == std::string::npos) return false;
    int w = 0, h = 0;
    // "800x600" splits at index 3 into "800" and "600". Only the first x splits, so "800x600x2"
    // fails on its right part "600x2", and "x600" fails on its empty left part.
    if (!ParsePositive(text.substr(0, separator), w) || !ParsePositive(text.substr(separator + 1), h)) return false;
    if (w < 16 || h < 16) return false;
    width = w;
    height = h;
    return true;
}
}  // namespace

// A repeated option overwrites the earlier value: "--games 2 --games 5" ends with 5 games.
ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
    ParseResult result;
    Options& options = result.options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Moves the loop's `i` onto the value, so that the loop does not read it again as an
        // option; `argument` still refers to the option itself. The next argument is taken
        // whatever it looks like: in "--frames --headless", the second word is taken and then
        // refused as a number. On nullptr the error is already set.
        auto value = [&](const char* name) -> const std::string* {
            if (i + 1 >= arguments.size()) {
                result.error = std::string(name) + " needs a value";
                return nullptr;
            }
            return &arguments[++i];
        };
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--frames") {
            const std::string* text = value("--frames");
            if (text == nullptr) return result;
            if (!ParsePositive(*text, options.frames)) {
                result.error = "--frames needs a whole number of at least 1, not '" + *text + "'";
                return result;
            }
            // "--frames 600" leaves the same number as the default, so only this flag lets the
            // check against --autoplay tell the two apart.
            options.framesGiven = true;
        } else if (argument == "--data-dir") {
            const std::string* text = value("--data-dir");
            if (text == nullptr) return result;
            // An empty string means "not given" in Options, so an empty value is refused rather
            // than silently read as the default.
            if (text->empty()) {
                result.error = "--data-dir needs a directory";
                return result;
            }
            options.dataDir = *text;
        } else if (argument == "--resources") {
            const std::string* text = value("--resources");
            if (text == nullptr) return result;
            if (text->empty()) {
                result.error = "--resources needs a directory";
                return result;
            }
            options.resourcesDir = *text;
        } else if (argument == "--windowed") {
            options.windowed = true;
        } else if (argument == "--fullscreen") {
            options.fullscreen = true;
        } else if (argument == "--size") {
            const std::string* text = value("--size");
            if (text == nullptr) return result;
            if (!ParseSize(*text, options.width, options.height)) {
                result.error = "--size needs WIDTHxHEIGHT in pixels, each at least 16, not '" + *text + "'";
                return result;
            }
        } else if (argument == "--screenshot") {
            const std::string* text = value("--screenshot");
            if (text == nullptr) return result;
            if (text->empty()) {
                result.error = "--screenshot needs a file name";
                return result;
            }
            options.screenshot = *text;
        } else if (argument == "--autoplay") {
            options.autoplay = true;
        } else if (argument == "--games") {
            const std::string* text = value("--games");
            if (text == nullptr) return result;
            if (!ParsePositive(*text, options.games)) {
                result.error = "--games needs a whole number of at least 1, not '" + *text + "'";
                return result;
            }
            options.gamesGiven = true;
        } else if (argument == "--seed") {
            const std::string* text = value("--seed");
            if (text == nullptr) return result;
            if (!ParseSeed(*text, options.seed)) {
                result.error = "--seed needs a whole number from 0 to 18446744073709551615, not '" + *text + "'";
                return result;
            }
            // Zero is both the default and a seed one may ask for, so the number alone cannot show
            // whether it was given.
            options.seedGiven = true;
        } else if (argument == "--log-level") {
            const std::string* text = value("--log-level");
            if (text == nullptr) return result;
            const std::optional<Platform::LogLevel> level = Platform::Log::ParseLevel(*text);
            if (!level) {
                result.error = "--log-level needs debug, info, warning or error, not '" + *text + "'";
                return result;
            }
            options.logLevel = *level;
        } else {
            result.error = "unknown option '" + argument + "'";
            return result;
        }
    }
    // Only the first rule that applies is reported. "--autoplay --frames 5" is first told to add
    // --headless, and learns that --frames does not fit only once that is there.
    if (options.windowed && options.fullscreen) result.error = "--windowed and --fullscreen exclude each other";
    else if (options.headless && !options.screenshot.empty())
        result.error = "--screenshot draws the game; it does not go with --headless";
    else if ((options.gamesGiven || options.seedGiven) && !options.autoplay)
        result.error = std::string(options.gamesGiven ? "--games" : "--seed") + " goes with --autoplay";
    else if (options.autoplay && !options.headless)
        result.error = "--autoplay plays without a window: add --headless";
    else if (options.autoplay && options.framesGiven)
        result.error = "--frames does not go with --autoplay, which plays whole games (--games)";
    return result;
}

// Defaults and limits are spelled out as plain text here, so changing one in Options, such as 600
// frames or 1 game, means changing it here too.
std::string UsageText() {
    return "Usage: orvane [options]\n"
           "\n"
           "With no options the game opens its window (at the size and mode of the last run); where no display\n"
           "exists, the bot plays 3 games headless instead.\n"
           "\n"
           "  --windowed        play in a window\n"
           "  --fullscreen      play on the whole screen\n"
           "  --size WxH        window size in pixels (with --screenshot: the picture's size, default 1248x2688)\n"
           "  --screenshot FILE draw --frames frames (1/60 s each, default 30) and save the last one as a PNG\n"
           "  --headless        run without a window, sound or GPU\n"
           "  --frames N        with --headless: run N frames (1/60 s each) and print the game state (default 600)\n"
           "  --autoplay        with --headless: the built-in bot plays whole games; one JSON line per game, then a\n"
           "                    summary line; exit code 1 if a game reaches 10 minutes of game time unfinished\n"
           "  --games N         with --autoplay: play N games in a row (default 1)\n"
           "  --seed S          with --autoplay: seed of the game's randomness (default: from the clock, printed)\n"
           "  --data-dir DIR    keep progress in DIR instead of $XDG_DATA_HOME/orvane (~/.local/share/orvane), and\n"
           "                    read the settings file DIR/config.json instead of ~/.config/orvane/config.json\n"
           "  --resources DIR   read the game's data from DIR (default: $ORVANE_RESOURCES, else ../share/orvane\n"
           "                    beside the executable's folder)\n"
           "  --log-level LEVEL print log lines from LEVEL up: debug, info, warning (default) or error\n"
           "  --version         print the game's version\n"
           "  --help            print this help\n"
           "\n"
           "In the window: F3 shows frame times, F12 saves a screenshot in the data directory.\n";
}

}  // namespace Orvane::App
