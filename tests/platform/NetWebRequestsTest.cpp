/*
 * Runs WebRequests against a small local server and checks what arrives, how failures are reported
 * and how long the caller is held up. A test starts a request with a callback that stores the
 * response in the fixture, then drives the request with Poll or Finish until the response is there
 * or the time is up.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/WebRequests.h"
#include "support/LocalWebServer.h"

namespace Orvane::Platform {
namespace {

using Clock = std::chrono::steady_clock;
using Result = WebResponse::Result;

// Each test makes its WebRequests as a local, so it is gone before the fixture whose address the
// callbacks hold.
class NetWebRequestsTest : public ::testing::Test {
protected:
    std::string Url(const std::string& path) const { return server.Url(path); }

    // Polls once a "frame" until the callback came; the response, and the longest poll.
    std::optional<WebResponse> PollUntilDone(WebRequests& requests, double& longestPoll, double limitSeconds = 5) {
        longestPoll = 0;
        const auto end = Clock::now() + std::chrono::duration<double>(limitSeconds);
        // Returns empty when the limit passes first. A response that is already set ends the loop
        // before a single poll, so it has to be cleared between requests.
        while (Clock::now() < end && !response) {
            const auto start = Clock::now();
            requests.Poll();
            // Only the Poll call is timed; the 5 ms sleep between frames stays out of the figure.
            longestPoll = std::max(longestPoll, std::chrono::duration<double>(Clock::now() - start).count());
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return response;
    }
    WebRequests::Callback Keep() {
        return [this](const WebResponse& answer) { response = answer; };
    }

    Testing::LocalWebServer server;
    std::optional<WebResponse> response;
};

TEST_F(NetWebRequestsTest, APostArrivesAsSentAndItsAnswerReachesTheCallback) {
    WebRequests requests;
    requests.Post(Url("/ok"), R"({"a":1})", "application/json", Keep(), {});
    double longest = 0;
    ASSERT_TRUE(PollUntilDone(requests, longest));
    EXPECT_TRUE(response->ok());
    EXPECT_EQ(response->status, 200);
    EXPECT_EQ(response->text, "thanks");
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(server.received()[0].body, R"({"a":1})");
    EXPECT_EQ(server.received()[0].contentType, "application/json");
    EXPECT_EQ(requests.pending(), 0u);

    // Without this the POST's answer would still be there, and the GET would never be polled.
    response.reset();
    requests.Get(Url("/ok"), Keep(), {});
    ASSERT_TRUE(PollUntilDone(requests, longest));
    EXPECT_EQ(response->text, "got");
}

TEST_F(NetWebRequestsTest, FailuresAreToldApartAndNoneBlocksAFrame) {
    const int closedPort = Testing::LocalWebServer::UnusedPort();
    struct Case {
        const char* name;
        std::string url;
        Result result;
        long status;
    };
    // Only the server that did answer, with a 500, counts as a protocol error and has a status.
    // Where no HTTP answer came, the status is 0. The .invalid ending is reserved, so that name
    // never resolves.
    const std::vector<Case> cases = {
        {"server error", Url("/fail"), Result::ProtocolError, 500},
        {"no answer within the total timeout", Url("/silent"), Result::ConnectionError, 0},
        {"connection refused", "http://127.0.0.1:" + std::to_string(closedPort) + "/x", Result::ConnectionError, 0},
        {"a host that does not exist", "http://no-such-host.invalid/x", Result::ConnectionError, 0},
        {"not a web address", "ftp://127.0.0.1/x", Result::ConnectionError, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        response.reset();
        WebRequests requests;
        const auto start = Clock::now();
        requests.Post(c.url, "{}", "application/json", Keep(), {.connectMilliseconds = 300, .totalMilliseconds = 600});
        double longest = 0;
        ASSERT_TRUE(PollUntilDone(requests, longest));
        EXPECT_EQ(response->result, c.result);
        EXPECT_EQ(response->status, c.status);
        EXPECT_FALSE(response->error.empty());
        EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), 2.0) << "the timeout holds";
        // The silent server is given up after 0.6 s, so a Poll that waited for it would exceed
        // this bound twelve times over.
        EXPECT_LT(longest, 0.05) << "a frame's poll never waits for the network";
    }
}

TEST_F(NetWebRequestsTest, FinishingWaitsNoLongerThanItsLimitAndDropsWhatIsLeft) {
    WebRequests requests;
    // The request's own timeout of 60 s is far beyond the wait, so only the limit passed to Finish
    // can end it.
    requests.Post(Url("/silent"), "{}", "application/json", Keep(), {.connectMilliseconds = 5000, .totalMilliseconds = 60000});
    const auto start = Clock::now();
    requests.Finish(0.5);
    const double waited = std::chrono::duration<double>(Clock::now() - start).count();
    EXPECT_GE(waited, 0.45);
    EXPECT_LT(waited, 1.0);
    EXPECT_EQ(requests.pending(), 0u);
    EXPECT_FALSE(response) << "an abandoned request calls nobody back";

    // The same object takes new requests after Finish has dropped the old ones. No Poll follows
    // here, so Finish itself has to deliver the callback.
    requests.Post(Url("/ok"), "{}", "application/json", Keep(), {});
    requests.Finish(2);
    ASSERT_TRUE(response);
    EXPECT_TRUE(response->ok()) << "a quick answer ends the wait early";
}

}  // namespace
}  // namespace Orvane::Platform
