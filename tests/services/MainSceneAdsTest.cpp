/*
 * Plays one round trip from home into the game and back, with an interstitial breaking in on the
 * way out. The back button does not lead home directly: the request puts the advertisement up, the
 * game stays in Playing with time stopped, and closing the advertisement completes the change to
 * Home. Presses go through the real buttons, so a covered button refuses them.
 */
#include <gtest/gtest.h>

#include "menus/MenuGame.h"
#include "menus/MenuHome.h"
#include "platform/render/Screen.h"
#include "platform/ui/ButtonPress.h"
#include "services/ServicesFixture.h"

namespace Orvane::Testing {
namespace {

using States = Game::States;

// The game as the program builds it, services first, played through the buttons a person presses.
class MainSceneAdsTest : public ServicesFixture {
protected:
    // An interval of 0 keeps elapsed time from holding back the second request, and the close
    // button is set to come after 1 second, which keeps the countdown short but still observable.
    void SetUp() override {
        ServicesFixture::SetUp();
        Platform::Screen::SetSize(Platform::Screen::REFERENCE_WIDTH, Platform::Screen::REFERENCE_HEIGHT);
        StartGame({{"InterstitialInterval", 0}, {"LocalAds", {{"interstitialCloseAfter", 1}}}});
    }
    static Game& TheGame() { return *NQBehaviour::GAME; }
};

TEST_F(MainSceneAdsTest, FromHomeThroughPlayAndBackAnInterstitialCoversTheGameUntilItsCloseButtonIsPressed) {
    ASSERT_TRUE(Platform::ButtonPress::Press(TheGame().menuHome->bPlay.Get()));
    EXPECT_EQ(TheGame().state(), States::Playing) << "the first request of a run shows nothing";
    StepSeconds(1);

    ASSERT_TRUE(Platform::ButtonPress::Press(TheGame().menuGame->bBack.Get()));
    StepFrames(2);
    ASSERT_TRUE(Ads()->interstitialVisible());
    EXPECT_EQ(TheGame().state(), States::Playing) << "behind the advertisement";
    EXPECT_EQ(scene->clock().timeScale(), 0) << "the arena is frozen";
    EXPECT_EQ(Network()->closeButton(), nullptr) << "no way out before the countdown";
    EXPECT_FALSE(Platform::ButtonPress::Press(TheGame().menuGame->bBack.Get())) << "the card covers the game";

    // Just over the 1 second configured for the countdown, so the close button must exist by now.
    StepSeconds(1.1f);
    Platform::Button* close = Network()->closeButton();
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(Platform::ButtonPress::Press(close));
    // Checked before another frame is stepped: the press itself finishes the move home and lets
    // time run again.
    EXPECT_EQ(TheGame().state(), States::Home);
    EXPECT_EQ(scene->clock().timeScale(), 1);
    StepFrames(2);
    EXPECT_FALSE(GameShell::AdsManager::AnyFullScreenVisible());
    EXPECT_TRUE(TheGame().menuHome->gameObject()->activeInHierarchy());
    EXPECT_EQ(Data()->GetInterstitialsNb(), 1);
    EXPECT_EQ(Analytics()->events().at("interstitial_show"), 1);
}

}  // namespace
}  // namespace Orvane::Testing
