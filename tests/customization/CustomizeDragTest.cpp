/*
 * Plays the customization screen through the pointer and checks what each drag, tap and reward
 * does to the dice faces, the mana in use, the stocks and the labels. A drag carries an item from
 * an inventory cell to a face; the panel then accepts it or, when the capacity would be exceeded,
 * offers a reward instead. Rewards pass through the pop-up and an advertisement, and only one
 * watched to its end changes anything. The last test follows the chosen faces out of the menu,
 * onto the dice and into a game. Tests read the panels for results and wait out the pairing window
 * after each drop.
 */
#include <string>
#include <vector>

#include "combat/Monster.h"
#include "customization/CustomizeFixture.h"
#include "dice/Character.h"
#include "dice/Face.h"
#include "dice/Hand.h"
#include "dice/Player.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Orvane::Testing {
namespace {

using namespace Keys;

class CustomizeDragTest : public CustomizeFixture {
protected:
    // The expectations below are worked out from these starting faces. The first six are on the
    // die and the other six are hidden. Wolf costs 1, skeleton 2 and imp 2, which makes the 5 in
    // use; goblin, slime and hobgoblin are free.
    void SetUp() override {
        CustomizeFixture::SetUp();
        Open();
        ASSERT_EQ(FaceKeys(monsters), (std::vector<int>{GOBLIN, SLIME, WOLF, SKELETON, IMP, HOBGOBLIN, GOBLIN, SLIME,
                                                        GOBLIN, SLIME, GOBLIN, SLIME}));
        ASSERT_EQ(monsters->Mana(), 5) << "the starting faces fill the capacity";
        ASSERT_EQ(monsters->ManaMax(), 5);
    }
    // Reads the label the player sees, written as mana in use, a slash and the capacity, so that a
    // stale gauge is caught even when the panel's own numbers are right.
    std::string Gauge(const Platform::Component* panel) const {
        return panel->gameObject()
            ->GetComponentInChildren<ManaMeter>()
            ->gameObject()
            ->GetComponentInChildren<Platform::Text>()
            ->text();
    }
    static std::string CostLabel(const DragDrop* cell) { return cell->GetDDV()->costText->text(); }
    // The badge is the object two levels above the cost text; the path depends on how the cell's
    // hierarchy is built.
    static const Platform::GameObject* CostBadge(const DragDrop* cell) {
        return cell->GetDDV()->costText->transform()->parent()->parent()->gameObject();
    }
    static std::string StockLabel(const DragDrop* cell) { return cell->GetDDV()->stockText->text(); }
};

TEST_F(CustomizeDragTest, ADragOntoAFaceChangesItsItemTheGaugeAndTheStocksAtOnceAndGivesTheOldItemBack) {
    struct Case {
        int item;
        int expectedMana;
        int impStock;
        const char* why;
    };
    // The cases form a chain on face 3, each starting from the state the last one left. Mana goes
    // 5 - 2 = 3, then 3 + 2 = 5, then 5 - 2 + 1 = 4, then 4 - 1 + 2 = 5. The imp's stock of 5
    // already leaves out the one on face 4.
    const Case cases[] = {
        {GOBLIN, 3, 5, "a free goblin replaces the skeleton: its 2 mana come back"},
        {IMP, 5, 4, "an imp (stock 5) replaces the goblin"},
        {WOLF, 4, 5, "a wolf replaces the imp, which goes back to its cell"},
        {SKELETON, 5, 5, "the skeleton comes back"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        DragOnto(Monster(c.item), Face(monsters, 3));
        EXPECT_EQ(FaceKeys(monsters)[3], c.item);
        EXPECT_EQ(Face(monsters, 3)->Cost(), Monster(c.item)->Cost());
        EXPECT_EQ(CostLabel(Face(monsters, 3)), std::to_string(Monster(c.item)->Cost()));
        EXPECT_EQ(CostBadge(Face(monsters, 3))->activeSelf(), Monster(c.item)->Cost() != 0) << "no badge for free";
        EXPECT_EQ(monsters->Mana(), c.expectedMana);
        EXPECT_EQ(Gauge(monsters), std::to_string(c.expectedMana) + "/5");
        EXPECT_EQ(Stock(Monster(IMP)), c.impStock);
        EXPECT_EQ(StockLabel(Monster(IMP)), std::to_string(c.impStock));
        // An unlimited item is stored as a stock of -1, and equipping it or taking it off must not
        // count that number up or down.
        for (int unlimited : {GOBLIN, WOLF, SKELETON}) {
            EXPECT_EQ(Stock(Monster(unlimited)), -1) << unlimited << " stays unlimited";
            EXPECT_EQ(StockLabel(Monster(unlimited)), "∞");
        }
    }
}

TEST_F(CustomizeDragTest, TheGhostFollowsTheFingerAndADropBesideTheCellsChangesNothing) {
    DragDrop* ghost = menu->_fakeImage.Get();
    const std::vector<int> faces = FaceKeys(monsters);
    const Platform::Vector2 from = Platform::UiTestDriver::CenterOf(RectOf(Monster(WOLF)));
    const Platform::Vector2 beside{600, 1500};
    // The pointer phases are sent one by one because the ghost has to be looked at between press
    // and release, which DragOnto does not allow.
    auto& input = scene->System<Platform::InputSystem>();
    input.Dispatch({Platform::PointerPhase::Down, from});
    // The ghost is there from the press itself, before the finger has moved.
    EXPECT_TRUE(ghost->gameObject()->activeSelf());
    EXPECT_EQ(ghost->icon->sprite(), Monster(WOLF)->icon->sprite());
    EXPECT_FLOAT_EQ(Monster(WOLF)->icon->color.a, DragDrop::FADED) << "the item is on its way";
    for (const Platform::Vector2 point : {Platform::Vector2{from.x + 40, from.y + 60}, beside}) {
        input.Dispatch({Platform::PointerPhase::Move, point});
        EXPECT_NEAR(ghost->transform()->position().x, point.x, 0.01f);
        EXPECT_NEAR(ghost->transform()->position().y, point.y, 0.01f);
    }
    input.Dispatch({Platform::PointerPhase::Up, beside});
    // The drop settles within this wait; only then are the ghost gone and the item's icon opaque
    // again.
    StepSeconds(0.3f);
    EXPECT_FALSE(ghost->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Monster(WOLF)->icon->color.a, 1);
    EXPECT_EQ(FaceKeys(monsters), faces);
    EXPECT_EQ(monsters->Mana(), 5);
}

// Two quick taps on two items pair up like a drag; an item must never land on another item's cell.
TEST_F(CustomizeDragTest, TwoQuickTapsOnTwoItemsChangeNeitherCell) {
    // Time passes only after both taps, so the second arrives while the first can still be waiting
    // for its partner. The wolf's picture is kept because an item landing on its cell would
    // replace it.
    const Platform::Sprite* wolf = Monster(WOLF)->icon->sprite();
    const std::vector<int> faces = FaceKeys(monsters), stocks = Stocks(monsters);
    ASSERT_TRUE(Tap(Monster(GOBLIN)));
    ASSERT_TRUE(Tap(Monster(WOLF)));
    StepSeconds(0.3f);
    EXPECT_EQ(Monster(WOLF)->icon->sprite(), wolf);
    EXPECT_EQ(FaceKeys(monsters), faces);
    EXPECT_EQ(Stocks(monsters), stocks);
    DragOnto(Monster(GOBLIN), Face(monsters, 3));
    EXPECT_EQ(FaceKeys(monsters)[3], GOBLIN) << "and the next drag pairs as it should";
}

TEST_F(CustomizeDragTest, ADropOverCapacityChangesNothingAndOffersMoreMana) {
    const std::vector<int> faces = FaceKeys(monsters), stocks = Stocks(monsters);
    // The goblin on face 0 gives no mana back and all 5 are in use, so any item with a cost is too
    // much here.
    DragOnto(Monster(WYVERN), Face(monsters, 0));
    EXPECT_EQ(FaceKeys(monsters), faces);
    EXPECT_EQ(Stocks(monsters), stocks);
    EXPECT_EQ(monsters->Mana(), 5);
    ASSERT_TRUE(RewardShown());
    EXPECT_EQ(game->menuReward->text()->text(), "+2");
    EXPECT_NE(game->menuReward->img()->sprite(), nullptr) << "the mana picture";

    // The pop-up lies over the cells and has to be closed before the next drag can reach them.
    ASSERT_TRUE(Tap(game->menuReward->bBack.Get()));
    EXPECT_FALSE(RewardShown());
    // The slime takes the place of the imp on face 4, so the mana in use falls from 5 to 3.
    DragOnto(Monster(SLIME), Face(monsters, 4));
    EXPECT_EQ(FaceKeys(monsters)[4], SLIME) << "a cheaper item is never refused";
    EXPECT_FALSE(RewardShown());
}

TEST_F(CustomizeDragTest, AWatchedAdvertisementRaisesTheCapacityAndARefusedOneDoesNot) {
    UseAdvertisements();
    struct Case {
        bool watched;
        int capacity;
        int faceAfterDrop;
    };
    // The order matters, because an earned reward stays. An imp on the free face 0 needs 5 + 2 = 7
    // mana: it is refused at a capacity of 5 and fits exactly once the reward of 2 has been given.
    for (const Case& c : {Case{false, 5, GOBLIN}, Case{true, 7, IMP}}) {
        SCOPED_TRACE(c.watched ? "watched" : "closed early");
        DragOnto(Monster(IMP), Face(monsters, 0));
        ASSERT_TRUE(RewardShown());
        ASSERT_TRUE(Tap(game->menuReward->bReward.Get()));
        FinishRewarded(c.watched);
        EXPECT_EQ(monsters->ManaMax(), c.capacity);
        EXPECT_EQ(monsters->RewardedMana(), c.capacity - 5);
        EXPECT_EQ(Gauge(monsters), "5/" + std::to_string(c.capacity));
        EXPECT_EQ(buffs->ManaMax(), 5) << "the buff panel has its own capacity";
        DragOnto(Monster(IMP), Face(monsters, 0));
        EXPECT_EQ(FaceKeys(monsters)[0], c.faceAfterDrop);
        if (!c.watched) {
            // Refused again, the offer is back over the screen; a person closes it before trying anew.
            EXPECT_TRUE(RewardShown());
            ASSERT_TRUE(Tap(game->menuReward->bBack.Get()));
        }
    }
    EXPECT_EQ(monsters->Mana(), 7);
    // The seven mana are all in use and the slime on face 1 is free, so this drop is refused and
    // brings up the next offer: 2 earned so far, plus 1.
    DragOnto(Monster(WYVERN), Face(monsters, 1));
    ASSERT_TRUE(RewardShown());
    EXPECT_EQ(game->menuReward->text()->text(), "+3") << "the next reward gives one more than earned so far";
}

// The lock is tried on both ends of a drag, first on the source cell and then on the face. Each
// time the skeleton must stay on face 3, and once both are unlocked the same drag goes through, so
// the lock alone was the obstacle.
TEST_F(CustomizeDragTest, LockedCellsNeitherDragNorTakeDropsAndShowNoStock) {
    Monster(GOBLIN)->Lock();
    EXPECT_EQ(StockLabel(Monster(GOBLIN)), "0");
    EXPECT_TRUE(Monster(GOBLIN)->lockimg->gameObject()->activeSelf()) << "the padlock";
    DragOnto(Monster(GOBLIN), Face(monsters, 3));
    EXPECT_EQ(FaceKeys(monsters)[3], SKELETON);
    EXPECT_FALSE(menu->_fakeImage->gameObject()->activeSelf()) << "no ghost for a locked cell";

    Monster(GOBLIN)->Unlock();
    Face(monsters, 3)->Lock();
    DragOnto(Monster(GOBLIN), Face(monsters, 3));
    EXPECT_EQ(FaceKeys(monsters)[3], SKELETON) << "a locked face takes no drop";
    Face(monsters, 3)->Unlock();
    DragOnto(Monster(GOBLIN), Face(monsters, 3));
    EXPECT_EQ(FaceKeys(monsters)[3], GOBLIN);
    // The label is unlimited again: the 0 shown under the lock did not overwrite the stock.
    EXPECT_EQ(StockLabel(Monster(GOBLIN)), "∞");
}

TEST_F(CustomizeDragTest, ATapOnAnEmptyCellOffersTwoMoreThenUnlimited) {
    UseAdvertisements();
    DragDrop* imp = Monster(IMP);
    struct Case {
        const char* offer;
        int stockAfter;
        const char* label;
    };
    // Both offers are made to the same cell, so the second depends on the first having been
    // granted. A stock of -1 stands for unlimited.
    for (const Case& c : {Case{"+2", 2, "2"}, Case{"+∞", -1, "∞"}}) {
        SCOPED_TRACE(c.offer);
        // The cell ran out.
        imp->GetDDV()->stock = 0;
        // Writing the stock does not redraw the cell; this call brings the label and the fading up
        // to date.
        imp->UpdateUI();
        EXPECT_EQ(StockLabel(imp), "+");
        EXPECT_FLOAT_EQ(imp->icon->color.a, DragDrop::FADED);
        DragOnto(imp, Face(monsters, 3));
        EXPECT_EQ(FaceKeys(monsters)[3], SKELETON) << "nothing left to drag";
        ASSERT_TRUE(Tap(imp));
        ASSERT_TRUE(RewardShown());
        EXPECT_EQ(game->menuReward->text()->text(), c.offer);
        ASSERT_TRUE(Tap(game->menuReward->bReward.Get()));
        FinishRewarded(true);
        EXPECT_EQ(Stock(imp), c.stockAfter);
        EXPECT_EQ(StockLabel(imp), c.label);
        EXPECT_FLOAT_EQ(imp->icon->color.a, 1);
    }
}

// A cell's evolve button is the scene's to bind and show: every refresh hides it, and its action evolves the cell (and
// the faces that showed its monster) only for an advertisement watched to its end.
TEST_F(CustomizeDragTest, TheEvolveButtonIsHiddenByEveryRefreshAndItsRewardEvolvesOnlyWhenWatched) {
    UseAdvertisements();
    DragDrop* wolf = Monster(WOLF);
    // A new button starts out active, so finding it inactive after the refresh shows that the
    // refresh hid it.
    auto* button = Platform::GameObject::Create("Evolve", wolf->transform())->AddComponent<Platform::Button>();
    wolf->GetDDV()->bEvolve = button;
    wolf->UpdateUI();
    EXPECT_FALSE(button->gameObject()->activeSelf());
    Platform::Sprite* before = wolf->icon->sprite();
    // The advertisement closed early comes first, since evolving changes the cell for good.
    // Comparing each result with the flag checks both outcomes: nothing changes on the first pass
    // and everything does on the second.
    for (const bool watched : {false, true}) {
        SCOPED_TRACE(watched ? "watched" : "closed early");
        wolf->RewardEvolve();
        FinishRewarded(watched);
        EXPECT_EQ(wolf->GetDDV()->IsEvolved(), watched);
        EXPECT_EQ(wolf->icon->sprite() != before, watched) << "the evolved monster's picture";
        EXPECT_EQ(FaceKeys(monsters)[2] != WOLF, watched) << "the face that showed the wolf";
    }
}

TEST_F(CustomizeDragTest, TheBuffPageTakesBuffDropsOnlyOnItsOwnFaces) {
    // The buff cells can only be reached by the pointer once their page has glided into view.
    NextPage();
    EXPECT_FLOAT_EQ(menu->scrollRect()->horizontalNormalizedPosition(), 1);
    const std::vector<int> monsterFaces = FaceKeys(monsters);
    DragOnto(Buff(SPRINT), Face(buffs, 0));
    EXPECT_EQ(FaceKeys(buffs)[0], SPRINT);
    EXPECT_EQ(buffs->Mana(), 1) << "the sword's mana is back";
    EXPECT_EQ(FaceKeys(monsters), monsterFaces);
    EXPECT_EQ(monsters->Mana(), 5);
}

// The faces chosen show on the dice of the next game, and its monster die summons them.
TEST_F(CustomizeDragTest, TheNextGamesMonsterDieShowsAndSummonsWhatWasChosen) {
    // Face 1 already holds a slime, so it is left out; all six shown faces are then slimes and
    // cost nothing.
    for (int face : {0, 2, 3, 4, 5}) DragOnto(Monster(SLIME), Face(monsters, face));
    ASSERT_EQ(monsters->Mana(), 0);
    ASSERT_TRUE(Tap(menu->done()));
    EXPECT_FALSE(menu->gameObject()->activeSelf());
    EXPECT_TRUE(game->menuHome->gameObject()->activeSelf());

    Character* character = NQBehaviour::PLAYER->character.Get();
    const Platform::Sprite* slime = Monster(SLIME)->icon->sprite();
    // Both the die in hand and the one in reserve must be repainted on leaving the menu, before
    // any game starts.
    for (const Dice* die : {character->LeftHand()->ReserveDice(), character->LeftHand()->DiceHeld()})
        for (const auto& face : die->Faces()) EXPECT_EQ(face->GetSprite(), slime);

    StepSeconds(0.5f);
    ASSERT_TRUE(Tap(game->menuHome->bPlay.Get()));
    ASSERT_EQ(game->state(), Game::States::Playing);
    StepFrames(2);
    // Asked for again after the start, so that the check is made on the die the hand holds in
    // play.
    const Dice* held = character->LeftHand()->DiceHeld();
    ASSERT_NE(held, nullptr);
    for (const auto& face : held->Faces()) EXPECT_EQ(face->GetSprite(), slime);
    // The die stands in the world and not on a canvas, so its position goes through the camera to
    // find where the finger must press.
    const Platform::Vector3 screen = NQBehaviour::CAM->nqCamera->WorldToScreenPoint(held->transform()->position());
    Platform::UiTestDriver::Drag(*scene, {screen.x, screen.y}, {screen.x, screen.y + 500}, 8);
    // The type is written with its namespace because the fixture has a function of the same name
    // that hides it. Monsters of other owners are passed over. The cast at the end gives both
    // returns one type, which the lambda needs to deduce its result.
    const auto ours = [&] {
        for (const Orvane::Monster* monster : scene->FindObjectsOfType<Orvane::Monster>())
            if (monster->Owner() == character) return monster;
        return static_cast<const Orvane::Monster*>(nullptr);
    };
    // TimeUntil gives a negative number when the 10 seconds run out without a summons.
    ASSERT_GE(TimeUntil([&] { return ours() != nullptr; }, 10), 0) << "the throw summons";
    // Searching backwards from position 0 can match only at the start, so the name may carry any
    // ending after the word.
    EXPECT_EQ(ours()->gameObject()->name().rfind("Slime", 0), 0u) << ours()->gameObject()->name();
}

}  // namespace
}  // namespace Orvane::Testing
