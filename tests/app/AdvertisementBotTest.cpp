/*
 * Checks that the driver gets past both kinds of advertisement without a player, counting the
 * frames it needs. The fixture shortens the local advertisements, FramesThrough alternates one
 * press attempt with one frame, and the counts are compared with the configured durations at 60
 * frames a second.
 */
#include <gtest/gtest.h>

#include <optional>

#include "app/GameDriver.h"
#include "platform/render/Screen.h"
#include "services/ServicesFixture.h"

namespace Orvane::Testing {
namespace {

// The bot's way through an advertisement, in the game as the program builds it.
class AdvertisementBotTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        Platform::Screen::SetSize(Platform::Screen::REFERENCE_WIDTH, Platform::Screen::REFERENCE_HEIGHT);
        StartGame({{"LocalAds", {{"interstitialCloseAfter", 0.5}, {"rewardedSeconds", 1}}}});
    }
    // Frames the driver spends on the advertisement until it is gone (it answers true meanwhile).
    int FramesThrough() {
        int frames = 0;
        // The cap of 600 frames, ten seconds, ends the loop if the advertisement never closes; the
        // frame checks then fail.
        while (driver->PressThroughAdvertisement() && frames < 600) {
            StepFrames(1);
            ++frames;
        }
        return frames;
    }

    std::unique_ptr<App::GameDriver> driver = App::MakeGameDriver();
};

TEST_F(AdvertisementBotTest, TheBotClosesAnInterstitialWhenItsButtonAppearsAndWatchesARewardedOneToItsEnd) {
    EXPECT_FALSE(driver->PressThroughAdvertisement()) << "nothing on screen";
    bool closed = false;
    // The result is ignored because a run's first request shows nothing under the pacing rule; the
    // next one must succeed.
    GameShell::AdsManager::RequestInterstitial(nullptr);
    ASSERT_TRUE(GameShell::AdsManager::RequestInterstitial([&] { closed = true; }, -1, true));
    StepFrames(1);
    const int interstitialFrames = FramesThrough();
    EXPECT_TRUE(closed);
    EXPECT_NEAR(interstitialFrames, 30, 2) << "half a second, then the close button";

    StepFrames(1);
    // Empty until the callback runs, so a missing call and a refused reward are told apart.
    std::optional<bool> granted;
    ASSERT_TRUE(GameShell::AdsManager::RequestRewarded([&](bool reward) { granted = reward; }));
    StepFrames(1);
    const int rewardedFrames = FramesThrough();
    EXPECT_EQ(granted, std::optional<bool>(true));
    EXPECT_NEAR(rewardedFrames, 60, 2) << "watched for its whole second";
}

}  // namespace
}  // namespace Orvane::Testing
