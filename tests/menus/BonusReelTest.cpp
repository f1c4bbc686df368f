/*
 * Follows the bonus reel from its appearance on Home to a stop, a claim or a refusal, and then
 * through the games a claimed die lasts. Level and bonus die are saved before a launch because
 * they decide whether Home shows the reel, the timed-bonus offer or the plain play button. The
 * helpers wait for the claim button before touching the reel's other buttons, then go through the
 * advertisement or a lost game back to Home. The scrolling and the rarity draw are checked on the
 * roller itself, frame by frame and draw by draw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "dice/Character.h"
#include "dice/Dice.h"
#include "dice/DiceDataAsset.h"
#include "menus/BMReward.h"
#include "menus/BonusDiceRoller.h"
#include "menus/UI_BonusDiceManager.h"
#include "menus/UI_BonusDiceRoller.h"
#include "platform/base/Random.h"
#include "progression/ADataManager.h"
#include "services/ServicesFixture.h"

namespace Orvane::Testing {
namespace {

using States = Game::States;

// The real main scene with the instant advertisement network, driven through the buttons a person presses.
class BonusReelTest : public ServicesFixture {
protected:
    void StartAtLevel(int level, const nlohmann::json& changes = nlohmann::json::object()) {
        // Saved before the launch, since the first Home already chooses by level between the reel
        // and the play button.
        ADataManager::SetInt("LEVEL", level);
        StartGame(changes);
        game = NQBehaviour::GAME.Get();
    }
    // Saved progress is left as it stands, so a claimed die and its remaining games must come
    // through by themselves. The game pointer is renewed because the scene is built anew.
    void RestartGame() {
        Restart();
        ASSERT_TRUE(Content::MainScene::Build());
        StepFrames(2);
        game = NQBehaviour::GAME.Get();
    }

    UI_BonusDiceManager* Menu() const { return dynamic_cast<UI_BonusDiceManager*>(game->menuDiceBonusRoll.Get()); }
    UI_BonusDiceRoller* Face() const { return Menu()->_bonusDiceRoller.Get(); }
    BonusDiceRoller* Roller() const { return Face()->_bonusDiceRoller.Get(); }
    Character* Hero() const { return NQBehaviour::PLAYER->character.Get(); }
    bool ReelShown() const { return Menu()->gameObject()->activeInHierarchy(); }
    bool PlayShown() const { return game->menuHome->bPlay->gameObject()->activeInHierarchy(); }
    bool ClaimShown() const { return Face()->_buttonClaim->activeInHierarchy(); }
    // Gives null when no button has that name. The callers wait for the claim button first, by
    // which time both Claim and NoThanks can be pressed.
    Platform::Button* ButtonNamed(const char* name) const {
        for (Platform::Button* button : Menu()->gameObject()->GetComponentsInChildren<Platform::Button>(false))
            if (button->gameObject()->name() == name) return button;
        return nullptr;
    }
    void Press(Platform::Button* button) { ASSERT_TRUE(Platform::ButtonPress::Press(button)) << button->gameObject()->name(); }
    // The reel's face is itself a button, separate from the claim and no thanks buttons below it.
    void PressReel() { Press(Face()->GetComponent<Platform::Button>()); }
    // Waits for the reel to come to rest with its claim button.
    void WaitForClaim() { ASSERT_GE(TimeUntil([&] { return ClaimShown(); }, 3), 0) << "the reel stops"; }
    // Plays a game to its end (a loss) and comes back Home through the lose menu.
    void PlayOneGame() {
        // While a bonus die runs, Home brings the offer, which hides the play button until it is
        // turned down.
        DismissOffer();
        ASSERT_TRUE(PlayShown());
        Press(game->menuHome->bPlay.Get());
        ASSERT_GE(TimeUntil([&] { return game->state() == States::Playing; }, 5), 0);
        game->Lose();
        // The press is the condition, repeated until the lose menu's button accepts it.
        ASSERT_GE(TimeUntil([&] { return Platform::ButtonPress::Press(game->menuLose->bRetry.Get()); }, 5), 0);
        ASSERT_GE(TimeUntil([&] { return game->state() == States::Home; }, 5), 0);
    }
    bool OfferShown() const { return game->menuBonusReward->gameObject()->activeInHierarchy(); }
    // Turns the timed-bonus offer down, through the interstitial it may bring.
    void DismissOffer() {
        if (!OfferShown()) return;
        Press(dynamic_cast<BMReward*>(game->menuBonusReward.Get())->bNoThanks.Get());
        StepFrames(2);
        // The interstitial does not come with every refusal, so it is closed only if one is
        // visible.
        if (GameShell::AdsManager::AnyFullScreenVisible()) AdServices::Close();
        StepFrames(1);
        ASSERT_FALSE(OfferShown());
    }
    // Claims the die on the reel and watches the advertisement to its end.
    void ClaimThroughTheAdvertisement() {
        WaitForClaim();
        Press(ButtonNamed("Claim"));
        // Three steps in a fixed order: the advertisement appears, its reward is earned, and only
        // then is it closed. One more frame lets the die be handed over.
        ASSERT_GE(TimeUntil([] { return GameShell::AdsManager::AnyFullScreenVisible(); }, 2), 0);
        ASSERT_GE(TimeUntil([] { return AdServices::Network()->rewardEarned(); }, 3), 0);
        AdServices::Close();
        StepFrames(1);
    }

    Game* game = nullptr;
};

TEST_F(BonusReelTest, TheReelTakesThePlayButtonsPlaceFromLevelThreeUnlessABonusDieIsRunning) {
    struct Case {
        int level;
        bool bonusSaved;
        bool reel;
    };
    // The reel is expected at levels 3 and 7 without a die. Level 3 with a die gets the offer
    // instead, and only levels 1 and 2 show the play button at once.
    for (const Case& c : {Case{1, false, false}, Case{2, false, false}, Case{3, false, true}, Case{7, false, true},
                          Case{3, true, false}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << (c.bonusSaved ? " with a bonus die" : ""));
        // Both values are written for every case, cleared ones too, so nothing saved by an earlier
        // case decides a later one.
        ADataManager::SetString(Character::BONUS_DICE_KEY, c.bonusSaved ? "BonusRare1" : "");
        ADataManager::SetInt(Character::BONUS_PERSISTANCE_KEY, c.bonusSaved ? 1 : 0);
        // Only the first case launches the game; the others restart it, with their level saved
        // beforehand.
        if (game == nullptr) StartAtLevel(c.level);
        else {
            ADataManager::SetInt("LEVEL", c.level);
            RestartGame();
        }
        EXPECT_EQ(ReelShown(), c.reel);
        // With a bonus die running the timed bonuses are offered instead, and the play button waits for them too.
        EXPECT_EQ(OfferShown(), c.bonusSaved);
        EXPECT_EQ(PlayShown(), !c.reel && !c.bonusSaved);
        EXPECT_EQ(Roller()->gameObject()->activeInHierarchy(), c.reel) << "the reel's scene runs only while shown";
    }
}

TEST_F(BonusReelTest, ATapStopsTheReelAndItSnapsWithOneDieExactlyOnTheSnapPoint) {
    StartAtLevel(3);
    // The very first showing slows down at once; the next one runs at full speed until a tap.
    WaitForClaim();
    // Refusing the first reel and playing a game leads to the second showing, the one that keeps
    // its full speed.
    Press(ButtonNamed("NoThanks"));
    PlayOneGame();
    ASSERT_TRUE(ReelShown());
    BonusDiceRoller* roller = Roller();
    // At full speed dice leave at the bottom and each is replaced at the top by exactly one new die.
    int newTops = 0;
    // The last slot holds the topmost die. Keeping a reference to it lets the loop notice when a
    // new die takes that slot.
    Platform::Ref<Dice> top = roller->Dices()[BonusDiceRoller::VERTICAL_DICES - 1];
    for (int frame = 0; frame < 30; ++frame) {
        StepFrames(1);
        // Counting the filled slots in each frame catches a die that leaves without a replacement.
        int live = 0;
        for (const Platform::Ref<Dice>& dice : roller->Dices()) live += dice ? 1 : 0;
        ASSERT_EQ(live, BonusDiceRoller::VERTICAL_DICES) << "frame " << frame;
        const Platform::Ref<Dice>& nowTop = roller->Dices()[BonusDiceRoller::VERTICAL_DICES - 1];
        if (nowTop.Get() != top.Get()) {
            ++newTops;
            // Both dice scroll together, so their distance stays one spacing however far they have
            // moved when it is measured.
            EXPECT_NEAR(nowTop->transform()->localPosition().y - top->transform()->localPosition().y,
                        roller->_spaceBetweenDices, 1e-4f) << "one step above the die it follows";
            top = nowTop;
        }
    }
    EXPECT_EQ(newTops, 2) << "2.5 units of scrolling replace two dice";
    // Confirms that the frames counted above ran at full speed, before any slowing down had begun.
    EXPECT_FALSE(roller->HasEndRollStarted());
    EXPECT_FLOAT_EQ(roller->CurrentSpeed(), roller->_speedDices);
    EXPECT_FALSE(ClaimShown());

    // The second tap comes while the reel is already stopping and must not disturb that.
    PressReel();
    PressReel();
    EXPECT_TRUE(roller->HasEndRollStarted());
    // TimeUntil gives the time waited, or a negative value when the limit passes. The limit of
    // 0.45 s is far tighter than the 3 s WaitForClaim allows a reel that stops unaided.
    const float stopped = TimeUntil([&] { return ClaimShown(); }, 0.45f);
    ASSERT_GE(stopped, 0) << "a tap stops the reel well before it would slow down by itself";
    EXPECT_TRUE(roller->IsSnapping());

    int onSnapPoint = 0;
    int live = 0;
    const Platform::Vector3 snap = roller->_snapPoint->position();
    const Dice* resting = nullptr;
    for (const Platform::Ref<Dice>& dice : roller->Dices()) {
        if (!dice) continue;
        ++live;
        // The neighbours rest a whole spacing away, so with this small tolerance only the die that
        // truly snapped is counted.
        if (Platform::Vector3::Distance(dice->transform()->position(), snap) < 1e-4f) {
            ++onSnapPoint;
            resting = dice.Get();
        }
    }
    EXPECT_EQ(live, BonusDiceRoller::VERTICAL_DICES);
    ASSERT_EQ(onSnapPoint, 1);
    EXPECT_EQ(Face()->SelectedData(), resting->Data()) << "the die on the snap point is the one offered";
    const DiceDataAsset& data = *resting->Data();
    const std::string expected = data.isGood ? "Good" : data.isRare ? "Rare" : "Legendary";
    // Gives the rarity text time to appear and its wobble time to die down before the angle is
    // read.
    StepSeconds(0.5f);
    EXPECT_EQ(Face()->_textRarity->text(), expected);
    EXPECT_TRUE(Face()->_textRarity->gameObject()->activeInHierarchy());
    EXPECT_NEAR(Face()->_textRarity->transform()->localEulerAngles().z, 0, 1e-3f) << "the wobble settles";
}

TEST_F(BonusReelTest, TheRarityDrawFollowsTheWeights) {
    StartAtLevel(3);
    const BonusDiceRoller* roller = Roller();
    // Keyed by face set, so one listed under two rarities would take a single entry and bring the
    // size below 5.
    std::map<const DiceDataAsset*, char> rarityOf;
    for (const auto& data : roller->_listGoodDices) rarityOf[data.Get()] = 'G';
    for (const auto& data : roller->_listRareDices) rarityOf[data.Get()] = 'R';
    for (const auto& data : roller->_listLegendaryDices) rarityOf[data.Get()] = 'L';
    ASSERT_EQ(rarityOf.size(), 5u) << "two good, two rare and one legendary face set";
    // Fixed seeds make the draws repeatable, so the outcome is the same in each run.
    for (uint64_t seed : {1u, 2u, 3u}) {
        Platform::Random::InitState(seed);
        constexpr int DRAWS = 4000;
        std::map<char, int> counts;
        for (int i = 0; i < DRAWS; ++i) {
            const DiceDataAsset* data = roller->GetRandomDiceData();
            ASSERT_NE(data, nullptr);
            ++counts[rarityOf.at(data)];
            const char flagged = data->isLegendary ? 'L' : data->isRare ? 'R' : 'G';
            EXPECT_EQ(flagged, rarityOf.at(data)) << "each face set carries its own rarity";
        }
        for (const auto& [rarity, share] : std::map<char, double>{{'G', 0.65}, {'R', 0.10}, {'L', 0.25}}) {
            // Four standard deviations of a binomial count.
            const double bound = 4 * std::sqrt(DRAWS * share * (1 - share));
            // With 4000 draws, good expects 2600 within about 121, rare 400 within about 76 and
            // legendary 1000 within about 110. A rarity that was never drawn counts as 0 and
            // fails.
            EXPECT_NEAR(counts[rarity], DRAWS * share, bound) << rarity << " with seed " << seed;
        }
    }
}

TEST_F(BonusReelTest, AGrantedClaimGivesTheBonusDieForExactlyTwoGamesAcrossARestart) {
    StartAtLevel(3);
    ClaimThroughTheAdvertisement();
    EXPECT_FALSE(ReelShown());
    EXPECT_TRUE(PlayShown());
    EXPECT_FALSE(OfferShown()) << "the offer waits for the next Home";
    const DiceDataAsset* claimed = Hero()->BonusDiceData();
    ASSERT_NE(claimed, nullptr);
    // The name is copied as text because the restart builds a new scene; the die is compared by
    // name afterwards, not by the old pointer.
    const std::string name = claimed->name();

    // No game has been played yet, so the count is still 2 after this restart; the two games below
    // take it to 1 and then to 0.
    RestartGame();
    ASSERT_NE(Hero()->BonusDiceData(), nullptr) << "kept across a restart";
    EXPECT_EQ(Hero()->BonusDiceData()->name(), name);
    EXPECT_FALSE(ReelShown());
    PlayOneGame();
    ASSERT_NE(Hero()->BonusDiceData(), nullptr) << "one game left";
    EXPECT_FALSE(ReelShown());
    PlayOneGame();
    EXPECT_EQ(Hero()->BonusDiceData(), nullptr) << "gone after its second game";
    EXPECT_TRUE(ReelShown());
    // A second restart shows that the die's end was saved too and not just applied to the running
    // scene.
    RestartGame();
    EXPECT_EQ(Hero()->BonusDiceData(), nullptr) << "and it does not come back";
}

TEST_F(BonusReelTest, AClaimWhoseAdvertisementFailsGivesNothingAndNoThanksBringsThePlayButtonBack) {
    StartAtLevel(3, {{"LocalAds", {{"failRewardedLoads", true}}}});
    WaitForClaim();
    Press(ButtonNamed("Claim"));
    // Leaves time for a wrongly granted die or a closing reel to show before the checks.
    StepSeconds(0.5f);
    EXPECT_EQ(Hero()->BonusDiceData(), nullptr);
    EXPECT_TRUE(ReelShown()) << "the reel stays with its claim button";
    EXPECT_TRUE(ClaimShown());
    EXPECT_FALSE(PlayShown());

    Press(ButtonNamed("NoThanks"));
    EXPECT_FALSE(ReelShown());
    EXPECT_TRUE(PlayShown());
    EXPECT_EQ(Hero()->BonusDiceData(), nullptr);
    // Seeing the play button is not enough: the press must really start a game after the refused
    // reel.
    Press(game->menuHome->bPlay.Get());
    EXPECT_GE(TimeUntil([&] { return game->state() == States::Playing; }, 5), 0);
}

}  // namespace
}  // namespace Orvane::Testing
