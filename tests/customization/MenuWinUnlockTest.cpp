/*
 * Checks the win screen, where a bar grows towards the next unlock step and then offers the ways
 * out. A win raises the game level; the unlock level is that level plus the steps skipped by
 * watching advertisements, and it decides which customization cells are locked. The bar shows how
 * far the unlock level has come from the previous step to the next. When a win also unlocks a die,
 * a second panel for it comes before the return home. The bar grows over time, so the tests step
 * the clock before they look at it.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/MonsterBuilder.h"
#include "customization/CustomizeMonster.h"
#include "customization/DragDrop.h"
#include "customization/DragDropValues.h"
#include "customization/MainMenusFixture.h"
#include "customization/MenuCustomize.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonPress.h"
#include "platform/resources/Sprite.h"
#include "progression/FeaturesUnlock.h"
#include "services/I18nManager.h"

namespace Orvane::Testing {
namespace {

using States = Game::States;

// The shipped unlock steps: Bat at unlock level 2, Grow at 3, Gazer at 4, Mantis at 6, Golem at 8, ...
class MenuWinUnlockTest : public MainMenusFixture {
protected:
    // The scene is launched here, before any test body, so a test that needs other settings has to
    // call Restart(). Launch() lets a null win menu pass, which is why it is asserted here.
    void SetUp() override {
        MainMenusFixture::SetUp();
        Launch();
        ASSERT_NE(win, nullptr);
        ASSERT_NE(game->FeaturesUnlock(), nullptr);
    }
    // Loaded on each call and not kept, because Restart() clears the resources. Comparing the
    // pointers works as an identity check between a picture on screen and the resource.
    static Platform::Sprite* MonsterSprite(const std::string& name) {
        return Platform::Resources::Load<Platform::Sprite>(Content::MonsterBuilder::SPRITE_FOLDER + name);
    }
    // A monster without a cell is reported as a failure and then counts as unlocked, so the test
    // goes on without dereferencing null.
    static bool Locked(const std::string& monster) {
        const DragDrop* cell = CustomizeMonster::CellOf(MonsterSprite(monster));
        EXPECT_NE(cell, nullptr) << monster;
        return cell != nullptr && cell->GetDDV()->IsLocked();
    }
    bool Shown(const Platform::Ref<Platform::Button>& button) const { return button->gameObject()->activeInHierarchy(); }
    // Wins from the home screen, then waits until the bar has filled.
    void WinAndWatchTheBar() {
        game->SetState(States::Home);
        // From level 3 the bonus reel comes up at Home, over the dice choice of the even levels.
        Platform::GameObject* reel = game->menuDiceBonusRoll->gameObject();
        // The reel has to go first, as it lies over the dice choice that is closed next. An ASSERT
        // that fails in here leaves only this helper, not the calling test.
        if (reel->activeInHierarchy()) {
            for (Platform::Button* button : reel->GetComponentsInChildren<Platform::Button>(false)) {
                if (button->gameObject()->name() == "NoThanks") {
                    ASSERT_TRUE(Platform::ButtonPress::Press(button));
                }
            }
        }
        if (choice->gameObject()->activeSelf()) Press(choice->_close);
        WinAGame();
        // The bar stands still for a while and then grows, so the wait covers both spans, with a
        // tenth of a second to spare.
        StepSeconds(MenuWinUnlock::TIME_TO_UPDATE * 2 + 0.1f);
    }
    // Goes through game, which Launch() sets anew, so the reference is right after a Restart()
    // too. One kept from before the restart would point into the old scene.
    FeaturesUnlock& unlock() const { return *game->FeaturesUnlock(); }
};

TEST_F(MenuWinUnlockTest, ThePercentageIsTheFillRoundedDownToAWholePercent) {
    struct Case {
        float fill;
        const char* text;
    };
    // 2/3 must give 66 and 0.999 must give 99, so nothing is rounded up and 100% appears only for
    // a full bar. 0.7f lies slightly below 0.7, which makes it the case where cutting off a more
    // precise product would show 69%.
    for (const Case& c : {Case{0, "0%"}, Case{0.333f, "33%"}, Case{1.0f / 3, "33%"}, Case{0.5f, "50%"},
                          Case{0.7f, "70%"}, Case{2.0f / 3, "66%"}, Case{0.999f, "99%"}, Case{1, "100%"}}) {
        win->Display();
        win->SetUI(nullptr, c.fill);
        StepFrames(1);
        EXPECT_EQ(win->_percentTxt->text(), c.text) << c.fill;
    }
}

TEST_F(MenuWinUnlockTest, AWinThatReachesAStepFillsTheBarThenOffersClaimAndEquipAndUnlocksTheCell) {
    EXPECT_EQ(unlock().nextStepLevel(), 2);
    EXPECT_TRUE(Locked("Bat"));
    EXPECT_FALSE(Locked("Goblin")) << "the free items are never locked";
    EXPECT_EQ(win->_fillImg->sprite(), MonsterSprite("Bat")) << "the bar shows the next step's picture";
    EXPECT_EQ(win->_itemTxt->text(), GameShell::I18nManager::Lookup("MONSTER_BAT")) << "and its name";
    EXPECT_NE(win->_itemTxt->text(), "MONSTER_BAT");

    WinAGame();
    // After 0.4 seconds the bar is still at 0 and the exits are hidden; another 0.7 seconds, 1.1
    // in all, brings it to the end. The first win reaches level 2, the step of Bat, so the bar
    // goes from 0 to 1 in one go.
    StepSeconds(0.4f);
    for (const auto& exit : {win->bNext, win->bClaim, win->bEquip})
        EXPECT_FALSE(Shown(exit)) << "no way out before the bar has grown";
    EXPECT_FLOAT_EQ(win->_fillImg->fillAmount(), 0);
    StepSeconds(0.7f);
    EXPECT_FLOAT_EQ(win->_fillImg->fillAmount(), 1);
    EXPECT_EQ(win->_percentTxt->text(), "100%");
    EXPECT_TRUE(Shown(win->bClaim));
    EXPECT_TRUE(Shown(win->bEquip));
    // The skip button has no use once the step is reached; it shows when the bar stops short of
    // the next step.
    EXPECT_FALSE(Shown(win->bUnlock));
    EXPECT_FALSE(Locked("Bat"));
    EXPECT_TRUE(game->menuHome->NewPower()) << "the customize button will pulse";

    Press(win->bEquip);
    StepFrames(1);
    EXPECT_EQ(game->state(), States::Home);
    const CustomizeMonster* panel = game->menuCustomize->MonsterPanel();
    bool onAFace = false;
    // The test does not depend on which face receives the monster, so it looks through them all.
    for (int face = 0; face < panel->NbFaces(); ++face) onAFace |= panel->GetFaceSprite(face) == MonsterSprite("Bat");
    EXPECT_TRUE(onAFace) << "equip puts the new monster on a face";
}

TEST_F(MenuWinUnlockTest, SkippingAheadMovesTheUnlockLevelNeverTheGameLevelAndSurvivesARestart) {
    WinAndWatchTheBar();  // unlock level 2: Bat
    WinAndWatchTheBar();  // 3: Grow
    EXPECT_EQ(win->_itemTxt->text(), GameShell::I18nManager::Lookup("BUFF_GROW")) << "a buff's step names the buff";
    WinAndWatchTheBar();  // 4: Gazer
    // Level 5 lies between the steps at 4 and 6, so the bar shows (5 - 4) / (6 - 4), or 50%.
    WinAndWatchTheBar();  // 5, halfway to Mantis at 6
    EXPECT_EQ(win->_percentTxt->text(), "50%");
    EXPECT_TRUE(Shown(win->bNext));
    EXPECT_TRUE(Shown(win->bUnlock));
    EXPECT_TRUE(Locked("Mantis"));

    PressAndWatch(win->bUnlock, false);
    EXPECT_EQ(NQBehaviour::DATAMANAGER->GetLevelUnlock(), 0) << "closed early: no skip";
    EXPECT_FALSE(win->bUnlock->interactable()) << "until the next advertisement has loaded";
    // Gives the next advertisement time to load; until then the button does not respond and the
    // second press would fail.
    StepSeconds(0.5f);
    PressAndWatch(win->bUnlock, true);
    // One skip adds 1 to the unlock level, 5 + 1 = 6, which is the step of Mantis. The game level
    // remains 5.
    EXPECT_EQ(NQBehaviour::DATAMANAGER->GetLevelUnlock(), 1);
    EXPECT_EQ(NQBehaviour::DATAMANAGER->GetLevel(), 5) << "the game level stays";
    EXPECT_FALSE(Locked("Mantis"));
    StepSeconds(MenuWinUnlock::TIME_TO_UPDATE * 2 + 0.1f);
    EXPECT_EQ(win->_percentTxt->text(), "100%");
    EXPECT_TRUE(Shown(win->bClaim));
    Press(win->bClaim);
    StepFrames(1);
    EXPECT_EQ(game->state(), States::Home);

    Restart();
    EXPECT_FALSE(Locked("Bat"));
    EXPECT_FALSE(Locked("Mantis"));
    EXPECT_TRUE(Locked("Golem")) << "unlock level 8";
    EXPECT_EQ(unlock().GetUnlockLevel(), 6);
    EXPECT_EQ(unlock().previousStepLevel(), 6);
    EXPECT_EQ(unlock().nextStepLevel(), 8);
    // The win makes the game level 6 and, with the skip kept from before the restart, the unlock
    // level 7: (7 - 6) / (8 - 6) is 50%.
    WinAndWatchTheBar();
    EXPECT_EQ(win->_percentTxt->text(), "50%") << "from 6 to 8, one win in";
}

TEST_F(MenuWinUnlockTest, AWinThatUnlocksADieShowsItAndLeadsToTheDiceChoice) {
    Restart(true);
    WinAGame();  // D2 at 1/2
    game->SetState(States::Home);
    // The first win led to level 2, an even level, so the dice choice has opened by itself and
    // must be closed before the next game.
    Press(choice->_close);
    WinAGame();  // D2 unlocked
    ASSERT_TRUE(win->newDice());
    ASSERT_NE(win->CurDice(), nullptr);
    EXPECT_EQ(win->CurDice()->transform()->parent(), win->rCam->transform()) << "in front of the new-die camera";
    StepSeconds(MenuWinUnlock::TIME_TO_UPDATE * 2 + 0.1f);
    EXPECT_FALSE(win->_newDiceUI->activeSelf());
    // The second win reached level 3, the step of Grow, so the claim button is there. With a new
    // die waiting it switches panels and does not go home.
    Press(win->bClaim);
    EXPECT_EQ(game->state(), States::Win) << "the new die comes first";
    EXPECT_TRUE(win->_newDiceUI->activeSelf());
    EXPECT_FALSE(win->_unlockUI->activeSelf());
    Press(win->bGet);
    StepFrames(1);
    EXPECT_EQ(game->state(), States::Home);
    TurnDownBonusReel();
    // Level 3 is odd, so the menu would not open for the level; it opens because of the new die.
    EXPECT_TRUE(choice->gameObject()->activeSelf()) << "the dice choice opens on the new die";
    EXPECT_TRUE(win->_unlockUI->activeSelf()) << "the next win shows the unlock panel again";
}

}  // namespace
}  // namespace Orvane::Testing
