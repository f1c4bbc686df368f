#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/prefs/Preferences.h"
#include "support/GameProcess.h"
#include "support/TemporaryDirectory.h"

namespace Orvane::Testing {
namespace {

// The events of one of the local services' logs in the data directory, by name.
std::map<std::string, int> EventCounts(const std::filesystem::path& file) {
    std::map<std::string, int> counts;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        if (!event.is_discarded()) ++counts[event.value("event", "")];
    }
    return counts;
}

// Two runs of the game, one after the other, on one data directory: what the first counted the second goes on from.
TEST(ServicesProcessTest, CountersAndMilestonesCarryOverFromOneRunToTheNextAndEachMilestoneGoesOutOnce) {
    TemporaryDirectory data;
    // An interstitial at every exit but the first of each run, short enough for the bot to close at once.
    std::ofstream(data.path() / "config.json")
        << R"({"InterstitialInterval": 0, "LocalAds": {"initSeconds": 0, "interstitialLoadSeconds": 0,
              "interstitialCloseAfter": 0.5}})";
    int interstitialsShown = 0;
    for (const char* seed : {"1", "2"}) {
        SCOPED_TRACE(seed);
        const GameRun run = RunGame("--headless --autoplay --games 4 --seed " + std::string(seed) + " --data-dir " +
                                    data.path().string());
        ASSERT_EQ(run.exitCode, 0) << run.output;
        std::istringstream lines(run.output);
        for (std::string line; std::getline(lines, line);) {
            const nlohmann::json game = nlohmann::json::parse(line, nullptr, false);
            if (game.contains("advertisements")) interstitialsShown += game["advertisements"]["interstitials"].get<int>();
        }
    }
    // Each run: the first play press opens the gate, then every exit shows one (the last game's exit never comes);
    // a timed-bonus offer the bot turns down at Home adds one more.
    EXPECT_GE(interstitialsShown, 12);

    Platform::Preferences prefs;
    ASSERT_TRUE(prefs.Open(data.path()));
    EXPECT_EQ(prefs.GetInt("NQ_PLAYER_LAUNCH_COUNT1", 0), 2);
    EXPECT_EQ(prefs.GetInt("NQ_PLAYER_GAME_COUNT1", 0), 8);
    EXPECT_EQ(prefs.GetInt("INTERSTITIALS_NB1", 0), interstitialsShown);
    EXPECT_EQ(prefs.GetInt("MMP_EVENT_10_interstitials_watched1", 0), 1);
    prefs.Close();

    const std::map<std::string, int> attribution = EventCounts(data.path() / "analytics" / "tenjin.jsonl");
    EXPECT_EQ(attribution.count("10_interstitials_watched"), 1u) << "reached in the second run";
    for (const auto& [name, count] : attribution) EXPECT_EQ(count, 1) << name << " went out more than once";
    const std::map<std::string, int> analytics = EventCounts(data.path() / "analytics" / "firebase.jsonl");
    EXPECT_EQ(analytics.at("nq_level_finished"), 8);
    EXPECT_EQ(analytics.at("nq_10_interstitials_watched"), 1);
    EXPECT_GE(analytics.at("ad_impression"), 12) << "every interstitial pays more than the threshold";
}

}  // namespace
}  // namespace Orvane::Testing
