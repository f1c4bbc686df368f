/*
 * Covers the rules of the customization panels that depend on the size of the die, the mana
 * earned, the page shown and the player's level. Most changes go through the pointer, as in play,
 * while die changes, automatic equipping and level steps are called directly. The panel, the
 * preview die and the dice in the player's hand must agree after each change, so tests often look
 * at more than one of them. Every test opens the screen itself, since the fixture stops at home
 * with the advertisement service running.
 */
#include <string>
#include <vector>

#include "customization/CustomizeFixture.h"
#include "dice/Character.h"
#include "dice/Face.h"
#include "dice/Hand.h"
#include "dice/Player.h"
#include "progression/DataManager.h"

namespace Orvane::Testing {
namespace {

using namespace Keys;

class CustomizePanelTest : public CustomizeFixture {
protected:
    void SetUp() override {
        CustomizeFixture::SetUp();
        UseAdvertisements();
    }
    // The "+" button, then the advertisement watched to its end.
    void EarnMana(CustomizeMonster* panel) {
        // The button is looked up by name under the panel, so renaming that object breaks this
        // helper.
        ASSERT_TRUE(Tap(panel->gameObject()->transform()->Find("Plus")->GetComponent<Platform::Button>()));
        ASSERT_TRUE(RewardShown());
        ASSERT_TRUE(Tap(game->menuReward->bReward.Get()));
        FinishRewarded(true);
    }
    // Only these six sizes have a change method; another number fails the test instead of being
    // passed over.
    void ChangeDice(int faces) {
        switch (faces) {
            case 2: Player()->ChangeDice2(); break;
            case 4: Player()->ChangeDice4(); break;
            case 6: Player()->ChangeDice6(); break;
            case 8: Player()->ChangeDice8(); break;
            case 10: Player()->ChangeDice10(); break;
            case 12: Player()->ChangeDice12(); break;
            default: FAIL() << faces;
        }
    }
    // Found again after a rebuild.
    static Character* Player() { return NQBehaviour::PLAYER->character.Get(); }
    // The panel keeps hidden faces in its list too, so the list's length says nothing about the
    // die; active objects are counted instead.
    static int ShownFaces(const CustomizeMonster* panel) {
        int shown = 0;
        for (const auto& face : panel->Equiped()) shown += face->gameObject()->activeSelf() ? 1 : 0;
        return shown;
    }
};

TEST_F(CustomizePanelTest, TheCapacityGrowsWithTheFacesAndWithEveryManaReward) {
    Open();
    const int faces[] = {2, 4, 6, 8, 10, 12};
    struct Row {
        int rewardedMana;
        int capacity[6];
    };
    // Each capacity fits the first row's value times (5 + rewarded) / 5, rounded up. With 2
    // rewarded and eight faces that is 8 * 7 / 5 = 11.2, so 12; with 11 rewarded and two faces it
    // is 2 * 16 / 5 = 6.4, so 7.
    const Row table[] = {
        {0, {2, 4, 5, 8, 10, 12}},
        {2, {3, 6, 7, 12, 14, 17}},
        {5, {4, 8, 10, 16, 20, 24}},
        {11, {7, 13, 16, 26, 32, 39}},
    };
    for (const Row& row : table) {
        // One reward is earned per row on top of those before: 0, then 2, then 2 + 3 = 5, then 5 +
        // 6 = 11. The rows therefore cannot be reordered or run alone.
        if (row.rewardedMana > 0) EarnMana(monsters);
        ASSERT_EQ(monsters->RewardedMana(), row.rewardedMana) << "rewards give 2, then one more than earned so far";
        for (size_t i = 0; i < 6; ++i) {
            ChangeDice(faces[i]);
            EXPECT_EQ(monsters->ManaMax(), row.capacity[i]) << faces[i] << " faces, rewarded " << row.rewardedMana;
            EXPECT_EQ(ShownFaces(monsters), faces[i]);
            EXPECT_EQ(monsters->RenderDice()->Faces().size(), static_cast<size_t>(faces[i])) << "the preview die";
        }
        // The next reward is earned from six faces again, whatever size the row ended on.
        ChangeDice(6);
    }
}

TEST_F(CustomizePanelTest, ASmallerDieHidesFacesWithTheDefaultItemsAndKeepsWhatStillFits) {
    Open();
    struct Case {
        const char* why;
        std::vector<std::pair<int, int>> drags;  // item, face
        std::vector<int> faces;                  // the first six after the change to two faces
        int mana;
    };
    // In the first case the three goblins clear all the mana and the wolf then brings it to 1,
    // which fits a capacity of 2. In the second, the goblin on face 3 must come first to free 2
    // mana for the imp. When that imp is put back, the wolf and the other imp still count, 2 + 1 +
    // 2 = 5, so a goblin takes its place.
    const Case cases[] = {
        {"the wolf on face 0 fits under the new capacity of 2 and comes back",
         {{GOBLIN, 2}, {GOBLIN, 3}, {GOBLIN, 4}, {WOLF, 0}},
         {WOLF, SLIME, GOBLIN, SLIME, GOBLIN, SLIME},
         1},
        {"the imp on face 0 would fit alone, but the faces still to hide count when it is put back",
         {{GOBLIN, 3}, {IMP, 0}},
         {GOBLIN, SLIME, GOBLIN, SLIME, GOBLIN, SLIME},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        for (const auto& [item, face] : c.drags) DragOnto(Monster(item), Face(monsters, face));
        ChangeDice(2);
        // The saved pattern covers hidden faces as well; comparing the first six shows that faces
        // 2 to 5 were reset to the alternating goblin and slime.
        const std::vector<int> keys = FaceKeys(monsters);
        EXPECT_EQ(std::vector<int>(keys.begin(), keys.begin() + 6), c.faces);
        EXPECT_EQ(monsters->Mana(), c.mana);
        EXPECT_EQ(ShownFaces(monsters), 2);
        EXPECT_EQ(Stock(Monster(IMP)), 6) << "the imps on the hidden faces went back to their cell";
        const Dice* held = Player()->LeftHand()->DiceHeld();
        ASSERT_EQ(held->Faces().size(), 2u);
        EXPECT_EQ(held->Faces()[0]->GetSprite(), Monster(c.faces[0])->icon->sprite()) << "the player's new die";
        // The faces have to be shown and the capacity back at 5 before the drags below, which need
        // 1 + 2 + 2 mana.
        ChangeDice(6);
        // Back to the starting faces for the next case.
        for (const auto& [item, face] :
             std::vector<std::pair<int, int>>{{GOBLIN, 0}, {SLIME, 1}, {WOLF, 2}, {SKELETON, 3}, {IMP, 4}, {GOBLIN, 5}})
            DragOnto(Monster(item), Face(monsters, face));
    }
}

TEST_F(CustomizePanelTest, ANewItemGoesOnTheCheapestFaceOrOnFacesThatFreeEnoughMana) {
    struct Case {
        const char* why;
        std::vector<std::pair<int, int>> drags;
        int item;
        std::vector<int> faces;
        int mana;
    };
    // In the first case a goblin leaves 3 mana in use, so the imp's 2 fit and it goes to face 0.
    // In the second, all 5 are in use and the skeleton gives back exactly the 2 an imp needs. In
    // the third, wolf and skeleton free 1 + 2 = 3 for the golem, which takes the wolf's face while
    // a goblin fills the skeleton's.
    const Case cases[] = {
        {"room left: the first free face", {{GOBLIN, 3}}, IMP, {IMP, SLIME, WOLF, GOBLIN, IMP, HOBGOBLIN}, 5},
        {"no room: a face of the same cost, and no other", {}, IMP, {GOBLIN, SLIME, WOLF, IMP, IMP, HOBGOBLIN}, 5},
        {"no room: the wolf and the skeleton make room for a golem",
         {},
         GOLEM,
         {GOBLIN, SLIME, GOLEM, GOBLIN, IMP, HOBGOBLIN},
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The fixture has already built a scene for the first case. Later cases start anew, which
        // also refreshes the menu and panel pointers, so nothing taken from the old scene may be
        // kept across this line.
        if (&c != cases) Rebuild();
        Open();
        for (const auto& [item, face] : c.drags) DragOnto(Monster(item), Face(monsters, face));
        // Called directly instead of dragged, because the choice of the face is what is being
        // tested.
        menu->EquipLatest(Monster(c.item));
        const std::vector<int> keys = FaceKeys(monsters);
        EXPECT_EQ(std::vector<int>(keys.begin(), keys.begin() + 6), c.faces);
        EXPECT_EQ(monsters->Mana(), c.mana);
        // By the next game at the latest, the die shows it.
        game->SetState(Game::States::Playing);
        game->SetState(Game::States::Home);
        // The die is fetched after the return to home, and its pictures are compared with the
        // panel's own icons, face by face.
        const auto& dieFaces = Player()->LeftHand()->ReserveDice()->Faces();
        for (size_t i = 0; i < dieFaces.size(); ++i)
            EXPECT_EQ(dieFaces[i]->GetSprite(), Face(monsters, static_cast<int>(i))->icon->sprite()) << i;
    }
}

TEST_F(CustomizePanelTest, ThePageButtonsShowTheWayToTheOtherPage) {
    Open();
    // Gives the visibility of the previous button first and the next button second, the order used
    // in the cases.
    const auto shown = [&] {
        return std::pair{menu->prev()->gameObject()->activeSelf(), menu->next()->gameObject()->activeSelf()};
    };
    EXPECT_EQ(shown(), (std::pair{false, true}));
    NextPage();
    EXPECT_EQ(shown(), (std::pair{true, false}));
    struct Case {
        float position;
        std::pair<bool, bool> prevNext;
    };
    // Exactly in the middle neither button shows; a little to either side, the one leading to the
    // farther page does.
    for (const Case& c : {Case{0.5f, {false, false}}, Case{0.4f, {false, true}}, Case{0.6f, {true, false}}}) {
        menu->scrollRect()->SetHorizontalNormalizedPosition(c.position);
        // The buttons follow the scroll position when a frame passes, not when it is set.
        StepFrames(1);
        EXPECT_EQ(shown(), c.prevNext) << c.position;
    }
    ASSERT_TRUE(Tap(menu->prev()));
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(menu->scrollRect()->horizontalNormalizedPosition(), 0);
    // A drag over the page (not on a cell) that lets go short of the middle glides back.
    const Platform::Vector2 open{624, 2688 * 0.15f};
    // On a screen 1248 wide, 400 is about 0.32 of the width and 800, used further down, about
    // 0.64, so the two drags end on different sides of the middle.
    Platform::UiTestDriver::Drag(*scene, open, {open.x - 400, open.y}, 6);
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(menu->scrollRect()->horizontalNormalizedPosition(), 0);
    Platform::UiTestDriver::Drag(*scene, open, {open.x - 800, open.y}, 6);
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(menu->scrollRect()->horizontalNormalizedPosition(), 1);
}

TEST_F(CustomizePanelTest, BothLeaveButtonsPushTheFacesToTheDiceBeforeHome) {
    for (const bool done : {true, false}) {
        SCOPED_TRACE(done ? "done" : "back");
        Open();
        // The two passes put different items on face 0, so the second cannot succeed on a picture
        // left over from the first.
        DragOnto(Monster(done ? SLIME : GOBLIN), Face(monsters, 0));
        // Something else repainted the die meanwhile: leaving paints the faces again.
        Player()->LeftHand()->ReserveDice()->UpdateFaces(std::vector<Platform::Sprite*>(6, nullptr));
        ASSERT_TRUE(Tap(done ? menu->done() : menu->back()));
        EXPECT_TRUE(game->menuHome->gameObject()->activeSelf());
        EXPECT_FALSE(menu->gameObject()->activeSelf());
        EXPECT_EQ(Player()->LeftHand()->ReserveDice()->Faces()[0]->GetSprite(),
                  Monster(done ? SLIME : GOBLIN)->icon->sprite());
    }
}

TEST_F(CustomizePanelTest, TheDragTutorialShowsFromLevelTwoUntilTheFirstExchange) {
    Open();
    EXPECT_FALSE(menu->tuto->gameObject()->activeSelf()) << "never at level 1";
    ASSERT_TRUE(Tap(menu->back()));
    NQBehaviour::DATAMANAGER->NextLevel();
    Open();
    // Taken right after opening, as the starting point for the distance measured half a second
    // later.
    const Platform::Vector3 start = menu->tuto->transform()->position();
    StepSeconds(0.5f);
    EXPECT_TRUE(menu->tuto->gameObject()->activeSelf());
    EXPECT_GT(Platform::Vector3::Distance(menu->tuto->transform()->position(), start), 50)
        << "moving from an item to the first face";
    // This exchange uses another item and another face than the tutorial points at; any accepted
    // drop ends it.
    DragOnto(Monster(GOBLIN), Face(monsters, 3));
    EXPECT_FALSE(menu->tuto->gameObject()->activeSelf());
    EXPECT_EQ(menu->SeenTuto(), 1);
    ASSERT_TRUE(Tap(menu->back()));
    // The screen is opened again with the level unchanged, so only the remembered exchange can
    // keep the tutorial hidden.
    Open();
    StepSeconds(0.5f);
    EXPECT_FALSE(menu->tuto->gameObject()->activeSelf()) << "seen once is enough";
}

}  // namespace
}  // namespace Orvane::Testing
