/*
 * Checks how dice are stacked, thrown and refilled in the hands of the player's character and of
 * an opponent, mostly by changing the game state and letting simulated time pass. The fixture
 * builds both dicers around one shared six-faced template and brings the game to Home, where the
 * hands have received their first die. Timing tests then enter Playing, request throws and measure
 * when dice leave, when the clock runs and when the next die arrives. Going from Playing through
 * an end state back to Home closes a round: it drops extra dice and pending throws and uses up a
 * bonus die's persistence.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/DiceBuilder.h"
#include "dice/Character.h"
#include "dice/Clock.h"
#include "dice/DiceDataAsset.h"
#include "dice/EvolveDice.h"
#include "dice/Hand.h"
#include "dice/TestDice.h"
#include "platform/physics/Rigidbody.h"
#include "platform/resources/Sprite.h"
#include "platform/scene/Scene.h"
#include "support/GameSceneFixture.h"

namespace Orvane::Testing {
namespace {

using Platform::GameObject;
using Platform::Vector3;

// Adds nothing to Dicer, so what the tests see it do is Dicer's own behaviour, in contrast to the
// player's Character.
class Opponent : public Dicer {};

// The player with a character holding two hands, and an opponent with one hand, around the game services.
class HandTest : public GameSceneFixture {
protected:
    // Order matters here: the template must exist before AddHand copies it, and both dicers stay
    // inactive until their hands are attached, so they become active fully wired. The closing
    // frame brings the game to Home, the state the tests start from.
    void SetUp() override {
        GameSceneFixture::SetUp();
        RegisterMaps(1);
        diceTemplate = Content::DiceBuilder::Build<TestDice>(6);
        templateDice = diceTemplate->GetComponent<TestDice>();
        dataManager = Create("DataManager")->AddComponent<DataManager>();
        resourcesManager = Create("ResourcesManager")->AddComponent<ResourcesManager>();
        resourcesManager->maps().resize(1);
        GameObject* camera = Create("Camera");
        cam = camera->AddComponent<Cam>();
        cam->nqCamera = camera->AddComponent<Platform::Camera>();
        game = Create("Game")->AddComponent<Game>();

        GameObject* playerObject = Create("Player");
        playerObject->SetActive(false);
        player = playerObject->AddComponent<Player>();
        GameObject* characterObject = Create("Character", playerObject->transform());
        character = characterObject->AddComponent<Character>();
        character->SetPrefabs(6, templateDice, templateDice);
        left = AddHand(*characterObject, "LeftHand");
        right = AddHand(*characterObject, "RightHand");
        character->SetLeftHand(left);
        character->SetRightHand(right);
        playerObject->SetActive(true);

        GameObject* opponentObject = Create("Opponent");
        opponentObject->SetActive(false);
        opponentObject->transform()->SetPosition({0, 0, 10});
        opponent = opponentObject->AddComponent<Opponent>();
        opponentHand = AddHand(*opponentObject, "OpponentHand");
        opponent->SetLeftHand(opponentHand);
        opponentObject->SetActive(true);

        StepFrames(1);
        ASSERT_EQ(game->state(), Game::States::Home);
    }

    // Needs templateDice to be set already. The reserve is an inactive copy of it, one unit above
    // and one ahead of the hand, and does not count as a stacked die. The new hand is merely a
    // child of the dicer: the caller still has to pass it to SetLeftHand or SetRightHand.
    Hand* AddHand(GameObject& dicer, const char* name) {
        GameObject* object = Create(name, dicer.transform());
        object->AddComponent<Clock>();
        auto* hand = object->AddComponent<Hand>();
        GameObject* parent = Create("DiceParent", object->transform());
        parent->transform()->SetLocalPosition({0, 1, 1});
        Dice* reserve = Platform::Instantiate(*templateDice, parent->transform());
        reserve->gameObject()->SetActive(false);
        hand->SetReserveDice(reserve);
        return hand;
    }

    // A die waiting in a hand is inactive and a flying one active, which tells them apart; an
    // empty slot counts as not thrown.
    static bool IsThrown(const Dice* dice) { return dice != nullptr && dice->IsActive(); }

    // Owns the template. templateDice and the prefab pointers given to the character point into
    // it, so it must outlive their use.
    std::unique_ptr<GameObject> diceTemplate;
    TestDice* templateDice = nullptr;
    Character* character = nullptr;
    Hand* left = nullptr;
    Hand* right = nullptr;
    Opponent* opponent = nullptr;
    Hand* opponentHand = nullptr;
};

// SetUp adds no die to a stack itself, so the one found here comes from the game reaching Home.
TEST_F(HandTest, HomeGivesThePlayerOneDieAndAnIdleClock) {
    EXPECT_EQ(player->character.Get(), character);
    EXPECT_EQ(left->NbDicesStacked(), 1);
    ASSERT_NE(left->DiceHeld(), nullptr);
    EXPECT_EQ(left->DiceHeld()->Owner(), character);
    EXPECT_FALSE(left->DiceHeld()->IsActive());
    EXPECT_EQ(left->ClockTimeRemaining(), 0);
    ASSERT_NE(opponentHand->DiceHeld(), nullptr);
    EXPECT_EQ(opponentHand->DiceHeld()->Owner(), opponent);
    EXPECT_EQ(character->FacesNumber(), 6);
}

TEST_F(HandTest, ThePlayersStackHoldsTwoLaidOutBehindTheFirst) {
    int added = 0;
    // Two more dice are requested below but one is accepted, so a final count of 1 shows that a
    // refused request does not raise the event.
    left->OnAddDiceStack.Add([&](Dice*, DiceFeedbackType) { ++added; });
    Dice* second = left->AddDice(DiceFeedbackType::BONUS);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(left->NbDicesStacked(), 2);
    // The second slot is measured from the reserve, 0.7 units against its forward axis.
    const Platform::Transform* reserve = left->ReserveDice()->transform();
    EXPECT_NEAR((second->transform()->position() - (reserve->position() - reserve->forward() * 0.7f)).magnitude(), 0,
                1e-4f);
    // Emptied first, so that the last record can come from nothing but the refused request.
    log.Clear();
    EXPECT_EQ(left->AddDice(), nullptr);
    EXPECT_EQ(left->NbDicesStacked(), 2);
    EXPECT_EQ(added, 1);
    ASSERT_FALSE(log.Records().empty());
    EXPECT_NE(log.Records().back().message.find(" - Cant add new Dice, we are full ! Character"), std::string::npos);

    // The stack still holds two dice here. A home that merely topped it up would leave 2 rather
    // than 1.
    game->SetState(Game::States::Playing);
    game->SetState(Game::States::Lose);
    game->SetState(Game::States::Home);
    StepFrames(1);
    EXPECT_EQ(left->NbDicesStacked(), 1) << "home clears a full stack and gives a single die";
}

TEST_F(HandTest, ThrowsLeaveTheHandAfterTheirDelay) {
    game->SetState(Game::States::Playing);
    Dice* held = left->DiceHeld();
    Dice* second = left->AddDice();
    Dice* opponentHeld = opponentHand->DiceHeld();
    int raised = 0;
    left->OnThrow.Add([&] { ++raised; });

    // Both throws are requested at the same moment, so the delays below share one starting point.
    // OnThrow is raised by the request, before the die leaves.
    left->ThrowDicePreview({0, 500, 0});
    opponentHand->ThrowDicePreview({0, 500, 0});
    EXPECT_EQ(raised, 1);
    const float playerDelay = TimeUntil([&] { return IsThrown(held); }, 1);
    EXPECT_NEAR(playerDelay, Hand::PLAYER_THROW_DELAY, 2 * FRAME);
    EXPECT_TRUE(IsThrown(second)) << "the whole stack flies together";
    EXPECT_EQ(held->transform()->parent(), game->map()->transform());
    EXPECT_EQ(left->NbDicesStacked(), 0);
    EXPECT_EQ(left->DiceHeld(), held) << "the held die is the flying one until the next arrives";
    // This wait begins where the previous one stopped, so the two together make the opponent's
    // delay. Unlike the player's hand, the opponent's reports no held die once it has flown.
    const float opponentDelay = TimeUntil([&] { return IsThrown(opponentHeld); }, 1);
    EXPECT_NEAR(playerDelay + opponentDelay, Hand::THROW_DELAY, 2 * FRAME);
    EXPECT_EQ(opponentHand->DiceHeld(), nullptr);
}

TEST_F(HandTest, AThrowFreezesTheClockThenARefillComesNoSoonerThanSixAndAQuarterSeconds) {
    game->SetState(Game::States::Playing);
    left->ThrowDicePreview({0, 500, 0});
    // The steps of 0.9 and 0.2 seconds add up to 1.1. With a freeze of one second the clock has
    // then run for 0.1, which is why the cooldown less 0.1 is expected.
    StepSeconds(0.9f);
    EXPECT_EQ(left->ClockTimeRemaining(), 0) << "frozen";
    StepSeconds(0.2f);
    EXPECT_NEAR(left->ClockTimeRemaining(), Hand::FETCH_COOLDOWN - 0.1f, 0.05f) << "running its full period";

    // The 1.1 seconds already stepped belong to the same period, so they are added to the measured
    // rest: freeze, cooldown and fetch delay follow one another from the request on.
    const float refill = TimeUntil([&] { return left->NbDicesStacked() == 1; }, 10);
    EXPECT_NEAR(1.1f + refill, Hand::FREEZE_TIME + Hand::FETCH_COOLDOWN + Hand::FETCH_DELAY, 2 * FRAME);
    EXPECT_FALSE(IsThrown(left->DiceHeld()));
    // Longer than a whole refill, so a second fetch left over from the same throw would show up as
    // a stack of two.
    StepSeconds(8);
    EXPECT_EQ(left->NbDicesStacked(), 1) << "one fetch per throw";

    // The time is again counted from the request: the delay before the die leaves is part of the
    // refill period and does not lengthen it.
    opponentHand->ThrowDice(0.5f);
    const float thrown = TimeUntil([&] { return opponentHand->DiceHeld() == nullptr; }, 1);
    const float opponentRefill = TimeUntil([&] { return opponentHand->DiceHeld() != nullptr; }, 10);
    EXPECT_NEAR(thrown + opponentRefill, Hand::FREEZE_TIME + Hand::FETCH_COOLDOWN + Hand::FETCH_DELAY, 2 * FRAME);
}

TEST_F(HandTest, RequestsWithinTheThrowDelayThrowOnceAndEachFreezeDelaysTheClock) {
    game->SetState(Game::States::Playing);
    Dice* held = left->DiceHeld();
    int raised = 0;
    left->OnThrow.Add([&] { ++raised; });
    // Requests come at 0, 0.1 and 1.6 seconds. The second finds the die still waiting to leave, so
    // both lead to one throw although OnThrow is raised for each.
    left->ThrowDicePreview({0, 500, 0});
    StepSeconds(0.1f);
    left->ThrowDicePreview({0, 500, 0});
    EXPECT_EQ(raised, 2);
    StepSeconds(0.5f);
    EXPECT_TRUE(IsThrown(held));
    StepSeconds(1.0f);
    left->ThrowDicePreview({0, 500, 0});
    EXPECT_EQ(raised, 3) << "the flying die still counts as held";
    // Three requests, yet two freezes in the sum: the one at 0.1 seconds falls inside the first
    // freeze and adds nothing, while the one at 1.6 stops a clock that is already running.
    const float refill = TimeUntil([&] { return left->NbDicesStacked() == 1; }, 12);
    EXPECT_NEAR(1.6f + refill, Hand::FREEZE_TIME + Hand::FETCH_COOLDOWN + Hand::FETCH_DELAY + Hand::FREEZE_TIME,
                2 * FRAME)
        << "the idle request costs one more freeze";
}

// Both hands have a throw waiting out its delay when the game goes home. The eight seconds played
// afterwards exceed a full refill, so a surviving throw would launch the fresh die and a surviving
// fetch would stack a second one.
TEST_F(HandTest, NothingPendingSurvivesAReturnHome) {
    game->SetState(Game::States::Playing);
    left->ThrowDicePreview({0, 500, 0});
    opponentHand->ThrowDice();
    game->SetState(Game::States::Lose);
    game->SetState(Game::States::Home);
    StepFrames(1);
    Dice* fresh = left->DiceHeld();
    Dice* opponentFresh = opponentHand->DiceHeld();
    game->SetState(Game::States::Playing);
    StepSeconds(8);
    EXPECT_FALSE(IsThrown(fresh));
    EXPECT_FALSE(IsThrown(opponentFresh));
    EXPECT_EQ(left->NbDicesStacked(), 1);
    EXPECT_EQ(left->ClockTimeRemaining(), 0) << "no freeze resumed the clock";
}

TEST_F(HandTest, TheBonusDieWaitsOneSlotPastTheStackAndFliesWithIt) {
    Platform::Sprite sprite("bonus", 1, 1, {255, 255, 255, 255});
    DiceDataAsset data;
    // One sprite for each of the six faces, so that checking a single face is enough to see the
    // asset on the die.
    data.SetArraySprites(std::vector<Platform::Sprite*>(6, &sprite));
    character->SetBonusDiceMonster(&data, 1);
    ASSERT_TRUE(left->HasBonusDiceReward());
    Dice* bonus = left->BonusDiceHeld();
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(bonus->Faces()[0]->GetSprite(), &sprite);
    EXPECT_NEAR((bonus->transform()->position() - left->GetNextDicePosition()).magnitude(), 0, 1e-4f);

    // The bonus die is not part of the stack count, yet a normal throw takes it along and empties
    // its slot until the next fetch.
    game->SetState(Game::States::Playing);
    left->ThrowDicePreview({0, 500, 0});
    StepSeconds(0.3f);
    EXPECT_TRUE(IsThrown(bonus));
    EXPECT_EQ(left->BonusDiceHeld(), nullptr);
    TimeUntil([&] { return left->NbDicesStacked() == 1; }, 10);
    EXPECT_NE(left->BonusDiceHeld(), nullptr) << "an installed bonus die comes back with every fetch";

    game->SetState(Game::States::Win);
    EXPECT_FALSE(character->HasBonusRunning()) << "persistence 1 lasts one game";
    game->SetState(Game::States::Home);
    StepFrames(1);
    EXPECT_FALSE(left->HasBonusDiceReward());
}

TEST_F(HandTest, CopyAndUpdateRepaintTheReserveAndRegenerate) {
    Platform::Sprite a("a", 1, 1, {0, 0, 0, 255}), b("b", 1, 1, {0, 0, 0, 255});
    // Alternating sprites make faces 0 and 1 differ, so a swapped order would show. The right hand
    // alone is repainted; the left keeps the template's blank faces.
    character->UpdateDice<int>({&a, &b, &a, &b, &a, &b});
    EXPECT_EQ(right->DiceHeld()->Faces()[1]->GetSprite(), &b);
    EXPECT_EQ(left->DiceHeld()->Faces()[1]->GetSprite(), nullptr);
    // The opponent's single hand is registered as its right one as well, since the copy goes from
    // right hand to right hand. The faces are taken over, but the new die still belongs to the
    // opponent.
    opponent->SetRightHand(opponentHand);
    opponent->CopyRightHand(*character);
    EXPECT_EQ(opponentHand->DiceHeld()->Faces()[0]->GetSprite(), &a);
    EXPECT_EQ(opponentHand->DiceHeld()->Owner(), opponent);
}

TEST_F(HandTest, RepaintedFacesOutliveTheNewHeldDiesStart) {
    // A reserve painted from a data asset must not repaint each new held die with that asset once it starts.
    Platform::Sprite a("a", 1, 1, {0, 0, 0, 255}), b("b", 1, 1, {0, 0, 0, 255});
    DiceDataAsset data;
    data.SetArraySprites({&a, &a, &a, &a, &a, &a});
    right->ReserveDice()->SetDiceData(&data);
    ASSERT_EQ(right->ReserveDice()->Data(), &data);
    character->UpdateDice<int>({&b, &b, &b, &b, &b, &b});
    // Gives the regenerated die time to start; checked at once, the faces could still be right and
    // be overwritten a frame later.
    StepFrames(2);
    EXPECT_EQ(right->DiceHeld()->Faces()[0]->GetSprite(), &b);
    EXPECT_EQ(right->ReserveDice()->Data(), nullptr);
}

TEST_F(HandTest, PlayerDiceHitTwiceAsHardAsTheOpponents) {
    StepFrames(1);
    EXPECT_EQ(left->DiceHeld()->Damage(), 2 * Dice::DAMAGE);
    EXPECT_EQ(opponentHand->DiceHeld()->Damage(), Dice::DAMAGE);
}

TEST_F(HandTest, TheBonusDieLastsAsManyGamesAsItsPersistence) {
    DiceDataAsset data;
    for (int persistence : {1, 2}) {
        character->SetBonusDiceMonster(&data, persistence);
        // With persistence 2 the bonus is still there after game 1 (1 < 2) and gone after games 2
        // and 3; with persistence 1 it is gone after the first. Game 2 is won and the others lost,
        // so both endings use it up.
        for (int game_ = 1; game_ <= 3; ++game_) {
            game->SetState(Game::States::Playing);
            game->SetState(game_ % 2 == 0 ? Game::States::Win : Game::States::Lose);
            EXPECT_EQ(character->HasBonusRunning(), game_ < persistence) << persistence << " after game " << game_;
            game->SetState(Game::States::Home);
            StepFrames(1);
            EXPECT_EQ(left->HasBonusDiceReward(), game_ < persistence) << persistence << " after game " << game_;
        }
    }
}

// An opponent's death sets its hp to 0 and raises OnDeath. The character's leaves hp alone and
// moves the game to Lose; the return to Home restores full hp.
TEST_F(HandTest, DyingDicersAndTheCharacter) {
    game->SetState(Game::States::Playing);
    int deaths = 0;
    opponent->OnDeath.Add([&] { ++deaths; });
    opponent->Die();
    EXPECT_EQ(opponent->hp, 0);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(opponentHand->gameObject()->activeSelf()) << "no animator: the hands stay";

    character->hp = 2;
    character->Die();
    EXPECT_EQ(game->state(), Game::States::Lose);
    EXPECT_EQ(character->hp, 2) << "the character only asks the game to lose";
    game->SetState(Game::States::Home);
    EXPECT_EQ(character->hp, character->maxHp());
}

TEST_F(HandTest, DieTypesAndTheirTemplates) {
    auto d2 = Content::DiceBuilder::Build<TestDice>(2);
    auto d10 = Content::DiceBuilder::Build<TestDice>(10);
    // Templates are registered by number of faces and passed as plain pointers, so d2 and d10 keep
    // owning them.
    character->SetPrefabs(2, d2->GetComponent<TestDice>(), d2->GetComponent<TestDice>());
    character->SetPrefabs(10, d10->GetComponent<TestDice>(), d10->GetComponent<TestDice>());
    character->ChangeDice2();
    EXPECT_EQ(character->FacesNumber(), 2);
    EXPECT_EQ(left->DiceHeld()->Faces().size(), 2u);
    EXPECT_EQ(opponentHand->DiceHeld()->Faces().size(), 6u);
    EXPECT_EQ(character->GetPrefabDiceMonster(2), d2->GetComponent<TestDice>());
    character->ChangeDice10();
    EXPECT_EQ(character->FacesNumber(), 10);
    EXPECT_EQ(right->DiceHeld()->Faces().size(), 10u);
    // Both templates were registered for ten faces as for two, but this lookup answers null for
    // ten.
    EXPECT_EQ(character->GetPrefabDiceMonster(10), nullptr);
    // The face count changes even without a template, so FacesNumber can differ from the dice
    // actually held: 4 against 10 here.
    character->ChangeDice4();
    EXPECT_EQ(character->FacesNumber(), 4);
    EXPECT_EQ(left->DiceHeld()->Faces().size(), 10u) << "no D4 template: the hands keep their dice";

    // Evolving marks the template itself, and dice already held are not looked at. Changing to D2
    // again makes new copies, which carry the mark.
    character->EvolveDice2();
    EXPECT_TRUE(d2->GetComponent<EvolveDice>()->IsEvolved);
    character->ChangeDice2();
    EXPECT_TRUE(left->DiceHeld()->GetComponent<EvolveDice>()->IsEvolved) << "copies of an evolved template";
}

TEST_F(HandTest, TheOpponentsTimersReachTheThrowsByName) {
    game->SetState(Game::States::Playing);
    Dice* held = opponentHand->DiceHeld();
    // The result tells whether the name is known, not whether a die was thrown: without a right
    // hand the second call still answers true, while an unknown name gives false.
    EXPECT_TRUE(opponent->CallMethod("ThrowMonsterDiceRandom"));
    EXPECT_TRUE(opponent->CallMethod("ThrowBuffDiceRandom")) << "no right hand: nothing happens";
    EXPECT_FALSE(opponent->CallMethod("Dance"));
    StepSeconds(0.3f);
    EXPECT_TRUE(IsThrown(held));
}

}  // namespace
}  // namespace Orvane::Testing
