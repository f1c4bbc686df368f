/*
 * Checks a monster's blows, from swing to death. An attack has two halves: Attack starts the swing
 * and its cooldown, and the impact, called by name as the animation would, picks the target and
 * deals the damage. Tests change the scene between the two halves to show which one decides what.
 * Most then read hit points, starting from the fixture's default of 3 unless they set their own,
 * while the death tests also follow the victim's removal over the next frames.
 */
#include <gtest/gtest.h>

#include "combat/CombatFixture.h"

namespace Orvane::Testing {
namespace {

using Platform::Vector3;

// The attack animation's impact.
void Impact(Monster* monster) { monster->CallMethod("HitTarget"); }

class MonsterBlowTest : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        BuildSides();
    }
};

TEST_F(MonsterBlowTest, BlowDamagesTheTargetInReach) {
    Monster* attacker = MakeMonster(character, Vector3::zero(), {.damages = 2});
    Monster* target = MakeMonster(opponent, {3, 0, 0}, {.hp = 5});
    StepFrames(1);
    attacker->Attack();
    Impact(attacker);
    // Five hit points less a blow of two.
    EXPECT_EQ(target->hp, 3);
}

TEST_F(MonsterBlowTest, TargetThatMovedOutOfReachDuringTheSwingIsMissed) {
    Monster* attacker = MakeMonster(character, Vector3::zero(), {.range = 4});
    Monster* target = MakeMonster(opponent, {3, 0, 0});
    StepFrames(1);
    attacker->Attack();
    Place(target, {4, 0, 0});  // exactly the reach: out of it
    Impact(attacker);
    EXPECT_EQ(target->hp, 3);
}

TEST_F(MonsterBlowTest, BlowGoesToTheTargetChosenAtTheImpact) {
    Monster* attacker = MakeMonster(character, Vector3::zero());
    Monster* first = MakeMonster(opponent, {3, 0, 0});
    StepFrames(1);
    attacker->Attack();
    // Added after the swing and without a frame in between, so the impact itself must choose
    // again. At distance 1 it beats the first target at 3.
    Monster* nearer = MakeMonster(opponent, {-1, 0, 0});
    Impact(attacker);
    EXPECT_EQ(first->hp, 3);
    EXPECT_EQ(nearer->hp, 2);
    EXPECT_EQ(Behaviour(attacker)->target(), nearer->transform());
}

TEST_F(MonsterBlowTest, CooldownCountsFromTheSwingNotTheImpact) {
    // The authored 1 s becomes 0.6667 s.
    Monster* attacker = MakeMonster(character, Vector3::zero(), {.attackSpeed = 1});
    // Far beyond the reach of 5, so the impact strikes nothing and only the cooldown is measured.
    MakeMonster(opponent, {30, 0, 0});
    StepFrames(1);
    attacker->Attack();
    EXPECT_FALSE(attacker->canAttack);
    StepSeconds(0.5f);
    Impact(attacker);
    // That makes 0.65 seconds since the swing, just short of 0.6667; the next step reaches 0.70.
    // Counted from the impact, the cooldown would last until about 1.17 seconds.
    StepSeconds(0.15f);
    EXPECT_FALSE(attacker->canAttack);
    StepSeconds(0.05f);
    EXPECT_TRUE(attacker->canAttack);
}

TEST_F(MonsterBlowTest, InactiveOrDeadMonstersNeitherSwingNorStrike) {
    // The last argument leaves out the call to Active, so the monster exists but has not entered
    // the fight.
    Monster* growing = MakeMonster(character, Vector3::zero(), {}, false);
    Monster* target = MakeMonster(opponent, {1, 0, 0});
    StepFrames(1);
    growing->Attack();
    // Still being able to attack shows that no swing began, as a swing would have started the
    // cooldown.
    EXPECT_TRUE(growing->canAttack);
    Impact(growing);
    EXPECT_EQ(target->hp, 3);

    Monster* dying = MakeMonster(character, {0, 0, 1});
    // No frame follows, so the dead monster still exists and can be told to attack. The target is
    // about 1.4 away, well within reach, so only its death can hold the blow back.
    dying->TakeDamage(10);
    dying->Attack();
    EXPECT_TRUE(dying->canAttack);
    Impact(dying);
    EXPECT_EQ(target->hp, 3);
}

TEST_F(MonsterBlowTest, OpponentMonsterWearsDownTheDecoy) {
    Monster* attacker = MakeMonster(opponent, Vector3::zero(), {.damages = 1});
    // The fixture parks the decoy far away, so it is brought within the reach of 5 to become the
    // target.
    Place(decoy, {2, 0, 0});
    StepFrames(1);
    ASSERT_EQ(Behaviour(attacker)->target(), decoy->transform());
    attacker->Attack();
    Impact(attacker);
    EXPECT_EQ(decoy->hp, 2);
}

