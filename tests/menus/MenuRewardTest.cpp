/*
 * Checks the reward pop-up: the amount on its label, the ways to close it, and when its reward
 * callback runs. Opening hides the customization menu and hands the pop-up a sprite, an amount and
 * a callback; closing brings that menu back. Pressing the reward button closes the pop-up at once,
 * while the callback waits for the advertisement to be watched and closed. The fixture's callback
 * adds to a counter, so a missing, early or repeated reward shows as a wrong number.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/MenuRewardBuilder.h"
#include "menus/MenuFixture.h"
#include "platform/resources/Sprite.h"
#include "platform/ui/UiTestDriver.h"

namespace Orvane::Testing {
namespace {

// The reward pop-up opened over a customization menu, the way the customization screen opens it.
class MenuRewardTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        reward = Content::MenuRewardBuilder::Build(noValues, palette);
        game->menuReward = reward;
        game->menuCustomize = Create("Customize")->AddComponent<MenuCustomize>();
        StepFrames(1);
        ASSERT_FALSE(reward->gameObject()->activeSelf()) << "hidden until opened";
    }

    // Can be called repeatedly in one test, since each call sets the sprite, amount and callback
    // afresh. The frame at the end lets the pop-up run before anything is pressed.
    void Open(int value) {
        game->menuCustomize->Hide();
        reward->gameObject()->SetActive(true);
        reward->SetMenuReward(&sprite, value, [this] { ++rewards; });
        StepFrames(1);
    }
    void ExpectClosed() const {
        EXPECT_FALSE(reward->gameObject()->activeSelf());
        EXPECT_TRUE(game->menuCustomize->gameObject()->activeSelf()) << "back to the customization menu";
    }

    // 4 by 4 pixels of four bytes each make the 64 bytes.
    Platform::Sprite sprite{"Mana", 4, 4, std::vector<uint8_t>(64, 255)};
    MenuReward* reward = nullptr;
    int rewards = 0;
};

TEST_F(MenuRewardTest, TheLabelShowsThePlusSignedAmountAndInfinityForMinusOne) {
    struct Case {
        int value;
        std::string label;
    };
    // Minus one is the special value for an unlimited amount; zero is an ordinary amount and keeps
    // its plus sign.
    for (const Case& c : {Case{-1, "+∞"}, Case{0, "+0"}, Case{2, "+2"}, Case{3, "+3"}, Case{125, "+125"}}) {
        Open(c.value);
        EXPECT_EQ(reward->text()->text(), c.label) << c.value;
        EXPECT_EQ(reward->img()->sprite(), &sprite);
    }
}

TEST_F(MenuRewardTest, TheCloseButtonAndTheBackgroundAroundTheCardCloseWithoutReward) {
    Open(2);
    Press(reward->bBack);
    ExpectClosed();
    Open(2);
    // The card covers the background's centre: a person taps beside it.
    Platform::UiTestDriver::Tap(*scene, {60, 60});
    ExpectClosed();
    EXPECT_EQ(rewards, 0);
}

TEST_F(MenuRewardTest, AnAdvertisementThatIsNotReadyClosesThePopUpWithoutReward) {
    // The case without a service has to come first, because the service started in the second pass
    // stays for the rest of the test.
    for (const bool service : {false, true}) {
        SCOPED_TRACE(service ? "service with nothing ready" : "no service");
        // The service starts at once but every rewarded load fails, so it is running with nothing
        // to show.
        if (service) UseAdvertisements({{"LocalAds", {{"initSeconds", 0}, {"failRewardedLoads", true}}}});
        Open(2);
        Press(reward->bReward);
        ExpectClosed();
        EXPECT_FALSE(GameShell::AdsManager::AnyFullScreenVisible());
        EXPECT_EQ(rewards, 0);
    }
}

TEST_F(MenuRewardTest, AWatchedAdvertisementRewardsOnceEvenAfterThePopUpClosedAndAnUnfinishedOneNever) {
    UseAdvertisements();
    Open(2);
    Press(reward->bReward);
    ExpectClosed();
    StepFrames(1);
    ASSERT_TRUE(GameShell::AdsManager::AnyFullScreenVisible());
    // Long enough for the advertisement to count as watched, as the network confirms below; the
    // reward is still held back until it is closed.
    StepSeconds(1.1f);
    EXPECT_EQ(rewards, 0) << "not before the advertisement closes";
    ASSERT_TRUE(AdServices::Network()->rewardEarned());
    CloseAdvertisement();
    EXPECT_EQ(rewards, 1);

    StepFrames(1);
    Open(-1);
    Press(reward->bReward);
    // A single frame puts the advertisement on screen without the time needed to earn anything, so
    // the counter stays at 1 after closing.
    StepFrames(1);
    ASSERT_TRUE(GameShell::AdsManager::AnyFullScreenVisible());
    CloseAdvertisement();
    EXPECT_EQ(rewards, 1) << "closed before its end";
}

TEST_F(MenuRewardTest, EachOpeningReplacesWhatTheNextAdvertisementGrants) {
    UseAdvertisements();
    Open(2);
    std::vector<std::string> granted;
    reward->SetMenuReward(&sprite, 2, [&] { granted.push_back("stock"); });
    // Replaces both the callback above and the one set by Open; if callbacks piled up, the list
    // would also hold the stock entry.
    reward->SetMenuReward(&sprite, 3, [&] { granted.push_back("mana"); });
    Press(reward->bReward);
    StepSeconds(1.2f);
    CloseAdvertisement();
    EXPECT_EQ(granted, std::vector<std::string>{"mana"});
}

}  // namespace
}  // namespace Orvane::Testing
