/*
 * Checks what the log level option changes, from two ends: the game started with a command line
 * through RunGame, and the argument parser called directly. The runs are judged by exit code and
 * by pieces of the captured text, the parser by a table of argument lists. The quiet and the
 * chatty game share one seed, so apart from their data directories they differ in the level option
 * alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/CommandLine.h"
#include "support/GameProcess.h"
#include "support/TemporaryDirectory.h"

namespace Orvane::Testing {
namespace {

using Platform::LogLevel;

// One bot game, as a person starts it from the terminal, with what it prints on both streams.
GameRun PlayOneGame(const std::string& extra) {
    // A fresh directory for each run keeps saved data of one game out of the next. It is a local,
    // so it lasts until RunGame has returned.
    TemporaryDirectory data;
    return RunGame("--headless --autoplay --games 1 --seed 5 --data-dir " + data.path().string() + " " + extra, "",
                   GameStderr::Capture);
}

TEST(LogLevelTest, ByDefaultAGamePrintsNoPlayByPlayAndLogLevelDebugShowsItAsWritten) {
    const GameRun quiet = PlayOneGame("");
    ASSERT_EQ(quiet.exitCode, 0) << quiet.output;
    EXPECT_EQ(quiet.output.find("[debug]"), std::string::npos) << quiet.output;
    EXPECT_EQ(quiet.output.find("[info]"), std::string::npos) << quiet.output;
    EXPECT_NE(quiet.output.find("\"games\":1"), std::string::npos) << "the report still comes";

    const GameRun chatty = PlayOneGame("--log-level debug");
    ASSERT_EQ(chatty.exitCode, 0);
    EXPECT_NE(chatty.output.find("[debug] dice: Added dice (nb dices = 1)"), std::string::npos);
    EXPECT_NE(chatty.output.find("[debug] dice: stack : True("), std::string::npos) << "a monster died in the game";
    EXPECT_NE(chatty.output.find(")  clock remaining : "), std::string::npos);
}

TEST(LogLevelTest, TheOptionTakesALevelByNameAndRefusesAnythingElse) {
    struct Case {
        std::vector<std::string> arguments;
        LogLevel level;
        const char* error;  // a part of it; empty: accepted
    };
    const Case cases[] = {
        {{}, LogLevel::Warning, ""},
        {{"--log-level", "debug"}, LogLevel::Debug, ""},
        {{"--log-level", "info", "--windowed"}, LogLevel::Info, ""},
        {{"--log-level", "error"}, LogLevel::Error, ""},
        {{"--log-level", "loud"}, LogLevel::Warning, "--log-level needs debug, info, warning or error, not 'loud'"},
        {{"--log-level"}, LogLevel::Warning, "--log-level needs a value"},
    };
    for (const Case& c : cases) {
        // The trace names a row by its last argument, so the row with the info level shows up as
        // "--windowed".
        SCOPED_TRACE(c.arguments.empty() ? "(none)" : c.arguments.back());
        const App::ParseResult result = App::ParseCommandLine(c.arguments);
        // The level is compared for accepted rows alone; a refused row is judged by its message,
        // of which the table need hold just a part.
        if (*c.error == '\0') {
            EXPECT_EQ(result.error, "");
            EXPECT_EQ(result.options.logLevel, c.level);
        } else {
            EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
        }
    }
}

TEST(LogLevelTest, ABadLevelIsAnErrorWithTheUsage) {
    const GameRun run = RunGame("--log-level loud", "", GameStderr::Capture);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("--log-level LEVEL"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace Orvane::Testing
