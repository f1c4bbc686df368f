#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"
#include "support/LocalWebServer.h"
#include "support/TemporaryDirectory.h"

namespace Orvane::Testing {
namespace {

// The built game played by its bot with a games API on the loopback address: each run is one play session, and each
// session arrives once, with the games it played.
TEST(SessionProcessTest, EachAutoplayRunDeliversOneSessionRecordWithItsGames) {
    LocalWebServer server;
    TemporaryDirectory data;
    std::ofstream(data.path() / "config.json") << nlohmann::json{{"GamesApiUrl", server.Url("/ok/api/v")}}.dump();
    std::set<std::string> keys;
    for (const char* seed : {"1", "2"}) {
        SCOPED_TRACE(seed);
        const GameRun run = RunGame("--headless --autoplay --games 2 --seed " + std::string(seed) + " --data-dir " +
                                    data.path().string());
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const auto received = server.received();
        ASSERT_EQ(received.size(), keys.size() + 1) << "one record per run";
        EXPECT_EQ(received.back().path, "/ok/api/v6/analytics/session");
        const nlohmann::json record = nlohmann::json::parse(received.back().body, nullptr, false);
        ASSERT_FALSE(record.is_discarded());
        const nlohmann::json& session = record["session"];
        keys.insert(session["key"].get<std::string>());
        EXPECT_EQ(session["is_first"], keys.size() == 1);
        ASSERT_EQ(session["games"].size(), 2u);
        EXPECT_EQ(session["nb_win"].get<int>() + session["nb_lose"].get<int>(), 2);
        for (const auto& game : session["games"]) EXPECT_GT(game["playtime"].get<int>(), 0);
    }
    EXPECT_EQ(keys.size(), 2u) << "every session has its own key";
}

}  // namespace
}  // namespace Orvane::Testing