TEST_F(MonsterBlowTest, KillingBlowFinishesTheDeathInTheSameFrameWithOneOnDeath) {
    Platform::GameObject* fxHit = EffectTemplate("Hit");
    Platform::GameObject* fxDeath = EffectTemplate("Death");
    Monster* victim = MakeMonster(opponent, Vector3::zero(), {.hp = 3});
    victim->monsterCustomization.fxHit = fxHit;
    victim->monsterCustomization.fxDeath = fxDeath;
    int deaths = 0;
    victim->OnDeath.Add([&](Monster* dead) {
        EXPECT_EQ(dead, victim);
        ++deaths;
    });
    StepFrames(1);
    // Tracks whether the monster still exists, since the plain pointer must not be used once the
    // next frame has removed it.
    Platform::Ref<Monster> alive = victim;

    victim->TakeDamage(1);
    victim->TakeDamage(1);
    EXPECT_EQ(deaths, 0);
    victim->TakeDamage(1);
    EXPECT_EQ(victim->hp, 0);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(CountCopiesOf(fxDeath), 1);
    EXPECT_TRUE(victim->gameObject()->IsDestroyRequested());

    // A fourth hit in the same frame changes nothing but the hit reaction.
    victim->TakeDamage(1);
    EXPECT_EQ(victim->hp, 0);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(CountCopiesOf(fxDeath), 1);
    // Each of the four hits spawns its effect, the one after death included, while the death
    // effect stays at one.
    EXPECT_EQ(CountCopiesOf(fxHit), 4);

    StepFrames(1);
    EXPECT_FALSE(alive.IsLive());
}

TEST_F(MonsterBlowTest, DeathWithoutFurtherHitsShrinksForAFifthOfASecondFirst) {
    Monster* victim = MakeMonster(opponent, Vector3::zero(), {.hp = 1});
    Platform::Ref<Monster> alive = victim;
    int deaths = 0;
    victim->OnDeath.Add([&](Monster*) { ++deaths; });
    StepFrames(1);
    // Die directly, as the damage step does, without the hit reaction that would finish the shrink.
    victim->ADamageable::TakeDamage(1);
    EXPECT_EQ(deaths, 1);
    // Halfway through the 0.2 second shrink, so the scale must lie strictly between 0 and 1. The
    // next step brings the total to 0.25 and the monster must be gone.
    StepSeconds(0.1f);
    ASSERT_TRUE(alive.IsLive());
    EXPECT_LT(victim->transform()->localScale().x, 1.0f);
    EXPECT_GT(victim->transform()->localScale().x, 0.0f);
    StepSeconds(0.15f);
    EXPECT_FALSE(alive.IsLive());
    EXPECT_EQ(deaths, 1);
}

TEST_F(MonsterBlowTest, ShieldIgnoresDamageAndSpawnsNoHitEffect) {
    Platform::GameObject* fxHit = EffectTemplate("Hit");
    Monster* monster = MakeMonster(opponent, Vector3::zero());
    monster->monsterCustomization.fxHit = fxHit;
    StepFrames(1);
    // Set directly instead of through Shield, so the shield has no running time that could end
    // during the test.
    monster->_hasShield = true;
    monster->TakeDamage(5);
    EXPECT_EQ(monster->hp, 3);
    EXPECT_EQ(CountCopiesOf(fxHit), 0);
    EXPECT_FALSE(monster->gameObject()->IsDestroyRequested());

    monster->_hasShield = false;
    monster->TakeDamage(1);
    EXPECT_EQ(monster->hp, 2);
    EXPECT_EQ(CountCopiesOf(fxHit), 1);
}

TEST_F(MonsterBlowTest, HitShrinksAndReturnsToTheBaseScale) {
    Monster* monster = MakeMonster(opponent, Vector3::zero(), {.hp = 5});
    monster->transform()->SetLocalScale(Vector3::one());
    StepFrames(1);
    monster->TakeDamage(1);
    StepSeconds(0.25f);
    // The hit shrinks the monster to 1 / 1.1, about 0.909, near 0.25 seconds; by 0.55 it must be
    // back at exactly its base scale.
    EXPECT_NEAR(monster->transform()->localScale().x, 1 / 1.1f, 0.02f);
    StepSeconds(0.3f);
    EXPECT_NEAR(monster->transform()->localScale().x, 1.0f, 1e-4f);
}

TEST_F(MonsterBlowTest, VictoryStopsTheMonsterAndLeavesItOnTheArena) {
    Monster* monster = MakeMonster(character, Vector3::zero());
    StepFrames(1);
    monster->Victory();
    EXPECT_FALSE(monster->isActive());
    EXPECT_FALSE(Behaviour(monster)->enabled());
    // Several frames, so that a removal delayed by a frame or two would show.
    StepFrames(5);
    EXPECT_FALSE(monster->gameObject()->IsDestroyRequested());
}

// With the character on the player's own object, monsters aim at that object and their blows do nothing to it.
class MonsterBlowOnPlayerTest : public CombatFixture {};

TEST_F(MonsterBlowOnPlayerTest, BlowsAimedAtThePlayersOwnObjectDoNothing) {
    // The sides are built here with the character on the player's object, which is why this
    // fixture does not derive from MonsterBlowTest, whose SetUp builds them the other way.
    BuildSides(true);
    Place(player, {1, 0, 0});
    Monster* attacker = MakeMonster(opponent, Vector3::zero());
    StepFrames(1);
    ASSERT_EQ(Behaviour(attacker)->target(), player->transform());
    attacker->Attack();
    Impact(attacker);
    // The character shares the object that was struck, at distance 1 and within reach, yet keeps
    // all three hit points.
    EXPECT_EQ(character->hp, 3);
}

}  // namespace
}  // namespace Orvane::Testing
