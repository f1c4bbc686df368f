/*
 * Feeds word lists to ParseCommandLine and checks the options it fills in and the errors it
 * reports, without starting the game. Each test walks a table of cases, and SCOPED_TRACE marks the
 * failing one. The tables cover default values, range limits and options that need or exclude each
 * other.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace Orvane::App {
namespace {

// Splits at white space with no quoting, so it cannot produce an empty argument or one with a
// space in it.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

TEST(CommandLineTest, AutoplayTakesItsGamesAndSeed) {
    struct Case {
        const char* arguments;
        int games;
        uint64_t seed;
        bool seedGiven;
    };
    // Without --games and --seed the expected values are 1 and 0; seedGiven alone tells a missing
    // seed from an explicit 0. The third row uses the largest unsigned 64-bit value and puts
    // --headless last, so the order of options must not matter.
    for (const Case& c : {Case{"--headless --autoplay", 1, 0, false},
                          Case{"--headless --autoplay --games 25 --seed 7", 25, 7, true},
                          Case{"--autoplay --seed 18446744073709551615 --headless", 1, 18446744073709551615ull, true},
                          Case{"--headless --autoplay --seed 0 --data-dir /tmp/x", 1, 0, true}}) {
        SCOPED_TRACE(c.arguments);
        const ParseResult result = ParseCommandLine(Words(c.arguments));
        ASSERT_EQ(result.error, "");
        EXPECT_TRUE(result.options.headless);
        EXPECT_TRUE(result.options.autoplay);
        EXPECT_EQ(result.options.games, c.games);
        EXPECT_EQ(result.options.seed, c.seed);
        EXPECT_EQ(result.options.seedGiven, c.seedGiven);
    }
}

TEST(CommandLineTest, AutoplayCombinationsThatCannotWorkAreRefusedWithTheReason) {
    struct Case {
        const char* arguments;
        const char* error;
    };
    // Seeds just outside the range are refused at both ends: -1, and 18446744073709551616, one
    // more than 64 bits can hold. 3x must be refused as a whole, not read as 3.
    for (const Case& c : {
             Case{"--headless --games 3", "--games goes with --autoplay"},
             Case{"--headless --seed 3", "--seed goes with --autoplay"},
             Case{"--autoplay", "--autoplay plays without a window: add --headless"},
             Case{"--headless --autoplay --frames 10", "--frames does not go with --autoplay"},
             Case{"--headless --autoplay --games 0", "--games needs a whole number of at least 1, not '0'"},
             Case{"--headless --autoplay --games -2", "--games needs a whole number of at least 1, not '-2'"},
             Case{"--headless --autoplay --games 3x", "--games needs a whole number of at least 1, not '3x'"},
             Case{"--headless --autoplay --games", "--games needs a value"},
             Case{"--headless --autoplay --seed -1", "--seed needs a whole number from 0 to 18446744073709551615"},
             Case{"--headless --autoplay --seed 18446744073709551616", "--seed needs a whole number"},
             Case{"--headless --autoplay --seed", "--seed needs a value"},
         }) {
        SCOPED_TRACE(c.arguments);
        const ParseResult result = ParseCommandLine(Words(c.arguments));
        // A substring match, so a row may give only the start of the message.
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    }
}

TEST(CommandLineTest, ResourcesTakesAFolder) {
    struct Case {
        std::vector<std::string> arguments;
        const char* folder;
        const char* error;
    };
    // Arguments are listed one by one because the last row needs an empty one, which Words cannot
    // make. A missing and an empty value give different messages, and the folder stays empty in
    // both.
    for (const Case& c : {Case{{"--headless", "--resources", "/opt/orvane/share"}, "/opt/orvane/share", ""},
                          Case{{"--resources"}, "", "--resources needs a value"},
                          Case{{"--resources", ""}, "", "--resources needs a directory"}}) {
        // The rows have 3, 1 and 2 arguments, so the count identifies the row.
        SCOPED_TRACE(c.arguments.size());
        const ParseResult result = ParseCommandLine(c.arguments);
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(result.options.resourcesDir, c.folder);
    }
}

}  // namespace
}  // namespace Orvane::App
