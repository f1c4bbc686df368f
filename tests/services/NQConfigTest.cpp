/*
 * Checks how the settings are put together from the shipped resource and an optional player's
 * file, and what is logged on the way. Each test writes its file into a temporary directory,
 * creates a config from it and compares the fields with the shipped ones. A log capture opened
 * before the call counts the complaints. Damaged input never stops the creation: the affected
 * setting keeps its shipped value and a line names the problem.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "services/NQConfig.h"
#include "support/TemporaryDirectory.h"

namespace Orvane::Testing {
namespace {

using GameShell::NQConfig;

TEST(NQConfigTest, TheShippedResourceSetsEveryFieldAndThePlayersFileReplacesOnlyWhatItNames) {
    Platform::LogCapture log;
    const auto shipped = NQConfig::Create();
    EXPECT_EQ(log.Count("[GameShell][CONFIG]"), 0u) << "the shipped resource is clean";
    EXPECT_EQ(shipped->InterstitialInterval, 20);
    EXPECT_FALSE(shipped->AndroidInterstitial.empty()) << "the unit ids are settings of the resource";
    EXPECT_FALSE(shipped->LocalAds.cards.empty());

    TemporaryDirectory directory;
    const auto file = directory.path() / "config.json";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Create reads the file.
    std::ofstream(file) << R"({"InterstitialInterval": 45, "LocalAds": {"rewardedSeconds": 3}, "activeLogs": ["Requests"]})";
    const auto edited = NQConfig::Create(file);
    EXPECT_EQ(edited->InterstitialInterval, 45);
    EXPECT_EQ(edited->LocalAds.rewardedSeconds, 3);
    EXPECT_EQ(edited->activeLogs, GameShell::Requests);
    // The file names only rewardedSeconds inside LocalAds. That this neighbour keeps its shipped
    // value shows that nested objects are merged field by field and not replaced whole.
    EXPECT_EQ(edited->LocalAds.interstitialCloseAfter, shipped->LocalAds.interstitialCloseAfter);
    EXPECT_EQ(edited->AndroidRewarded, shipped->AndroidRewarded);
    EXPECT_EQ(log.Count("[GameShell][CONFIG]"), 0u);
}

TEST(NQConfigTest, ADamagedSettingsFileIsReportedByNameAndTheGameStartsWithTheShippedValues) {
    struct Case {
        const char* name;
        const char* text;          // none: config.json is a directory, which cannot be read
        std::string expectedLine;  // completes "[GameShell][CONFIG] the settings file <path>"
    };
    // The first two texts fail as a whole, one for its missing brace and one for being an array,
    // and share a message. The others parse, and the message names the field, with its parent for
    // a nested one: "LocalAds.closeAfter".
    const std::vector<Case> cases = {
        {"not JSON", R"({"InterstitialInterval": 5,)", " is not a JSON object of settings: ignored"},
        {"not an object", "[5]", " is not a JSON object of settings: ignored"},
        {"unknown field", R"({"InterstitialIntervall": 5})", ": unknown field \"InterstitialIntervall\" ignored"},
        {"wrong type", R"({"InterstitialInterval": "5"})", ": field \"InterstitialInterval\" has the wrong type"},
        {"unknown log category", R"({"activeLogs": ["Everything"]})", ": field \"activeLogs\" has the wrong type"},
        {"unknown nested field", R"({"LocalAds": {"closeAfter": 5}})", ": unknown field \"LocalAds.closeAfter\""},
        {"unreadable", nullptr, " cannot be read: ignored"},
    };
    const auto shipped = NQConfig::Create();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryDirectory directory;
        const auto file = directory.path() / "config.json";
        if (c.text != nullptr) std::ofstream(file) << c.text;
        else std::filesystem::create_directory(file);
        // A new capture for each case, so that a line logged for an earlier one cannot satisfy the
        // check.
        Platform::LogCapture log;
        const auto config = NQConfig::Create(file);
        EXPECT_TRUE(log.Contains("[GameShell][CONFIG] the settings file " + file.string() + c.expectedLine));
        EXPECT_EQ(config->InterstitialInterval, shipped->InterstitialInterval);
        EXPECT_EQ(config->LocalAds.interstitialCloseAfter, shipped->LocalAds.interstitialCloseAfter);
        EXPECT_EQ(config->activeLogs, shipped->activeLogs);
    }
}

TEST(NQConfigTest, NoValueOfTheSettingsEverReachesTheLog) {
    TemporaryDirectory directory;
    const auto file = directory.path() / "config.json";
    // FbAppId is an array and AndroidBanner a number, which gives the two wrong types; "Unknown"
    // is the third complaint. The other two fields are accepted, and their values must stay out of
    // the log as well.
    std::ofstream(file) << R"({"FbClientToken": "tok-4f9a", "FbAppId": ["app-77b1"], "AndroidBanner": 1234987, )"
                           R"("gameNqId": "key-c0ffee", "Unknown": "val-5e5e"})";
    Platform::LogCapture log;
    const auto config = NQConfig::Create(file);
    EXPECT_EQ(config->FbClientToken, "tok-4f9a");
    EXPECT_EQ(log.Count("[GameShell][CONFIG]"), 3u) << "two wrong types and an unknown field";
    // Looks through every captured record and not only the config lines, since a value could leak
    // under another category.
    for (const Platform::LogRecord& record : log.Records())
        for (const char* value : {"tok-4f9a", "app-77b1", "1234987", "key-c0ffee", "val-5e5e"})
            EXPECT_EQ(record.message.find(value), std::string::npos) << record.message;
}

TEST(NQConfigTest, AMissingSettingsFileIsNoError) {
    TemporaryDirectory directory;
    Platform::LogCapture log;
    // The directory exists and the file does not, as for a player who never wrote settings. Unlike
    // an unreadable file, this must leave no line.
    NQConfig::Create(directory.path() / "config.json");
    EXPECT_EQ(log.Count("[GameShell][CONFIG]"), 0u);
}

}  // namespace
}  // namespace Orvane::Testing
