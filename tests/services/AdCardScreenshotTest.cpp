/*
 * Renders the game with advertisement cards over it and judges the picture by the share of pixels
 * of one colour in a region, so a card that counts as visible but is not drawn still fails. The
 * tests drive the game by button presses, taps or a direct request, step the time forward, take a
 * frame and measure parts of it with the colour functions below. Regions are fractions of the
 * picture in the order left, right, top, bottom, with the vertical axis running downwards. The
 * waits before each frame are tied to the card's countdown or watching time, so changing either
 * means changing both.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "menus/MenuGame.h"
#include "menus/MenuHome.h"
#include "platform/ui/ButtonPress.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTestDriver.h"
#include "services/ServicesFixture.h"
#include "services/SettingManager.h"
#include "support/RenderedGameFixture.h"

namespace Orvane::Testing {
namespace {

using States = Game::States;

// The colours the network's screens are drawn in, as they read back.
bool Dark(const RenderPicture::Pixel& p) { return p.r + p.g + p.b < 90; }
// A very dark blue can pass both this and Dark: (10, 10, 40) sums to 60 and its blue leads red by
// 30.
bool Panel(const RenderPicture::Pixel& p) { return p.b > p.r + 20 && p.r < 50 && p.b < 80; }
// The lead over red keeps white and grey out: (255, 255, 255) is bright enough in green but leads
// by nothing.
bool Accent(const RenderPicture::Pixel& p) { return p.g > 170 && p.g > p.r + 60 && p.g > p.b; }
bool White(const RenderPicture::Pixel& p) { return p.IsWhite(); }
bool ShowingBlue(const RenderPicture::Pixel& p) { return p.b > 200 && p.b > p.r + 80; }
// Small text on a small picture is mostly its smoothed edges.
bool Light(const RenderPicture::Pixel& p) { return p.r > 140 && p.g > 140 && p.b > 140; }

// The advertisement network's screens over the game, drawn with OpenGL on an offscreen image (SDL's offscreen driver
// when there is no display), the banner under them.
class AdCardScreenshotTest : public RenderedFixture<ServicesFixture> {
protected:
    static constexpr int WIDTH = 312, HEIGHT = 672;

    AdCardScreenshotTest() : RenderedFixture(WIDTH, HEIGHT) {}

    void SetUp() override {
        RenderedFixture::SetUp();
        // A skip or fatal failure inside the base SetUp only returns from that call, so it is
        // checked here before a game is started on a fixture that is not ready.
        if (IsSkipped() || HasFatalFailure()) return;
        // With no interval between interstitials, the back press in the first test can show one
        // straight away. The two seconds are the countdown that test waits out.
        StartGame({{"InterstitialInterval", 0}, {"LocalAds", {{"interstitialCloseAfter", 2}}}});
    }
};

TEST_F(AdCardScreenshotTest, TheCardCoversTheFrozenGameWithItsTextItsCountdownAndThenItsCloseButton) {
    Game& game = *NQBehaviour::GAME;
    ASSERT_TRUE(Platform::ButtonPress::Press(game.menuHome->bPlay.Get()));
    StepSeconds(1);
    const RenderPicture before = Frame();
    EXPECT_GT(before.Share(0, 1, 0.94f, 1, [](const RenderPicture::Pixel& p) { return p.b > p.r + 60; }), 0.5f)
        << "the banner along the bottom";

    ASSERT_TRUE(Platform::ButtonPress::Press(game.menuGame->bBack.Get()));
    StepFrames(3);
    ASSERT_TRUE(Ads()->interstitialVisible());
    // Taken three frames after the press, when the countdown has barely begun: the bar is filled
    // at its left end but not from the middle on, and the close button's place holds almost no
    // white.
    const RenderPicture counting = Frame();
    EXPECT_GT(counting.Share(0, 1, 0, 0.2f, Dark), 0.6f) << "the cover darkens the game above the card";
    EXPECT_GT(counting.Share(0, 1, 0.86f, 1, Dark), 0.6f) << "and below it, the banner included";
    EXPECT_GT(counting.Share(0.15f, 0.85f, 0.5f, 0.7f, Panel), 0.6f) << "the card's panel in the middle";
    EXPECT_GT(counting.Share(0.1f, 0.9f, 0.3f, 0.4f, Accent), 0.02f) << "its title";
    EXPECT_GT(counting.Share(0.15f, 0.85f, 0.4f, 0.6f, White), 0.01f) << "its text";
    EXPECT_LT(counting.Share(0.84f, 0.96f, 0.03f, 0.09f, White), 0.05f) << "no close button during the countdown";
    EXPECT_GT(counting.Share(0.16f, 0.18f, 0.73f, 0.74f, Accent), 0.5f) << "the countdown's bar has begun";
    EXPECT_LT(counting.Share(0.5f, 0.8f, 0.73f, 0.74f, Accent), 0.05f) << "and has a long way to go";

    // Just past the two seconds set in SetUp. The region that had to stay below 0.05 white must
    // now exceed 0.5.
    StepSeconds(2.1f);
    const RenderPicture closable = Frame();
    EXPECT_GT(closable.Share(0.84f, 0.96f, 0.03f, 0.09f, White), 0.5f) << "the close button, upper right";
    EXPECT_GT(closable.Share(0.2f, 0.8f, 0.73f, 0.74f, Accent), 0.9f) << "the bar is full";
    ASSERT_TRUE(Platform::ButtonPress::Press(Network()->closeButton()));
    EXPECT_EQ(game.state(), States::Home);
}

TEST_F(AdCardScreenshotTest, ARewardedCardCanBeLeftAtAnyTimeAndFillsItsBarUntilTheRewardIsEarned) {
    Game& game = *NQBehaviour::GAME;
    // Stays empty until the callback runs, which tells a missing answer apart from a refusal.
    std::optional<bool> granted;
    ASSERT_TRUE(GameShell::AdsManager::RequestRewarded([&](bool reward) { granted = reward; }));
    // A third of the bar after 0.5 s puts the reward at about 1.5 s, so the further 1.1 s below,
    // 1.6 s in total, fill it.
    StepSeconds(0.5f);
    ASSERT_TRUE(Ads()->rewardedVisible());
    const RenderPicture watching = Frame();
    EXPECT_GT(watching.Share(0.84f, 0.96f, 0.03f, 0.09f, White), 0.5f) << "its close button from the start";
    EXPECT_GT(watching.Share(0.16f, 0.3f, 0.73f, 0.74f, Accent), 0.5f) << "a third of the bar filled";
    EXPECT_LT(watching.Share(0.6f, 0.84f, 0.73f, 0.74f, Accent), 0.05f);
    EXPECT_EQ(game.state(), States::Home) << "under the card";

    StepSeconds(1.1f);
    const RenderPicture earned = Frame();
    EXPECT_GT(earned.Share(0.2f, 0.8f, 0.73f, 0.74f, Accent), 0.9f) << "the bar is full";
    ASSERT_TRUE(Platform::ButtonPress::Press(Network()->closeButton()));
    EXPECT_EQ(granted, std::optional<bool>(true));
}

TEST_F(AdCardScreenshotTest, TheMediationDebuggerCoversEverythingWithARowPerFormatColouredByItsState) {
    Game& game = *NQBehaviour::GAME;
    StepSeconds(1);
    ASSERT_TRUE(Platform::ButtonPress::Press(game.menuHome->bSetting.Get()));
    StepSeconds(0.5f);
    const auto& version = *GameShell::SettingManager::Current()->tVersion->GetComponent<Platform::RectTransform>();
    // Two taps on the version label 0.1 s apart open the debugger, which has to exist one frame
    // later.
    ASSERT_TRUE(Platform::UiTestDriver::Tap(version));
    StepSeconds(0.1f);
    ASSERT_TRUE(Platform::UiTestDriver::Tap(version));
    StepFrames(1);
    ASSERT_NE(Network()->debugger(), nullptr);

    const RenderPicture shown = Frame();
    struct Region {
        float x0, x1, y0, y1;
        bool (*colour)(const RenderPicture::Pixel&);
        float atLeast;
        const char* what;
    };
    // The three format rows lie 0.16 of the height apart (0.37, 0.53, 0.69), with their state on
    // the right. The panel region is measured twice, for its background and for the sparse text on
    // it, hence minimum shares as different as 0.6 and 0.02.
    const Region regions[] = {
        {0, 1, 0, 0.12f, Dark, 0.9f, "the cover darkens the settings panel and home above"},
        {0, 1, 0.88f, 1, Dark, 0.9f, "and the banner below"},
        {0.06f, 0.94f, 0.22f, 0.34f, Panel, 0.6f, "the card's panel"},
        {0.06f, 0.94f, 0.22f, 0.34f, Light, 0.02f, "the network's identity on it"},
        {0.08f, 0.6f, 0.17f, 0.21f, Accent, 0.05f, "its title"},
        {0.83f, 0.9f, 0.18f, 0.2f, White, 0.5f, "its close button, upper right"},
        {0.6f, 0.9f, 0.37f, 0.40f, ShowingBlue, 0.03f, "the banner row: showing"},
        {0.6f, 0.9f, 0.53f, 0.56f, Accent, 0.03f, "the interstitial row: loaded"},
        {0.6f, 0.9f, 0.69f, 0.72f, Accent, 0.03f, "the rewarded row: loaded"},
    };
    // EXPECT lets the loop go on after a miss, so one run names each region that is wrong.
    for (const Region& region : regions)
        EXPECT_GT(shown.Share(region.x0, region.x1, region.y0, region.y1, region.colour), region.atLeast)
            << region.what;
}

}  // namespace
}  // namespace Orvane::Testing
