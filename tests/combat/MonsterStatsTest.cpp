/*
 * Checks how a monster's numbers change at creation, under a boost and when it evolves. Each test
 * makes a monster with the stats it cares about, calls an operation on it and reads the monster's
 * fields or the agent's speed. The boost table runs through a parameterised fixture, while the
 * evolution test adds a template whose instance takes the old monster's place. Both sides are
 * built first, because a monster is made with one of them as its owner.
 */
#include <gtest/gtest.h>

#include "combat/CombatFixture.h"
#include "platform/tween/Tweens.h"

namespace Orvane::Testing {
namespace {

using Platform::Vector3;

class MonsterStatsTest : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        BuildSides();
    }
};

TEST_F(MonsterStatsTest, CreationRecordsMaxHpShortensTheCooldownAndDoublesTheAgentSpeed) {
    Monster* monster = MakeMonster(character, Vector3::zero(),
                                   {.hp = 7, .attackSpeed = 1.5f, .navigates = true, .agentSpeed = 2});
    EXPECT_EQ(monster->maxHp(), 7);
    EXPECT_FLOAT_EQ(monster->attackSpeed, 1.0f);
    EXPECT_FLOAT_EQ(monster->agentController()->GetSpeed(), 4.0f);
}

struct BoostCase {
    float hp, maxHp;
    int damages;
    float hpMultiplier, attackMultiplier;
    float expectedHp, expectedMaxHp;
    int expectedDamages;
};

class BoostStatsTest : public MonsterStatsTest, public ::testing::WithParamInterface<BoostCase> {};

TEST_P(BoostStatsTest, KeepsTheFractionOfHitPointsAndFloorsTheDamage) {
    const BoostCase& c = GetParam();
    // Creation records the starting hp as the maximum, so the monster is made with maxHp and
    // wounded on the next line. Setting hp directly leaves the maximum alone.
    Monster* monster = MakeMonster(character, Vector3::zero(), {.hp = c.maxHp, .damages = c.damages});
    monster->hp = c.hp;
    monster->BoostStats(c.hpMultiplier, 1, c.attackMultiplier);
    EXPECT_FLOAT_EQ(monster->hp, c.expectedHp);
    EXPECT_FLOAT_EQ(monster->maxHp(), c.expectedMaxHp);
    EXPECT_EQ(monster->damages, c.expectedDamages);
}

// Worked through for the first row: 2 of 3 hit points times 1.5 gives 3 of 4.5, still two thirds,
// and damage 3 times 1.5 is 4.5, floored to 4.
INSTANTIATE_TEST_SUITE_P(Cases, BoostStatsTest,
                         ::testing::Values(BoostCase{2, 3, 3, 1.5f, 1.5f, 3, 4.5f, 4},
                                           // 1.5 stays 1, and its inverse then takes 1 down to 0.
                                           BoostCase{3, 3, 1, 1, 1.5f, 3, 3, 1},
                                           BoostCase{3, 3, 1, 1, 0.6666667f, 3, 3, 0},
                                           BoostCase{1, 4, 5, 0.5f, 2, 0.5f, 2, 10}));

TEST_F(MonsterStatsTest, SpeedBoostLastsUntilTheNextLandedBlow) {
    BuildArena();
    Monster* monster = MakeMonster(character, Vector3::zero(), {.navigates = true, .agentSpeed = 2});
    MakeMonster(opponent, {20, 0, 0});
    StepFrames(1);
    monster->BoostStats(1, 1.5f, 1);
    // The agent speed of 2 is doubled to 4 at creation, and the boost of 1.5 makes it 6.
    EXPECT_FLOAT_EQ(monster->agentController()->GetSpeed(), 6.0f);
    monster->Attack();
    EXPECT_FLOAT_EQ(monster->agentController()->GetSpeed(), 0.0f);
    monster->CallMethod("HitTarget");
    // The landed blow brings back the plain 4, not the boosted 6.
    EXPECT_FLOAT_EQ(monster->agentController()->GetSpeed(), 4.0f);
}

class EvolutionTest : public MonsterStatsTest {
protected:
    // A template of the evolved monster, with its own scale and stats.
    Platform::GameObject* EvolvedTemplate() {
        // effectTemplates holds the template, so the returned raw pointer is good only while that
        // entry stays.
        effectTemplates.push_back(Platform::GameObject::CreateTemplate("Evolved"));
        Platform::GameObject* evolved = effectTemplates.back().get();
        evolved->transform()->SetLocalScale(Vector3::one() * 2);
        AddMonsterComponents(*evolved, {.hp = 10, .damages = 4});
        Platform::GameObject* disk = Platform::GameObject::Create("Disk", evolved->transform());
        disk->AddComponent<Platform::SpriteRenderer>();
        return evolved;
    }
};

TEST_F(EvolutionTest, ReplacesTheMonsterByItsEvolutionGrownInWhereItStood) {
    character->SetColor({0.2f, 0.4f, 0.6f, 1});
    Platform::GameObject* parent = Create("Arena");
    Monster* monster = MakeMonster(character, {3, 0, 4});
    monster->transform()->SetParent(parent->transform());
    monster->_evolution = EvolvedTemplate();
    monster->_vfxSmokeExplo = EffectTemplate("Smoke");
    StepFrames(1);
    // Lowered so that a carried-over value would show: the evolved monster must have the
    // template's 10.
    monster->hp = 1;
    Platform::Ref<Monster> old = monster;

    monster->Evolve();
    StepFrames(1);
    EXPECT_FALSE(old.IsLive());
    ASSERT_EQ(parent->transform()->childCount(), 2);
    Monster* evolved = parent->transform()->GetChild(0)->gameObject()->GetComponent<Monster>();
    ASSERT_NE(evolved, nullptr);
    EXPECT_EQ(evolved->transform()->position(), Vector3(3, 0, 4));
    EXPECT_EQ(evolved->Owner(), character);
    // Blue comes from the owner's colour, but alpha is 0.7 although the owner's is 1.
    EXPECT_FLOAT_EQ(evolved->gameObject()->GetComponentInChildren<Platform::SpriteRenderer>()->color.a, 0.7f);
    EXPECT_FLOAT_EQ(evolved->gameObject()->GetComponentInChildren<Platform::SpriteRenderer>()->color.b, 0.6f);
    // Nothing of the old monster carries over.
    EXPECT_EQ(evolved->hp, 10);
    EXPECT_EQ(evolved->damages, 4);
    EXPECT_FALSE(evolved->isActive());
    // After one frame it is still growing towards the template's scale of 2, and it is not active
    // yet.
    EXPECT_LT(evolved->transform()->localScale().x, 2.0f);

    Platform::Transform* smoke = parent->transform()->GetChild(1);
    EXPECT_EQ(smoke->position(), Vector3(3, 0, 4));
    EXPECT_EQ(smoke->localScale(), Vector3::one() * 2);

    StepSeconds(0.15f);
    EXPECT_EQ(evolved->transform()->localScale(), Vector3::one() * 2);
    EXPECT_TRUE(evolved->isActive());
}

}  // namespace
}  // namespace Orvane::Testing
