/*
 * Checks the menu in which the player picks a dice type: how a type is unlocked, selected, evolved
 * and given experience. The tests put numbers in the progress store, launch the main scene over
 * them, press buttons or win games, and read the numbers back. For a type, zero or more means
 * owned, with its experience, and a negative number means locked. A choice made in the menu has to
 * reach the character and the customization panels too, so the checks follow it there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "customization/MainMenusFixture.h"
#include "customization/CustomizeBuff.h"
#include "customization/CustomizeMonster.h"
#include "customization/MenuCustomize.h"
#include "dice/Dice.h"
#include "dice/Hand.h"
#include "platform/ui/Image.h"

namespace Orvane::Testing {
namespace {

using States = Game::States;

class MenuDiceChoiceTest : public MainMenusFixture {
protected:
    // Back home (where even levels open the menu by themselves), then the home screen's dice button if needed.
    void OpenFromHome() {
        // The order matters from level 3 on: the dice choice stays closed until the reel is turned
        // down, so asking Shown() any earlier would press the home button for a menu that was
        // about to open by itself.
        game->SetState(States::Home);
        TurnDownBonusReel();
        if (!Shown()) Press(game->menuHome->bChoice);
        ASSERT_TRUE(Shown());
    }
    bool Shown() const { return choice->gameObject()->activeInHierarchy(); }
    // Starts a game from the home screen and counts the faces of the die in the left hand, the one
    // that throws monsters. An empty hand gives 0, so a caller's comparison fails instead of
    // dereferencing null.
    size_t FacesThrownNext() {
        Press(game->menuHome->bPlay);
        StepFrames(2);
        EXPECT_EQ(game->state(), States::Playing);
        const Dice* held = character()->LeftHand()->DiceHeld();
        return held != nullptr ? held->Faces().size() : 0;
    }
};

// The roll is passed in, so the table is checked without chance. At level 10 a roll of 12 gives
// 24, twice the roll, and level 40 expects the same row: the gain has stopped growing by then.
TEST_F(MenuDiceChoiceTest, AWinGainsBetweenFiveAndFourteenTimesTheLevelFactorAsTheTableSays) {
    struct Case {
        int level;
        std::vector<int> gains;  // for rolls of 10 to 14
    };
    const Case cases[] = {{1, {5, 6, 6, 7, 7}},      {3, {6, 7, 8, 8, 9}},      {4, {8, 9, 10, 11, 12}},
                          {6, {12, 14, 15, 16, 17}}, {9, {18, 20, 22, 24, 26}}, {10, {20, 22, 24, 26, 28}},
                          {40, {20, 22, 24, 26, 28}}};
    // A roll of 13 reads gains[3], so each row needs five entries in the order of the rolls.
    for (const Case& c : cases)
        for (int r = 10; r <= 14; ++r)
            EXPECT_EQ(MenuDiceChoice::XpOfWin(c.level, r), c.gains[static_cast<size_t>(r - 10)])
                << "level " << c.level << ", roll " << r;
}

// The limit applies to the value before the win, not to the sum: 99 passes and ends at 104 to 106,
// while 100 stays as it is. The roll inside the win is random, hence a range and not one number.
TEST_F(MenuDiceChoiceTest, AWinGivesExperienceToTheSelectedTypeOnlyWhileItHoldsZeroToNinetyNine) {
    struct Case {
        int before;
        int lowest, highest;
    };
    // At level 1 a win gives 5 to 7; 95 still takes a whole gain; evolved and locked types gain nothing.
    const Case cases[] = {{0, 5, 7}, {40, 45, 47}, {95, 100, 102}, {99, 104, 106}, {100, 100, 100}, {250, 250, 250}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "D6 at " << c.before);
        // Written again for each case, because the win of the case before has raised the level and
        // with it the possible gain.
        Store("LEVEL", 1);
        Store("D6", c.before);
        // D8 is owned and below 100, so it could gain; it stays at 30 only because it is not
        // selected.
        Store("D8", 30);
        Restart();
        ASSERT_EQ(choice->selectedDice(), "D6");
        WinAGame();
        EXPECT_GE(Stored("D6"), c.lowest);
        EXPECT_LE(Stored("D6"), c.highest);
        EXPECT_EQ(Stored("D8"), 30) << "only the selected type";
    }
}

TEST_F(MenuDiceChoiceTest, ARewardedAdvertisementWatchedToItsEndUnlocksALockedTypeAndOneClosedEarlyDoesNot) {
    Launch();
    EXPECT_EQ(Stored("D6"), 0) << "D6 is owned from the first start";
    OpenFromHome();
    DiceButton* d8 = TypeButton("D8");
    EXPECT_TRUE(d8->transform()->GetChild(1)->gameObject()->activeSelf()) << "the unlock badge";
    EXPECT_FALSE(EvolveButton("D8")->gameObject()->activeSelf()) << "a locked type cannot evolve";

    PressAndWatch(d8, false);
    // Stored() gives -1 for a missing entry as well, so this holds whether D8 is written as locked
    // or not written at all.
    EXPECT_EQ(Stored("D8"), -1);
    EXPECT_EQ(choice->selectedDice(), "D6");
    EXPECT_TRUE(Shown()) << "the menu waits for another choice";

    // The same button is pressed again in the menu left open by the first try. Watching to the end
    // does four things at once: it stores 0, selects D8, closes the menu and gives the character
    // eight-sided dice.
    PressAndWatch(d8, true);
    EXPECT_EQ(Stored("D8"), 0);
    EXPECT_EQ(choice->selectedDice(), "D8");
    EXPECT_FALSE(Shown());
    EXPECT_EQ(character()->FacesNumber(), 8);
    EXPECT_EQ(game->menuCustomize->MonsterPanel()->NbFaces(), 8) << "the customization panels follow";
    EXPECT_EQ(game->menuCustomize->BuffPanel()->NbFaces(), 8);
    EXPECT_EQ(FacesThrownNext(), 8u) << "the next game throws D8 dice";

    OpenFromHome();
    EXPECT_FALSE(d8->transform()->GetChild(1)->gameObject()->activeSelf()) << "no badge once owned";
    EXPECT_EQ(d8->GetComponent<Platform::Image>()->color, MenuDiceChoice::OWNED_TINT);
    EXPECT_TRUE(EvolveButton("D8")->gameObject()->activeSelf());
}

TEST_F(MenuDiceChoiceTest, EvolvingForAWatchedAdvertisementSelectsTheTypeEvolvedAndItGainsNoMore) {
    // Any value from zero up makes D10 owned from the start, which it must be for its evolve
    // button to show. The 12 also tells an untouched entry from one reset to 0.
    Store("D10", 12);
    Launch();
    OpenFromHome();
    PressAndWatch(EvolveButton("D10"), false);
    EXPECT_EQ(Stored("D10"), 12) << "closed early: nothing changes";
    PressAndWatch(EvolveButton("D10"), true);
    EXPECT_EQ(Stored("D10"), MenuDiceChoice::EVOLVED);
    EXPECT_EQ(choice->selectedDice(), "D10");
    EXPECT_TRUE(character()->IsEvolved());
    EXPECT_EQ(character()->FacesNumber(), 10);

    OpenFromHome();
    EXPECT_FALSE(EvolveButton("D10")->gameObject()->activeSelf()) << "evolved once";
    ASSERT_NE(TypeButton("D10")->GetDice(), nullptr);
    EXPECT_TRUE(TypeButton("D10")->GetDice()->IsEvolved) << "the button's model shows the evolved material";
    EXPECT_FALSE(TypeButton("D6")->GetDice()->IsEvolved);
    // Only the character's evolved state goes away with the change to D6. The stored D10 entry
    // remains, as the last check of this test shows after D10 is chosen again.
    Press(TypeButton("D6"));
    EXPECT_FALSE(character()->IsEvolved()) << "choosing another type clears it";
    EXPECT_EQ(choice->selectedDice(), "D6");

    OpenFromHome();
    // D10 has to be the selected type here, otherwise the win would leave its entry alone for that
    // reason and the check would prove nothing about evolved types.
    Press(TypeButton("D10"));
    WinAGame();
    EXPECT_EQ(Stored("D10"), MenuDiceChoice::EVOLVED) << "an evolved type gains no experience";
}

TEST_F(MenuDiceChoiceTest, TheMenuOpensAtHomeOnEvenLevelsOverTheHomeScreen) {
    for (const int level : {1, 2, 3, 4}) {
        Store("LEVEL", level);
        Restart();
        // At level 4 both the reel and the dice choice are due, and the choice opens only after
        // the reel has gone. At levels 1 and 2 this call returns at once.
        TurnDownBonusReel();
        EXPECT_EQ(Shown(), level % 2 == 0) << "level " << level;
        EXPECT_TRUE(game->menuHome->gameObject()->activeSelf());
        // Closing without a choice must leave the selection at D6, which the last check of the
        // loop confirms.
        if (Shown()) Press(choice->_close);
        EXPECT_FALSE(Shown());
        EXPECT_EQ(choice->selectedDice(), "D6");
    }
}

TEST_F(MenuDiceChoiceTest, UnlocksEvolutionsAndExperienceSurviveARestartAndEveryLaunchStartsWithD6) {
    Launch();
    OpenFromHome();
    PressAndWatch(TypeButton("D4"), true);
    // D4 was unlocked at 0 and is still selected, so a win at level 1 takes it to between 5 and 7.
    WinAGame();
    const int xp = Stored("D4");
    EXPECT_GE(xp, 5);
    // The store is closed and opened again on the same path, so the values checked below have been
    // through the saved data. The selection is not among them: D4 was selected before, D6 is
    // afterwards.
    Restart();
    EXPECT_EQ(Stored("D4"), xp);
    EXPECT_EQ(choice->selectedDice(), "D6");
    EXPECT_EQ(character()->FacesNumber(), 6);
    // Level 2 after the win: the menu is already open.
    ASSERT_TRUE(Shown());
    EXPECT_EQ(TypeButton("D4")->GetComponent<Platform::Image>()->color, MenuDiceChoice::OWNED_TINT);
    Press(TypeButton("D4"));
    EXPECT_EQ(choice->selectedDice(), "D4") << "owned: no advertisement";
}

// Locked types count their wins in the stored number, which starts at minus the faces minus 2: -4
// for D2 and -10 for D8. One win takes D2 to -3, shown as 1/2; the second stores 0, owned without
// experience, where plain counting would reach -2. Wins go to the front of the queue only.
TEST_F(MenuDiceChoiceTest, ProgressiveTypesUnlockAfterAsManyWinsAsTheyHaveFaces) {
    Launch(true);
    ASSERT_EQ(choice->progressiveQueue().size(), 5u) << "D2, D4, D8, D10, D12";
    DiceButton* d2 = TypeButton("D2");
    DiceButton* d4 = TypeButton("D4");
    EXPECT_EQ(Stored("D2"), -4);
    EXPECT_EQ(Stored("D8"), -10);
    EXPECT_EQ(d2->transform()->parent(), choice->_progressiveGrid.Get());
    EXPECT_EQ(d2->progression()->text()->text(), "0/2");
    EXPECT_TRUE(d2->progression()->gameObject()->activeSelf());
    EXPECT_FALSE(d4->progression()->gameObject()->activeSelf()) << "only the type in progress shows its bar";

    WinAGame();
    EXPECT_EQ(Stored("D2"), -3);
    EXPECT_EQ(d2->progression()->text()->text(), "1/2");
    OpenFromHome();
    EXPECT_FALSE(d2->interactable()) << "locked until its wins are in";
    EXPECT_TRUE(d2->lockImg()->activeSelf());
    Press(choice->_close);

    WinAGame();
    EXPECT_EQ(Stored("D2"), 0) << "unlocked on its second win";
    EXPECT_FALSE(d2->progression()->gameObject()->activeSelf());
    // The win that completes D2 is not counted for D4 as well, so the next type starts from
    // nothing.
    EXPECT_EQ(d4->progression()->text()->text(), "0/4");
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->newDice()) << "the win screen announces the new die";

    game->SetState(States::Home);
    // By the same count -3 is 11 of the 12 wins of D12. Being that close must not move it ahead of
    // D4 in the queue.
    Store("D12", -3);
    Restart(true);
    EXPECT_EQ(choice->progressiveQueue().front()->Key(), "D4") << "D2 is owned: the queue resumes at D4";
    EXPECT_EQ(TypeButton("D4")->progression()->text()->text(), "0/4");
    OpenFromHome();
    Press(TypeButton("D2"));
    EXPECT_EQ(choice->selectedDice(), "D2");
}

}  // namespace
}  // namespace Orvane::Testing
