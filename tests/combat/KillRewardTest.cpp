/*
 * Follows the bonus die from an enemy's death to the left hand's stack. A kill goes through the
 * relay to the character, which launches a purely visual flight towards the next free slot; on
 * landing, the hand adds a real die with BONUS feedback. The tests cover the path and its timing,
 * a stack that changes during the flight, a return home and the relay itself. The hand starts with
 * one die and holds at most two, and a flight takes about 1.9 seconds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/KillRewardFixture.h"
#include "dice/Face.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace Orvane::Testing {
namespace {

using Platform::GameObject;
using Platform::Vector3;

// What the hand received, and where the flying die was at that moment.
struct Arrival {
    DiceFeedbackType feedback;
    Vector3 dicePosition;
    Vector3 flightPosition;
    float time;
};

class KillRewardTest : public KillRewardFixture {
protected:
    // Records every die added to the left stack, with the position of the flight live at that moment.
    void RecordArrivals() {
        // The listener runs while the die is being added, when the landing flight still exists, so
        // both positions belong to the same moment. It stays attached, so dice added by hand are
        // recorded too.
        left->OnAddDiceStack.Add([this](Dice* dice, DiceFeedbackType feedback) {
            const std::vector<DiceOnKillBonus*> flights = Flights();
            // With no flight alive, a far-off point stands in, so a position check fails plainly
            // instead of reading an empty list.
            const Vector3 flight = flights.empty() ? Vector3(1e9f, 1e9f, 1e9f) : flights.front()->transform()->position();
            arrivals.push_back({feedback, dice->transform()->position(), flight, Platform::Time::time()});
        });
    }

    std::vector<Arrival> arrivals;
};

// The parameter is the number of dice already stacked before the kill. Both 0 and 1 leave room for
// the bonus, but they give different slots.
class KillRewardWithShortStack : public KillRewardTest, public ::testing::WithParamInterface<int> {};

TEST_P(KillRewardWithShortStack, AnEnemyDeathSendsOneDieThatLandsOnTheSlotAndJoinsTheStackAsABonus) {
    if (GetParam() == 0) EmptyLeftStack();
    ASSERT_EQ(left->NbDicesStacked(), GetParam());
    RecordArrivals();
    Monster* monster = MakeMonster(opponent, {3, 0, 2});
    // Read before the kill, because once the die has joined the stack the next free position is a
    // different one.
    const Vector3 slot = left->GetNextDicePosition();
    log.Clear();
    const float killed = Platform::Time::time();
    KillMonster(monster);

    EXPECT_EQ(log.Count("Generating bonus Dice..."), 1u);
    EXPECT_TRUE(log.Contains("Init BonusDice, targeting : LeftHand"));
    ASSERT_EQ(Flights().size(), 1u);
    EXPECT_TRUE(left->IsBonusDiceTraveling());
    // A reference that turns false once the object is destroyed, so the wait for the landing
    // further down can test it without touching a dead object.
    Platform::Ref<GameObject> flight = Flights().front()->gameObject();
    // The flight starts one unit above the monster: a death at (3, 0, 2) launches it from (3, 1,
    // 2).
    EXPECT_NEAR((flight->transform()->position() - Vector3(3, 1, 2)).magnitude(), 0, 1e-4f);
    const std::vector<BonusEffectMarker*> effects = flight->GetComponentsInChildren<BonusEffectMarker>();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_NEAR(effects.front()->transform()->localScale().x, 2, 1e-4f) << "the effect's own scale times 4";

    // The die's working parts are gone only after a frame, so they are checked here and not right
    // after the kill. The six faces must remain, as they are what the player sees.
    StepFrames(1);
    EXPECT_EQ(flight->GetComponentInChildren<Dice>(true), nullptr) << "a pure visual";
    EXPECT_EQ(flight->GetComponentInChildren<Platform::Rigidbody>(true), nullptr);
    EXPECT_EQ(flight->GetComponentInChildren<Platform::Collider>(true), nullptr);
    EXPECT_EQ(flight->GetComponentsInChildren<Face>(true).size(), 6u);

    float highest = -1e9f;
    const float arcTime = TimeUntil(
        [&] {
            highest = std::max(highest, flight->transform()->position().y);
            // The rise takes 0.9 seconds and the move over the slot 0.5, so this stops just after
            // 1.4 seconds, with two frames of slack. The height is sampled on each check, so the
            // peak is caught on the way.
            return Platform::Time::time() - killed >= 0.9f + 0.5f + 2 * FRAME;
        },
        3);
    ASSERT_GT(arcTime, 0);
    // Starting at height 1 and rising by 3 gives a peak of 4.
    EXPECT_NEAR(highest, 1 + 3, 0.01f) << "the rise";
    EXPECT_NEAR(flight->transform()->position().y, slot.y + 2, 0.02f) << "the arc above the slot";

    ASSERT_GT(TimeUntil([&] { return !flight; }, 2), 0);
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(arrivals[0].feedback, DiceFeedbackType::BONUS);
    // The final drop adds another 0.5 seconds to the 1.4 above.
    EXPECT_NEAR(arrivals[0].time - killed, 1.9f, 3 * FRAME);
    EXPECT_NEAR((arrivals[0].flightPosition - slot).magnitude(), 0, 1e-3f);
    EXPECT_NEAR((arrivals[0].dicePosition - slot).magnitude(), 0, 1e-4f);
    EXPECT_EQ(left->NbDicesStacked(), GetParam() + 1);
    EXPECT_FALSE(left->IsBonusDiceTraveling());
    EXPECT_TRUE(Flights().empty());
}

INSTANTIATE_TEST_SUITE_P(StackedDice, KillRewardWithShortStack, ::testing::Values(0, 1));

TEST_F(KillRewardTest, NoRewardForAFullStackOrAMonsterOfThePlayersSide) {
    Monster* enemy = MakeMonster(opponent);
    Monster* friendly = MakeMonster(character);
    // Brings the stack from one die to two, which is full, so the enemy's death earns nothing.
    left->AddDice();
    log.Clear();
    KillMonster(enemy);
    EXPECT_TRUE(log.Contains(std::string(92, '-')));
    EXPECT_TRUE(log.Contains("stack : False(2)  clock remaining : 0"));

    // Back to one die, so there is room again and only the monster's side can be the reason for no
    // reward.
    left->ClearDiceStack();
    left->AddDice();
    KillMonster(friendly);
    EXPECT_TRUE(log.Contains("stack : True(1)  clock remaining : 0"));
    EXPECT_EQ(log.Count(std::string(92, '-')), 2u) << "every death is logged";

    EXPECT_FALSE(log.Contains("Generating bonus Dice..."));
    EXPECT_TRUE(Flights().empty());
    EXPECT_FALSE(left->IsBonusDiceTraveling());
    // Longer than a whole flight, so a die sent by mistake would have arrived by now.
    StepSeconds(2.5f);
    EXPECT_EQ(left->NbDicesStacked(), 1);
}

TEST_F(KillRewardTest, TheFlightFollowsTheSlotWhenADieIsFetchedMidFlight) {
    EmptyLeftStack();
    RecordArrivals();
    KillMonster(MakeMonster(opponent, {-4, 0, 3}));
    // At 1.4 seconds the flight is above the slot but has not yet dropped. The die added now takes
    // that slot, so the flight must aim at the next one.
    StepSeconds(1.4f);
    left->AddDice();
    const Vector3 movedSlot = left->GetNextDicePosition();
    ASSERT_GT(TimeUntil([&] { return Flights().empty(); }, 2), 0);
    // The first arrival is the die added by hand, the second is the bonus.
    ASSERT_EQ(arrivals.size(), 2u);
    EXPECT_EQ(arrivals[1].feedback, DiceFeedbackType::BONUS);
    EXPECT_NEAR((arrivals[1].flightPosition - movedSlot).magnitude(), 0, 1e-3f);
    EXPECT_NEAR((arrivals[1].dicePosition - movedSlot).magnitude(), 0, 1e-4f);
    EXPECT_EQ(left->NbDicesStacked(), 2);
}

TEST_F(KillRewardTest, AStackFilledDuringTheFlightTakesNothingAndTheFlightStillEnds) {
    KillMonster(MakeMonster(opponent));
    StepSeconds(1.0f);
    // The kill happened with one die stacked, so the flight was allowed; this second die fills the
    // stack before it lands.
    left->AddDice();
    log.Clear();
    ASSERT_GT(TimeUntil([&] { return Flights().empty(); }, 2), 0);
    EXPECT_TRUE(log.Contains(" - Cant add new Dice, we are full !"));
    EXPECT_EQ(left->NbDicesStacked(), 2);
    EXPECT_FALSE(left->IsBonusDiceTraveling());
}

TEST_F(KillRewardTest, TwoQuickKillsSendTwoDiceAndTheStackTakesWhatFits) {
    EmptyLeftStack();
    KillMonster(MakeMonster(opponent, {2, 0, 0}));
    KillMonster(MakeMonster(opponent, {-2, 0, 0}));
    EXPECT_EQ(Flights().size(), 2u);
    ASSERT_GT(TimeUntil([&] { return Flights().empty(); }, 3), 0);
    EXPECT_EQ(left->NbDicesStacked(), 2) << "both aimed at the same free slot; the second fits behind the first";
    EXPECT_FALSE(left->IsBonusDiceTraveling());
}

class KillRewardGoingHome : public KillRewardTest, public ::testing::WithParamInterface<float> {};

TEST_P(KillRewardGoingHome, RemovesTheFlightAddsNothingAndClearsTheTravelingFlag) {
    RecordArrivals();
    KillMonster(MakeMonster(opponent));
    // The flag must drop during the state change itself, while the flight object may last until
    // the next frame. At 1.85 seconds the landing is only about 0.05 away, the moment when a die
    // could most easily still slip in.
    StepSeconds(GetParam());
    ASSERT_EQ(Flights().size(), 1u);
    game->SetState(Game::States::Lose);
    game->SetState(Game::States::Home);
    EXPECT_FALSE(left->IsBonusDiceTraveling());
    StepFrames(1);
    EXPECT_TRUE(Flights().empty());
    StepSeconds(3);
    EXPECT_EQ(left->NbDicesStacked(), 1) << "only the die the return home gives";
    // The count alone could hide a bonus die that took the place of the ordinary one, so the kind
    // of each arrival is checked as well.
    for (const Arrival& arrival : arrivals) EXPECT_EQ(arrival.feedback, DiceFeedbackType::DEFAULT);
    EXPECT_FALSE(left->IsBonusDiceTraveling());
}

// Before the flight has started, while rising, and in the last frames of the flight.
INSTANTIATE_TEST_SUITE_P(Moments, KillRewardGoingHome, ::testing::Values(0.0f, 0.5f, 1.85f));

TEST_F(KillRewardTest, ATenFacedCharacterFliesTheEightFacedLookAndGetsItsOwnReserveDie) {
    character->ChangeDice10();
    ASSERT_EQ(character->FacesNumber(), 10);
    KillMonster(MakeMonster(opponent));
    ASSERT_EQ(Flights().size(), 1u);
    // The flight shows eight faces although the character plays with ten; the die the hand ends up
    // with in reserve must still have ten.
    EXPECT_EQ(Flights().front()->gameObject()->GetComponentsInChildren<Face>(true).size(), 8u);
    RecordArrivals();
    ASSERT_GT(TimeUntil([&] { return Flights().empty(); }, 3), 0);
    ASSERT_EQ(left->NbDicesStacked(), 2);
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(left->ReserveDice()->Faces().size(), 10u);
}

TEST_F(KillRewardTest, TheRelayRaisesOncePerDeathWithTheDeadMonster) {
    std::vector<Monster*> relayed;
    relay->OnMonsterDeath.Add([&](Monster* monster) { relayed.push_back(monster); });
    Monster* enemy = MakeMonster(opponent);
    Monster* friendly = MakeMonster(character);
    // An explicit request on top of the monster's own subscription; it must not make the relay
    // report the death twice.
    relay->RequestSubscribe(enemy);
    // Copied from a monster that is already subscribed. The copy must be reported as itself, and
    // once.
    Monster* copy = Platform::Instantiate(*enemy);
    StepFrames(1);

    KillMonster(enemy);
    // A second blow to a monster that is already dead must not raise another event.
    KillMonster(enemy);
    KillMonster(friendly);
    KillMonster(copy);
    EXPECT_EQ(relayed, (std::vector<Monster*>{enemy, friendly, copy}));
    EXPECT_EQ(log.Count(std::string(92, '-')), 3u) << "the character hears each death once";
}

TEST_F(KillRewardTest, ASecondRelayIsIgnoredUntilTheFirstIsDestroyed) {
    log.Clear();
    auto* second = Create("Second")->AddComponent<ManagerMonsterDeathEvent>();
    EXPECT_TRUE(log.Contains("wtf, we have two ManagerMonsterDeathEvent"));
    EXPECT_EQ(ManagerMonsterDeathEvent::Instance.Get(), relay);
    Platform::Object::Destroy(second->gameObject());
    Platform::Object::Destroy(relay->gameObject());
    // Destruction takes effect with the frame, so the replacement can only take over the shared
    // instance after this step.
    StepFrames(1);
    log.Clear();
    auto* replacement = Create("Replacement")->AddComponent<ManagerMonsterDeathEvent>();
    EXPECT_FALSE(log.Contains("wtf, we have two ManagerMonsterDeathEvent"));
    EXPECT_EQ(ManagerMonsterDeathEvent::Instance.Get(), replacement);
}

TEST_F(KillRewardTest, TheCharacterRegistersWithTheRelayOnItsFirstFrame) {
    // The log has not been cleared since SetUp, so this counts the registration made in the frame
    // stepped there.
    EXPECT_EQ(log.Count("------------------ Registered events ------------------"), 1u);
    EXPECT_EQ(relay->OnMonsterDeath.Count(), 1u);
}

}  // namespace
}  // namespace Orvane::Testing
