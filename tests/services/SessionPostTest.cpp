/*
 * Ends play sessions and watches what becomes of their records, against a small web server on the
 * loopback address or against addresses that give no good answer. Begin starts the services with a
 * chosen address and log setting, EndSession sets the post going, and StepUntilAnswered runs
 * frames until the request manager has nothing pending. The tests then read the server's received
 * posts and the fixture's log. Frames and the quit are timed with a steady clock, so those checks
 * depend on real time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "services/AnalyticsManager.h"
#include "services/RequestManager.h"
#include "services/ServicesFixture.h"
#include "support/LocalWebServer.h"

namespace Orvane::Testing {
namespace {

using Clock = std::chrono::steady_clock;

// The play-session record posted to a games API on the loopback address.
class SessionPostTest : public ServicesFixture {
protected:
    static nlohmann::json Settings(const std::string& address, bool requestLogs) {
        nlohmann::json settings = AdServices::Instant();
        // The address is a prefix ending in "v" to which "6/analytics/session" is appended:
        // "/ok/api/v" is posted to as "/ok/api/v6/analytics/session".
        settings["GamesApiUrl"] = address;
        settings["activeLogs"] = requestLogs ? nlohmann::json{"Requests"} : nlohmann::json::array();
        return settings;
    }
    void Begin(const std::string& address, bool requestLogs = true) {
        StartServices(Settings(address, requestLogs));
        StepFrames(1);
    }
    // Steps frames until nothing is pending; the longest frame.
    double StepUntilAnswered(double limitSeconds = 5) {
        double longest = 0;
        // The deadline keeps a request that never finishes from hanging the test, so returning
        // does not prove an answer: callers check pending() or the received posts themselves.
        const auto end = Clock::now() + std::chrono::duration<double>(limitSeconds);
        while (GameShell::RequestManager::Current()->pending() > 0 && Clock::now() < end) {
            const auto start = Clock::now();
            StepFrames(1);
            longest = std::max(longest, std::chrono::duration<double>(Clock::now() - start).count());
        }
        return longest;
    }
    bool LoggedAsError() const {
        for (const Platform::LogRecord& record : log.Records())
            if (record.level >= Platform::LogLevel::Error) return true;
        return false;
    }
    static const std::string ERROR_LINE;
    LocalWebServer server;
};

const std::string SessionPostTest::ERROR_LINE = "[GameShell - Request][POST][ERROR] ";

TEST_F(SessionPostTest, TheGamesApiReceivesTheRecordAsJson) {
    Begin(server.Url("/ok/api/v"));
    Analytics()->EndSession();
    StepUntilAnswered();
    ASSERT_EQ(server.received().size(), 1u);
    const LocalWebServer::Received post = server.received()[0];
    EXPECT_EQ(post.path, "/ok/api/v6/analytics/session");
    EXPECT_EQ(post.contentType, "application/json");
    EXPECT_EQ(nlohmann::ordered_json::parse(post.body), *Analytics()->lastRecord());
    EXPECT_FALSE(log.Contains(ERROR_LINE));
}

TEST_F(SessionPostTest, FailuresAreOnlyLoggedAndOnlyWithRequestLogsOn) {
    struct Case {
        const char* name;
        std::string address;
        // A piece of the expected error text; "onnect" fits both "Connect" and "connect".
        const char* error;
    };
    const int closedPort = LocalWebServer::UnusedPort();
    const std::vector<Case> cases = {
        {"server error", server.Url("/fail/v"), "HTTP/1.1 500"},
        {"connection refused", "http://127.0.0.1:" + std::to_string(closedPort) + "/v", "onnect"},
        {"a wrong address", "http://no-such-host.invalid/v", "resolve"},
    };
    for (const Case& c : cases) {
        for (const bool requestLogs : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (requestLogs ? " with request logs" : " without"));
            Restart(Settings(c.address, requestLogs));
            StepFrames(1);
            // Drops whatever the restart logged, so that the searches below see only the post.
            log.Clear();
            Analytics()->EndSession();
            StepUntilAnswered();
            EXPECT_EQ(GameShell::RequestManager::Current()->pending(), 0u);
            EXPECT_EQ(log.Contains(ERROR_LINE + c.address + "6/analytics/session "), requestLogs);
            EXPECT_EQ(log.Contains(c.error), requestLogs);
        }
    }
}

TEST_F(SessionPostTest, AServerThatNeverAnswersBlocksNoFrameAndHoldsTheQuitForTwoSecondsAtMost) {
    Begin(server.Url("/silent/v"));
    Analytics()->EndSession();
    for (int i = 0; i < 30; ++i) {
        const auto start = Clock::now();
        StepFrames(1);
        EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), 0.05);
    }
    EXPECT_EQ(GameShell::RequestManager::Current()->pending(), 1u);
    // Quitting posts the running session too, and waits for both.
    const auto start = Clock::now();
    // Two posts are unanswered by now, but the wait is shared: two seconds for each in turn would
    // make about four and break the 2.5 limit.
    scene->SendApplicationQuit();
    const double waited = std::chrono::duration<double>(Clock::now() - start).count();
    EXPECT_GE(waited, 1.9);
    EXPECT_LT(waited, 2.5);
}

TEST_F(SessionPostTest, WithNoAddressNothingIsSentAndNothingIsLoggedAsAnError) {
    Begin("");
    Analytics()->EndSession();
    // No frame has been stepped since EndSession, so zero here means that nothing was queued, not
    // that a request has come and gone.
    EXPECT_EQ(GameShell::RequestManager::Current()->pending(), 0u);
    ASSERT_TRUE(Analytics()->lastRecord()) << "the record is made all the same";
    scene->SendApplicationQuit();
    EXPECT_TRUE(server.received().empty());
    EXPECT_FALSE(LoggedAsError());
    EXPECT_FALSE(log.Contains("[GameShell - Request]"));
}

}  // namespace
}  // namespace Orvane::Testing
