/*
 * Starts the game as a separate process through RunGame and judges it by its exit code, its output
 * and the files it leaves. A plain headless run prints one state object, while autoplay prints one
 * line per game and then a summary. Tests of continued progress start a second process on the same
 * data directory, and temporary directories keep the saves of different tests apart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/prefs/Preferences.h"
#include "support/GameProcess.h"
#include "support/TemporaryDirectory.h"

namespace Orvane::App {
namespace {

using Testing::GameRun;
using Testing::GameStderr;
using Testing::RunGame;

// Parses every line, and parse throws on anything that is not JSON, so stray text in the output
// fails the calling test.
std::vector<nlohmann::json> JsonLines(const std::string& output) {
    std::vector<nlohmann::json> lines;
    std::istringstream stream(output);
    for (std::string line; std::getline(stream, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(HeadlessRunTest, PrintsTheStateAndContinuesAtTheStoredLevelInANewProcess) {
    Testing::TemporaryDirectory data;
    const std::string dataDir = "--data-dir " + data.path().string();

    GameRun first = RunGame("--headless --frames 5 " + dataDir);
    ASSERT_EQ(first.exitCode, 0);
    nlohmann::json line = nlohmann::json::parse(first.output);
    EXPECT_EQ(line["state"], "Home");
    EXPECT_EQ(line["level"], 1);
    EXPECT_EQ(line["map"], "Map0(Clone)");
    EXPECT_TRUE(std::filesystem::exists(data.path() / "prefs.sqlite3"));

    // A level won earlier, as the progress store records it.
    Platform::Preferences store;
    // The store is opened between the two processes and closed before the second starts, so that
    // they never use the database at the same time.
    ASSERT_TRUE(store.Open(data.path()));
    EXPECT_TRUE(store.HasKey("gamedata1")) << "the save document is written when the game quits";
    store.SetInt("LEVEL1", 2);
    store.Close();

    GameRun second = RunGame("--headless --frames 5 " + dataDir);
    ASSERT_EQ(second.exitCode, 0);
    line = nlohmann::json::parse(second.output);
    // Level 2 was written only to the store, so seeing it here proves that the new process read it
    // from there. The map index is again one less than the level.
    EXPECT_EQ(line["level"], 2);
    EXPECT_EQ(line["map"], "Map1(Clone)");
}

TEST(HeadlessRunTest, CommandLineErrorsExitWithTwoAndHelpAndVersionWork) {
    struct Case {
        const char* arguments;
        int exitCode;
        const char* output;
    };
    // Rows with an empty output text check the exit code alone, since searching for an empty
    // string succeeds at position 0. --help appears twice to look for two different options in its
    // text.
    for (const Case& c : {Case{"--bogus", 2, ""}, Case{"--headless --frames", 2, ""},
                          Case{"--headless --frames zero", 2, ""}, Case{"--help", 0, "--data-dir"},
                          Case{"--version", 0, "Orvane Dice Arena"}, Case{"--headless --games 2", 2, ""},
                          Case{"--headless --autoplay --games 0", 2, ""}, Case{"--help", 0, "--autoplay"},
                          Case{"--headless --autoplay --seed x1", 2, ""}}) {
        const GameRun result = RunGame(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments;
        EXPECT_NE(result.output.find(c.output), std::string::npos) << c.arguments;
    }
}

TEST(HeadlessRunTest, WithNoDisplayThePlainCommandRunsHeadlessInsteadOfAnInvisibleWindow) {
    Testing::TemporaryDirectory data;
    // env -u removes both display variables from the child's environment, so the test behaves the
    // same on a desktop and on a machine without one.
    const GameRun result =
        RunGame("--frames 3 --data-dir " + data.path().string(), "env -u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(nlohmann::json::parse(result.output)["state"], "Home");
}

TEST(HeadlessRunTest, WithNoDisplayAndNoOptionsTheBotPlaysThreeGames) {
    Testing::TemporaryDirectory data;
    const GameRun result = RunGame("--data-dir " + data.path().string(), "env -u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_EQ(result.exitCode, 0);
    const std::vector<nlohmann::json> lines = JsonLines(result.output);
    // Three game lines and one summary, so index 2 is the last game and index 3 the summary.
    ASSERT_EQ(lines.size(), 4u) << result.output;
    EXPECT_EQ(lines[2]["game"], 3);
    EXPECT_EQ(lines[3]["games"], 3);
    EXPECT_EQ(lines[3]["timeouts"], 0);
}

// Whole games by the bot, each in a fresh data directory unless shared; the outcome depends on the game's balance,
// so the checks follow the results rather than expecting particular ones.
TEST(HeadlessRunTest, AutoplayGamesEndAndAWinContinuesAtTheNextLevelAndMapInANewProcess) {
    Testing::TemporaryDirectory data;
    const std::string dataDir = " --data-dir " + data.path().string();
    const GameRun first = RunGame("--headless --autoplay --games 4 --seed 2" + dataDir);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::vector<nlohmann::json> lines = JsonLines(first.output);
    ASSERT_EQ(lines.size(), 5u) << first.output;
    // The expected level and the totals are rebuilt from the reported results, and the summary
    // must agree with them.
    int level = 1, wins = 0, losses = 0;
    double seconds = 0, sinceShown = 0;
    for (int i = 0; i < 4; ++i) {
        const nlohmann::json& game = lines[static_cast<size_t>(i)];
        SCOPED_TRACE(game.dump());
        // The shipped pacing: nothing at the run's first request, then at most one per 20 seconds. A game begins
        // with one on the way back to Home once the games since the last one have lasted that long, and the play
        // press that follows within the interval shows none.
        const bool due = i > 0 && sinceShown >= 20;
        EXPECT_EQ(game["advertisements"]["interstitials"], due ? 1 : 0);
        // The counter restarts before this game's seconds are added, because the advertisement
        // came ahead of the game. With games of 12, 11 and 15 seconds the total is 23 at the
        // third, which shows one, and 15 at the fourth, which shows none.
        if (due) sinceShown = 0;
        sinceShown += game["seconds"].get<double>();
        // Rewarded advertisements buy the reel's bonus die or, while one runs, a timed bonus: from level 3, one a Home.
        const int rewarded = game["advertisements"]["rewarded"].get<int>();
        EXPECT_LE(rewarded, 1);
        if (rewarded > 0) {
            EXPECT_GE(level, 3);
            EXPECT_TRUE(game["bonusDice"].is_string());
        }
        EXPECT_EQ(game["game"], i + 1);
        EXPECT_EQ(game["level"], level);
        EXPECT_EQ(game["map"], "Map" + std::to_string(level - 1));
        EXPECT_LT(game["seconds"].get<double>(), 600);
        EXPECT_GE(game["diceThrown"]["player"].get<int>(), 1);
        EXPECT_TRUE(game["monstersSummoned"].contains("opponent"));
        seconds += game["seconds"].get<double>();
        if (game["result"] == "Win") {
            ++wins;
            ++level;
        } else {
            EXPECT_EQ(game["result"], "Lose");
            ++losses;
        }
    }
    const nlohmann::json& summary = lines[4];
    EXPECT_EQ(summary["games"], 4);
    EXPECT_EQ(summary["wins"], wins);
    EXPECT_EQ(summary["losses"], losses);
    EXPECT_EQ(summary["timeouts"], 0);
    // Adding up printed values can differ slightly from the program's own total, hence the
    // tolerance.
    EXPECT_NEAR(summary["seconds"].get<double>(), seconds, 0.01);
    EXPECT_TRUE(summary.contains("wallSeconds"));
    // With no win the second process would start at level 1 again and prove nothing, so the test
    // stops here.
    ASSERT_GE(wins, 1) << "the bot never won: no level to continue at";

    const GameRun next = RunGame("--headless --autoplay --games 1 --seed 3" + dataDir);
    ASSERT_EQ(next.exitCode, 0) << next.output;
    const nlohmann::json game = JsonLines(next.output).front();
    // Levels start at 1 and maps at 0: after two wins the new process must play level 3 on Map2.
    EXPECT_EQ(game["level"], 1 + wins);
    EXPECT_EQ(game["map"], "Map" + std::to_string(wins));
}

// A run whose progress never reached the disk used to end with 0, as if it had.
TEST(HeadlessRunTest, AutoplayWhoseProgressCannotBeSavedSaysWhyAndExitsNonZero) {
    Testing::TemporaryDirectory data;
    // SQLite keeps its write-ahead log in a file of this name. A directory in that place stops the
    // database from being used, whatever rights the user running the test has.
    std::filesystem::create_directory(data.path() / "prefs.sqlite3-wal");
    const GameRun run = RunGame("--headless --autoplay --games 1 --seed 2 --data-dir " + data.path().string(), "",
                                GameStderr::Capture);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("Progress is not being saved"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("orvane: progress could not be saved: cannot use the preferences database"),
              std::string::npos)
        << run.output;
    // The capture mixes messages with the JSON lines, so JsonLines would throw on it; opening
    // braces are counted instead.
    const auto gameLines = std::count(run.output.begin(), run.output.end(), '{');
    EXPECT_GE(gameLines, 2) << "the games are still played and reported";
}

TEST(HeadlessRunTest, TheSameSeedPlaysTheSameGames) {
    auto play = [] {
        // Each play gets its own empty directory, since progress saved by the first would change
        // the level the second starts at.
        Testing::TemporaryDirectory data;
        GameRun result = RunGame("--headless --autoplay --games 3 --seed 11 --data-dir " + data.path().string());
        EXPECT_EQ(result.exitCode, 0);
        std::vector<nlohmann::json> lines = JsonLines(result.output);
        // Real time differs from run to run; the remaining fields must match exactly.
        if (!lines.empty()) lines.back().erase("wallSeconds");
        return lines;
    };
    const std::vector<nlohmann::json> first = play();
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(play(), first);
}

TEST(HeadlessRunTest, AnUnwritableDataDirectoryIsReportedClearly) {
    Testing::TemporaryDirectory data;
    const std::filesystem::path file = data.path() / "a-file";
    // An ordinary file stands where a parent directory is needed, so the data directory cannot be
    // created, even by a user whom permissions would not stop.
    std::FILE* handle = std::fopen(file.c_str(), "w");
    ASSERT_NE(handle, nullptr);
    std::fclose(handle);
    const GameRun result = RunGame("--headless --frames 1 --data-dir " + (file / "inside").string());
    EXPECT_EQ(result.exitCode, 1);
}

}  // namespace
}  // namespace Orvane::App
