/*
 * Presses the button that leaves each of the home, in-game, lose and win menus, and checks which
 * state follows and how often the change is announced. One table of exits drives two tests: with
 * no advertisement the state changes inside the press, and behind an interstitial it waits for the
 * close button. A listener collects the announced states, and the list is emptied before each
 * press. The last test calls the advertisement requests directly to pin down their callbacks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/MenuGameBuilder.h"
#include "content/MenuHomeBuilder.h"
#include "content/MenuResultBuilder.h"
#include "dice/Dice.h"
#include "dice/Character.h"
#include "menus/MenuFixture.h"

namespace Orvane::Testing {
namespace {

using States = Game::States;

// The four menus of the game's loop on the game, past their first start.
class MenuExitTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        game->menuHome = Content::MenuHomeBuilder::Build(noValues, palette);
        game->menuGame =
            Content::MenuGameBuilder::Build(noValues, palette, *Create("Character")->AddComponent<Character>());
        game->menuLose = Content::MenuResultBuilder::BuildLose(noValues, palette);
        game->menuWin = Content::MenuResultBuilder::BuildWin(noValues, palette);
        StepFrames(1);
        ASSERT_EQ(game->state(), States::Home);
        // Subscribed after the first frame, so the game's arrival at Home is not in the list.
        game->onStateChange().Add([this](States state) { raised.push_back(state); });
    }

    // Brings the game to the state in which `exit` is shown, and draws that menu's first frame.
    void Reach(States state) {
        // Win and Lose are entered from Playing, so every target but Home passes through it first.
        if (state != States::Home) game->SetState(States::Playing);
        if (state == States::Win) game->Win();
        if (state == States::Lose) game->Lose();
        ASSERT_EQ(game->state(), state);
        StepFrames(1);
        // The states passed on the way here were announced too and would spoil the comparison with
        // a single expected state.
        raised.clear();
    }

    struct Exit {
        const char* name;
        States shownIn;
        // Takes the game as an argument because the table is built in a static method, which has
        // no fixture at hand; the button is looked up when its exit is tried.
        std::function<Platform::Ref<Platform::Button>(Game&)> button;
        States leadsTo;
    };
    static std::vector<Exit> Exits() {
        return {
            {"play", States::Home, [](Game& g) { return g.menuHome->bPlay; }, States::Playing},
            {"back", States::Playing, [](Game& g) { return g.menuGame->bBack; }, States::Home},
            {"retry", States::Lose, [](Game& g) { return g.menuLose->bRetry; }, States::Home},
            {"next", States::Win, [](Game& g) { return g.menuWin->bNext; }, States::Home},
        };
    }

    std::vector<States> raised;
};

TEST_F(MenuExitTest, WithNoAdvertisementEveryExitChangesStateInsideThePressExactlyOnce) {
    for (const Exit& exit : Exits()) {
        SCOPED_TRACE(exit.name);
        Reach(exit.shownIn);
        Press(exit.button(*game));
        EXPECT_EQ(game->state(), exit.leadsTo) << "no frame needed";
        EXPECT_EQ(raised, std::vector<States>{exit.leadsTo});
        if (exit.leadsTo == States::Home) game->SetState(States::Home);
        raised.clear();
    }
}

TEST_F(MenuExitTest, AnInterstitialOnScreenHoldsTheStateUntilItsCloseButtonIsPressedThenChangesItOnce) {
    UseAdvertisements({{"InterstitialInterval", 0}, {"LocalAds", AdServices::Instant()["LocalAds"]}});
    // The first request of a run never shows one.
    EXPECT_FALSE(GameShell::AdsManager::RequestInterstitial(nullptr));
    for (const Exit& exit : Exits()) {
        SCOPED_TRACE(exit.name);
        Reach(exit.shownIn);
        Press(exit.button(*game));
        // The card comes with the network's next frame, and stays.
        StepFrames(4);
        EXPECT_TRUE(GameShell::AdsManager::AnyFullScreenVisible());
        EXPECT_EQ(game->state(), exit.shownIn) << "still behind the advertisement";
        EXPECT_TRUE(raised.empty());

        CloseAdvertisement();
        EXPECT_EQ(game->state(), exit.leadsTo);
        // Two further frames give a late second change the chance to enter the list before it is
        // compared.
        StepFrames(2);
        EXPECT_EQ(raised, std::vector<States>{exit.leadsTo});
        if (exit.leadsTo == States::Home) game->SetState(States::Home);
        // The next interstitial needs a loaded one.
        StepFrames(1);
        raised.clear();
    }
}

TEST_F(MenuExitTest, ARequestWithNoServiceCallsBackOnceBeforeReturningAndSaysNothingShows) {
    int interstitialCalls = 0;
    EXPECT_FALSE(GameShell::AdsManager::RequestInterstitial([&] { ++interstitialCalls; }));
    EXPECT_EQ(interstitialCalls, 1);
    std::vector<bool> rewards;
    EXPECT_FALSE(GameShell::AdsManager::RequestRewarded([&](bool watched) { rewards.push_back(watched); }));
    // Comparing the whole list checks the number of calls and the argument together: one call,
    // with false.
    EXPECT_EQ(rewards, std::vector<bool>{false});
    EXPECT_FALSE(GameShell::AdsManager::RequestInterstitial(nullptr)) << "an empty callback is fine";
}

}  // namespace
}  // namespace Orvane::Testing
