#include <gtest/gtest.h>

#include "customization/MenuDiceChoice.h"
#include "dice/Character.h"
#include "menus/BMReward.h"
#include "menus/UI_BonusDiceManager.h"
#include "platform/ui/ButtonPress.h"
#include "progression/ADataManager.h"
#include "services/ServicesFixture.h"

namespace Orvane::Testing {
namespace {

using States = Game::States;

// The cards of the home screen on the real main scene, one above another only if the lower one waits: the bonus reel,
// the timed-bonus offer and the dice choice that even levels open, reached through the buttons a person presses.
class HomeCardsTest : public ServicesFixture {
protected:
    void StartAtLevel(int level, bool bonusDieRunning) {
        ADataManager::SetInt("LEVEL", level);
        // A running bonus die turns the reel into the timed-bonus offer.
        ADataManager::SetString(Character::BONUS_DICE_KEY, bonusDieRunning ? "BonusRare1" : "");
        ADataManager::SetInt(Character::BONUS_PERSISTANCE_KEY, bonusDieRunning ? 5 : 0);
        if (game == nullptr) StartGame(nlohmann::json::object());
        else {
            Restart();
            ASSERT_TRUE(Content::MainScene::Build());
            StepFrames(2);
        }
        game = NQBehaviour::GAME.Get();
    }

    BMReward* Offer() const { return dynamic_cast<BMReward*>(game->menuBonusReward.Get()); }
    MenuDiceChoice* Choice() const { return dynamic_cast<MenuDiceChoice*>(game->menuDiceChoice.Get()); }
    static bool Shown(const Platform::Component* part) { return part != nullptr && part->gameObject()->activeInHierarchy(); }
    Platform::Button* ReelButton(const char* name) const {
        for (Platform::Button* button : game->menuDiceBonusRoll->gameObject()->GetComponentsInChildren<Platform::Button>(false))
            if (button->gameObject()->name() == name) return button;
        return nullptr;
    }
    DiceButton* D6() const {
        for (const Platform::Ref<DiceButton>& button : Choice()->_diceButtons)
            if (button && button->Key() == "D6") return button.Get();
        return nullptr;
    }
    // A press a person's tap would make, given time for the card's appearance to settle.
    bool PressSoon(Platform::Button* button) {
        return TimeUntil([button] { return Platform::ButtonPress::Press(button); }, 2) >= 0;
    }
    void TakeFirstOfferedBonus() {
        ASSERT_FALSE(Offer()->bonusBtn().empty());
        ASSERT_TRUE(PressSoon(Offer()->bonusBtn().front()->bActivate.Get()));
        ASSERT_GE(TimeUntil([] { return AdServices::Network()->rewardEarned(); }, 3), 0);
        AdServices::Close();
        StepFrames(1);
    }
    // The dice choice comes up on its own, its D6 is within a tap's reach and keeps D6, and play follows.
    void ExpectDiceChoiceThenPlay() {
        ASSERT_GE(TimeUntil([&] { return Shown(Choice()); }, 2), 0) << "the dice choice follows";
        EXPECT_FALSE(Shown(Offer()));
        EXPECT_FALSE(Shown(game->menuDiceBonusRoll.Get()));
        EXPECT_TRUE(PressSoon(D6())) << "nothing covers the D6 button";
        StepFrames(1);
        EXPECT_FALSE(Shown(Choice()));
        EXPECT_EQ(Choice()->selectedDice(), "D6");
        EXPECT_TRUE(PressSoon(game->menuHome->bPlay.Get()));
        EXPECT_GE(TimeUntil([&] { return game->state() == States::Playing; }, 5), 0);
    }

    Game* game = nullptr;
};

TEST_F(HomeCardsTest, OnEvenLevelsTheDiceChoiceWaitsForTheOfferThatOpenedFirstAndATakenBonusTakesItsCardAway) {
    StartAtLevel(4, true);
    ASSERT_TRUE(Shown(Offer()));
    EXPECT_FALSE(Shown(Choice())) << "one card at a time";
    TakeFirstOfferedBonus();
    EXPECT_EQ(Offer()->bonusBtn().front()->GetComponent<Platform::Image>()->color, BMReward::UNLOCKED_COLOR)
        << "the taken bonus shows green while its no thanks fades";
    ASSERT_GE(TimeUntil([&] { return !Shown(Offer()); }, BMReward::NO_THANKS_FADE + 0.5f), 0)
        << "the card goes with its no thanks";
    ExpectDiceChoiceThenPlay();
}

TEST_F(HomeCardsTest, OnEvenLevelsTheDiceChoiceWaitsForTheOfferOrTheReelToBeTurnedDown) {
    struct Case {
        bool bonusDieRunning;  // the offer rather than the reel
    };
    for (const Case& c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.bonusDieRunning ? "offer" : "reel");
        StartAtLevel(4, c.bonusDieRunning);
        EXPECT_FALSE(Shown(Choice())) << "one card at a time";
        // Asking for the dice choice again from the home screen does not stack it over the card either.
        Platform::ButtonPress::Press(game->menuHome->bChoice.Get());
        StepFrames(1);
        EXPECT_FALSE(Shown(Choice()));
        if (c.bonusDieRunning) {
            ASSERT_TRUE(PressSoon(Offer()->bNoThanks.Get()));
            StepFrames(2);
            if (GameShell::AdsManager::AnyFullScreenVisible()) AdServices::Close();
        } else {
            ASSERT_TRUE(Shown(game->menuDiceBonusRoll.Get()));
            ASSERT_TRUE(PressSoon(ReelButton("NoThanks")));
        }
        ExpectDiceChoiceThenPlay();
    }
}

TEST_F(HomeCardsTest, OnOddLevelsATakenBonusLeavesThePlayButtonUncovered) {
    StartAtLevel(3, true);
    TakeFirstOfferedBonus();
    ASSERT_GE(TimeUntil([&] { return !Shown(Offer()); }, BMReward::NO_THANKS_FADE + 0.5f), 0);
    EXPECT_FALSE(Shown(Choice()));
    EXPECT_TRUE(PressSoon(game->menuHome->bPlay.Get()));
    EXPECT_GE(TimeUntil([&] { return game->state() == States::Playing; }, 5), 0);
}

}  // namespace
}  // namespace Orvane::Testing
