/*
 * Plays whole games in the built main scene to check how long a timed bonus lasts, what it does to
 * the decoy, when the offer card may appear and how its buttons cool down. The saved level and
 * bonus die are written before a launch, so the first Home already brings the offer. A bonus then
 * comes from an advertisement watched through the card or straight from UnlockBonus, and its
 * persistence holds the games left or FULLY_UNLOCK. Full games are judged by their log lines and
 * by the bonuses read in mid-play.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dice/Character.h"
#include "menus/BMReward.h"
#include "menus/Bear.h"
#include "menus/BonusModule.h"
#include "menus/ButtonCooldown.h"
#include "menus/ExcludeBonus.h"
#include "menus/Hotdog.h"
#include "platform/prefs/Preferences.h"
#include "progression/ADataManager.h"
#include "services/ServicesFixture.h"

namespace Orvane::Testing {
namespace {

using States = Game::States;

// The timed bonuses of the real main scene, offered at Home from level 3 while a bonus die runs (so that the reel
// gives way to them), and taken through the offer's buttons and the instant advertisement network.
class BonusModuleTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        ADataManager::SetInt("LEVEL", 3);
        GiveBonusDie(9);
        StartGame(nlohmann::json::object());
        game = NQBehaviour::GAME.Get();
    }
    // A bonus die with that many games saved, so that each Home offers the timed bonuses.
    static void GiveBonusDie(int games) {
        // Nine saved games outlast the few that a test plays in one launch, so the die does not
        // run out midway and bring the reel back in place of the offer.
        ADataManager::SetString(Character::BONUS_DICE_KEY, "BonusRare1");
        ADataManager::SetInt(Character::BONUS_PERSISTANCE_KEY, games);
    }
    // The die is topped up to nine games before the scene is built, since earlier games have used
    // some of them. The game pointer is fetched again because the old one belongs to the scene
    // before the restart.
    void RestartGame(const nlohmann::json& settings = AdServices::Instant()) {
        GiveBonusDie(9);
        Restart(settings);
        ASSERT_TRUE(Content::MainScene::Build());
        StepFrames(2);
        game = NQBehaviour::GAME.Get();
    }

    BMReward* Offer() const { return dynamic_cast<BMReward*>(game->menuBonusReward.Get()); }
    bool OfferShown() const { return Offer()->gameObject()->activeInHierarchy(); }
    // Searches all the bonuses of the module, offered or not, and gives null for an unknown key.
    // The tests use the result unchecked, so the key has to be one the scene contains.
    static Bonus* Find(const std::string& key) {
        for (const Platform::Ref<Bonus>& bonus : BonusModule::Instance()->bonuses)
            if (bonus->key == key) return bonus.Get();
        return nullptr;
    }
    // Looks only among the buttons of the present offer, so null means that the bonus is not on
    // the card, even if the module has it.
    BonusButton* OfferedButton(const std::string& key) const {
        for (const Platform::Ref<BonusButton>& button : Offer()->bonusBtn())
            if (button && button->data()->key == key) return button.Get();
        return nullptr;
    }
    void Press(Platform::Button* button) { ASSERT_TRUE(Platform::ButtonPress::Press(button)); }
    // Takes the offered bonus through a rewarded advertisement watched to its end.
    void TakeBonus(const std::string& key) {
        ASSERT_TRUE(OfferShown());
        BonusButton* button = OfferedButton(key);
        ASSERT_NE(button, nullptr) << key << " is offered";
        // The card gets half a second to settle before its button is pressed.
        StepSeconds(0.5f);
        Press(button->bActivate.Get());
        // The reward must be earned before the advertisement is closed. The frame after closing
        // lets the grant arrive before a test reads persistence.
        ASSERT_GE(TimeUntil([] { return AdServices::Network()->rewardEarned(); }, 3), 0);
        AdServices::Close();
        StepFrames(1);
    }
    void DismissOffer() {
        if (!OfferShown()) return;
        // The no thanks button may already be gone while the card is still up. In that case
        // nothing is pressed and one frame passes.
        if (Offer()->bNoThanks->gameObject()->activeInHierarchy()) {
            Press(Offer()->bNoThanks.Get());
            StepFrames(2);
            if (GameShell::AdsManager::AnyFullScreenVisible()) AdServices::Close();
        }
        StepFrames(1);
    }
    // One game from the play press to a loss and back Home; the log lines it wrote.
    std::vector<std::string> PlayOneGame(bool win = false) {
        // The offer holds the play button back, so it has to go first. Clearing the log after that
        // leaves only the lines of this game to be counted.
        DismissOffer();
        log.Clear();
        // This helper returns a value, and the fatal ASSERT macros compile only in functions
        // returning void, hence EXPECT here.
        EXPECT_TRUE(Platform::ButtonPress::Press(game->menuHome->bPlay.Get()));
        TimeUntil([&] { return game->state() == States::Playing; }, 5);
        StepSeconds(1);
        // Read during play, because a bonus is switched off when the game ends and would no longer
        // show as active.
        running = BonusModule::GetActiveBonuses();
        if (win) game->Win();
        else game->Lose();
        // The lines come out grouped in the fixed order of this list, not in the order they were
        // logged, each repeated as often as it occurred. A bear switched on twice and off once
        // would give three entries and fail the comparison with one of each.
        std::vector<std::string> lines;
        for (const char* line : {"bear activated", "bear deactivated", "hotdog activated", "hotdog deactivated"})
            for (size_t i = 0; i < log.Count(line); ++i) lines.emplace_back(line);
        Platform::Button* back = win ? game->menuWin->bNext.Get() : game->menuLose->bRetry.Get();
        // The condition itself does the pressing: it is tried again until the button accepts the
        // press, which covers the time the end menu needs to appear.
        TimeUntil([&] { return Platform::ButtonPress::Press(back); }, 5);
        TimeUntil([&] { return game->state() == States::Home; }, 5);
        if (GameShell::AdsManager::AnyFullScreenVisible()) AdServices::Close();
        return lines;
    }

    Game* game = nullptr;
    // Replaced by each PlayOneGame, so it describes the latest game only.
    std::vector<Bonus*> running;
};

// Follows the bear's count from 2 through 1 to 0 over two games, with the offer away while the
// count is above zero and back once it reaches zero. A third game without a bonus must log
// nothing.
TEST_F(BonusModuleTest, AWatchedOfferUnlocksABonusForTwoGamesEachSwitchedOnAndOffOnceAndNotAfterARestart) {
    ASSERT_TRUE(OfferShown());
    EXPECT_FALSE(game->menuHome->bPlay->gameObject()->activeInHierarchy()) << "the offer holds the play button back";
    ASSERT_EQ(Offer()->bonusBtn().size(), 2u) << "both locked bonuses are offered";
    for (const char* key : {"bear", "hotdog"}) {
        EXPECT_EQ(OfferedButton(key)->tName->text(), key);
        EXPECT_FALSE(log.Contains(std::string("BONUS_DESC_") + key)) << "each says what it does";
    }
    TakeBonus("bear");
    EXPECT_EQ(Find("bear")->persistence(), 2);
    EXPECT_EQ(OfferedButton("bear")->GetComponent<Platform::Image>()->color, BMReward::UNLOCKED_COLOR);
    EXPECT_FALSE(OfferedButton("bear")->bActivate->interactable()) << "a running bonus cannot be taken again";
    StepSeconds(BMReward::NO_THANKS_FADE + 0.2f);
    EXPECT_FALSE(OfferShown()) << "the card fades out with its no thanks";
    EXPECT_TRUE(game->menuHome->bPlay->gameObject()->activeInHierarchy());

    const std::vector<std::string> once = {"bear activated", "bear deactivated"};
    EXPECT_EQ(PlayOneGame(), once);
    EXPECT_EQ(Find("bear")->persistence(), 1);
    EXPECT_FALSE(OfferShown()) << "no offer while a bonus runs";
    EXPECT_EQ(PlayOneGame(), once);
    EXPECT_EQ(Find("bear")->persistence(), 0);
    EXPECT_TRUE(OfferShown()) << "offered again once locked";
    DismissOffer();
    EXPECT_EQ(PlayOneGame(), std::vector<std::string>{});

    // Games granted by an advertisement are not remembered; a bonus for good is.
    ASSERT_TRUE(OfferShown());
    TakeBonus("hotdog");
    // Given alongside the hotdog's two games, so that a single restart shows both outcomes: the
    // hotdog falls to 0 and the bear keeps FULLY_UNLOCK.
    BonusModule::UnlockBonus("bear", BonusModule::FULLY_UNLOCK);
    RestartGame();
    EXPECT_EQ(Find("hotdog")->persistence(), 0);
    EXPECT_EQ(Find("bear")->persistence(), BonusModule::FULLY_UNLOCK);
    EXPECT_EQ(Platform::Preferences::Shared().GetInt("BONUSbear", 0), BonusModule::FULLY_UNLOCK);
    // Three games are one more than an advertisement grants, so a bonus that did count down from
    // two would be caught.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(PlayOneGame(), once);
        EXPECT_EQ(Find("bear")->persistence(), BonusModule::FULLY_UNLOCK) << "never counts down";
    }
}

TEST_F(BonusModuleTest, TheBearGivesTheDecoyHalfAsManyHitPointsAgainAndTheHotdogHealsItDuringPlay) {
    Dicer* decoy = NQBehaviour::PLAYER->character->_dummy.Get();
    ASSERT_NE(decoy, nullptr);
    // Measured before any bonus runs, as the reference for both the raised maximum and its return
    // after the game.
    const float base = decoy->maxHp();
    BonusModule::UnlockBonus("bear", 1);
    BonusModule::UnlockBonus("hotdog", 1);
    DismissOffer();
    Press(game->menuHome->bPlay.Get());
    ASSERT_GE(TimeUntil([&] { return game->state() == States::Playing; }, 5), 0);
    EXPECT_FLOAT_EQ(decoy->maxHp(), base * Bear::HP_MULTIPLIER);
    EXPECT_FLOAT_EQ(decoy->hp, decoy->maxHp());
    // The decoy starts the game with full hit points, so they are lowered to leave room for a heal
    // to show.
    decoy->hp = 2;
    // Slightly more than one interval lets a single heal land; a second one would break the sum of
    // 2 and HEAL.
    StepSeconds(Hotdog::HEAL_INTERVAL + 0.1f);
    EXPECT_FLOAT_EQ(decoy->hp, 2 + Hotdog::HEAL);
    game->Lose();
    EXPECT_FLOAT_EQ(decoy->maxHp(), base) << "the hide comes off with the game";
    // Taken after the loss, so the check compares with whatever the end of the game left and not
    // with the earlier sum.
    const float after = decoy->hp;
    StepSeconds(Hotdog::HEAL_INTERVAL + 0.1f);
    EXPECT_FLOAT_EQ(decoy->hp, after) << "no healing once the game is over";
}

TEST_F(BonusModuleTest, ABonusTheMapExcludesNeitherRunsNorCountsAsActiveButStillCountsDown) {
    BonusModule::UnlockBonus("hotdog", 2);
    BonusModule::UnlockBonus("bear", 2);
    // The exclusion is on the map before play starts. Both bonuses hold two games and both must
    // drop to 1, though only the bear logs anything or appears among the active ones.
    game->map()->gameObject()->AddComponent<ExcludeBonus>()->bonuses = {"hotdog"};
    const std::vector<std::string> lines = PlayOneGame();
    EXPECT_EQ(lines, (std::vector<std::string>{"bear activated", "bear deactivated"}));
    ASSERT_EQ(running.size(), 1u);
    EXPECT_EQ(running[0]->key, "bear");
    EXPECT_EQ(Find("hotdog")->persistence(), 1);
    EXPECT_EQ(Find("bear")->persistence(), 1);
}

TEST_F(BonusModuleTest, TheOfferNeverStaysOnLevelOneOrWhileABonusRunsAndOffersOnlyWhatIsLocked) {
    DismissOffer();
    BonusModule::UnlockBonus("bear", BonusModule::FULLY_UNLOCK);
    BonusModule::UnlockBonus("hotdog", 0);
    Offer()->Display();
    EXPECT_FALSE(OfferShown()) << "a bonus is running";
    // Unlocking for 0 games locks a bonus again, even one held for good. With both locked, the
    // level alone can keep the next offer away.
    BonusModule::UnlockBonus("bear", 0);
    BonusModule::UnlockBonus("hotdog", 0);
    ADataManager::SetInt("LEVEL", 1);
    Offer()->Display();
    EXPECT_FALSE(OfferShown()) << "never on level 1";
    ADataManager::SetInt("LEVEL", 3);
    Offer()->Display();
    ASSERT_TRUE(OfferShown());
    EXPECT_EQ(Offer()->bonusBtn().size(), 2u);
    // The card is put away first, so that finding it shown afterwards can only come from the next
    // Display.
    Offer()->Hide();
    StepFrames(1);
    // With the bear excluded by the map, the hotdog is the only one left to offer.
    game->map()->gameObject()->AddComponent<ExcludeBonus>()->bonuses = {"bear"};
    Offer()->Display();
    ASSERT_TRUE(OfferShown());
    ASSERT_EQ(Offer()->bonusBtn().size(), 1u);
    EXPECT_EQ(Offer()->bonusBtn().front()->data()->key, "hotdog");
}

// A press locks the button for its cooldown; it unlocks on the frame after the cooldown is over, and a change of the
// game's state ends a cooldown at once.
TEST_F(BonusModuleTest, TheCooldownButtonLocksForItsCooldownAndUnlocksRightAfter) {
    // Advertisements that never load: a press asks for one, gets nothing, and the button cools down.
    RestartGame(InstantWith({{"LocalAds", {{"failRewardedLoads", true}}}}));
    ASSERT_TRUE(OfferShown());
    StepSeconds(0.5f);
    BonusButton* offered = Offer()->bonusBtn().front().Get();
    Platform::Button* button = offered->bActivate.Get();
    auto* cooldown = button->GetComponent<ButtonCooldown>();
    ASSERT_NE(cooldown, nullptr);
    auto* face = button->GetComponent<Platform::Image>();
    // Read before the press, which dims the image; the same value must come back when the button
    // unlocks.
    const float alpha = face->color.a;
    Press(button);
    EXPECT_EQ(offered->data()->persistence(), 0) << "no advertisement, no bonus";
    EXPECT_FALSE(Platform::ButtonPress::Press(button)) << "a second tap right away does nothing";
    EXPECT_FALSE(button->interactable());
    EXPECT_FALSE(face->raycastTarget) << "touches go through while it cools down";
    EXPECT_FLOAT_EQ(face->color.a, alpha / ButtonCooldown::DIM);
    // Adding a half rounds to the nearest frame, as the float division may land just under a whole
    // number. A 1 s cooldown with 0.02 s frames would give 50: still locked after 48 frames,
    // unlocked after 51.
    const int frames = static_cast<int>(cooldown->_cooldown / FRAME + 0.5f);
    StepFrames(frames - 2);
    EXPECT_FALSE(button->interactable()) << "still cooling after " << cooldown->Elapsed() << " s";
    StepFrames(3);
    EXPECT_TRUE(button->interactable()) << "unlocked after " << cooldown->Elapsed() << " s";
    EXPECT_TRUE(face->raycastTarget);
    EXPECT_FLOAT_EQ(face->color.a, alpha);

    // A fresh cooldown is left unfinished after one second, so the unlocking below is owed to the
    // reset and not to time running out.
    Press(button);
    StepSeconds(1);
    EXPECT_FALSE(button->interactable());
    cooldown->ResetCooldown(States::Home);
    EXPECT_FALSE(button->interactable()) << "the reset takes effect on the next frame";
    StepFrames(1);
    EXPECT_TRUE(button->interactable());
}

}  // namespace
}  // namespace Orvane::Testing
