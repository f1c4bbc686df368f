#include <gtest/gtest.h>

#include "app/MonkeyRun.h"
#include "platform/base/Random.h"
#include "support/MainSceneFixture.h"

namespace Orvane::Testing {
namespace {

// Whole games played by the input monkey through the pointer queue, as careless people play them.
class InputMonkeyTest : public MainSceneFixture {};

TEST_F(InputMonkeyTest, SeededGamesOfCarelessGesturesBreakNoRuleOfPlay) {
    double played = 0;
    for (const uint64_t seed : {11u, 12u, 13u}) {
        SCOPED_TRACE(seed);
        Platform::Random::InitState(seed);
        const App::MonkeyReport report = App::PlayMonkeyGames(*scene, 2);
        EXPECT_EQ(report.games, 2);
        played += report.gameSeconds;
        for (const std::string& violation : report.violations) ADD_FAILURE() << violation;
    }
    EXPECT_GT(played, 30) << "the games were played, not left at once";
}

}  // namespace
}  // namespace Orvane::Testing
