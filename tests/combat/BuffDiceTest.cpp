/*
 * Lands buff dice beside monsters and checks who gets a buff, how strong it is, how overlapping
 * buffs combine and when they end. A test places monsters with Fighter, calls Land, which applies
 * the buff at once, then steps time and reads the monster's fields. Rarity works differently:
 * after a short animation it replaces the monster, so those tests keep a Ref to the old one and
 * look for the new one with EvolvedFrom. Tests that loop over cases in one scene remove what is
 * left before the next case, because a die reaches every friendly monster nearby.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "combat/BuffDiceFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/tween/Tweens.h"

namespace Orvane::Testing {
namespace {

using Platform::Vector3;

class BuffDiceTest : public BuffDiceFixture {};

// The collider's radius counts towards the reach: a centre at 10.4 leaves the near side at 9.9,
// which is touched, while one at 11 leaves it at 10.5, which is not.
TEST_F(BuffDiceTest, HealReachesTheOwnersMonstersWhoseColliderTouchesTheRadius) {
    struct Case {
        const char* name;
        Vector3 position;
        bool friendly;
        bool healed;
    };
    const Case cases[] = {
        {"friend close by", {3, 0, 0}, true, true},
        {"friend behind", {0, 0, -6}, true, true},
        {"friend whose collider just reaches in", {0, 0, 10.4f}, true, true},
        {"enemy close by", {2, 0, 2}, false, false},
        {"friend 10.5 away, collider entirely outside", {-11, 0, 0}, true, false},
    };
    std::vector<Monster*> monsters;
    for (const Case& c : cases) {
        monsters.push_back(Fighter(c.friendly ? static_cast<Dicer*>(character) : opponent, c.position));
        monsters.back()->hp = 1;
    }
    Land(Buff::Heal, character);
    // Halfway through the heal from 1 to 3 the value is about 2, hence the bounds of 1.5 and 2.5.
    StepSeconds(0.25f);
    for (size_t i = 0; i < monsters.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        if (cases[i].healed) {
            EXPECT_GT(monsters[i]->hp, 1.5f) << "linear over half a second";
            EXPECT_LT(monsters[i]->hp, 2.5f);
        }
        EXPECT_EQ(monsters[i]->_fxHeal->isPlaying(), cases[i].healed);
    }
    StepSeconds(0.3f);
    for (size_t i = 0; i < monsters.size(); ++i)
        EXPECT_FLOAT_EQ(monsters[i]->hp, cases[i].healed ? 3.0f : 1.0f) << cases[i].name;
}

TEST_F(BuffDiceTest, EachBuffShowsItsOwnEffectWhereTheDieLiesAndAppliesItsReaction) {
    BuildArena();
    struct Case {
        Buff buff;
        std::function<bool(const Monster&)> applied;
    };
    // Each predicate is read right after the landing, so it looks for the immediate change. With
    // the default settings a cooldown of 1 / 1.5 halves to about 0.33, and 3 hit points times 1.5
    // are 4.5.
    const Case cases[] = {
        {Buff::Sword, [](const Monster& m) { return m.attackSpeed < 0.5f; }},
        {Buff::Heal, [](const Monster& m) { return m._fxHeal->isPlaying(); }},
        {Buff::Shield, [](const Monster& m) { return m._hasShield; }},
        {Buff::Sprint, [](const Monster& m) { return m.agentController()->GetSpeed() > 60; }},
        {Buff::Grow, [](const Monster& m) { return m.maxHp() > 4; }},
        {Buff::Rarity, [](const Monster& m) { return m.IsEvolving(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Content::BuffCatalog::NameOf(c.buff));
        // Spots lie 10 apart along x: an enum value of 2 gives 2 × 10 - 25 = -5. A monster left
        // behind would be within reach of the next die, so each case has to remove its own.
        const Vector3 spot(static_cast<float>(c.buff) * 10 - 25, 0.3f, 20);
        Monster* monster = Fighter(character, spot + Vector3(2, 0, 0), {.navigates = true});
        monster->_evolution = Evolution(1);
        // The rarity buff replaces the monster by its evolution, so only a handle may look at it afterwards.
        const Platform::Ref<Monster> fighter = monster;
        const Platform::GameObject* const evolution = monster->_evolution.Get();
        StepFrames(1);
        Land(c.buff, character, spot);
        EXPECT_TRUE(c.applied(*monster));
        for (Buff other : BUFFS) EXPECT_EQ(CountCopiesOf(effects[other]), other == c.buff ? 1 : 0);
        // The effect copy is the map's first child only if the map was empty before, which the
        // cleanup at the end of each case ensures.
        Platform::Transform* copy = map->transform()->GetChild(0);
        EXPECT_EQ(copy->gameObject()->name(), effects[c.buff]->name() + "(Clone)");
        EXPECT_EQ(copy->position(), spot);
        StepSeconds(6);
        // A clean map and no monster left to walk into the next spot.
        for (int i = 0; i < map->transform()->childCount(); ++i)
            Platform::Object::Destroy(map->transform()->GetChild(i)->gameObject());
        if (fighter) Platform::Object::Destroy(fighter->gameObject());
        for (Monster* evolved : EvolvedFrom(evolution))
            Platform::Object::Destroy(evolved->gameObject());
        StepFrames(1);
    }
}

// Sphere and box are both found, and the buff is applied once per collider, so the cooldown is
// halved twice: 0.5 × 0.5 = 0.25.
TEST_F(BuffDiceTest, AMonsterWithTwoCollidersInTheSphereIsBuffedTwice) {
    Monster* monster = Fighter(character, {4, 0, 0});
    monster->gameObject()->AddComponent<Platform::BoxCollider>();
    const float cooldown = monster->attackSpeed;
    Land(Buff::Sword, character);
    EXPECT_FLOAT_EQ(monster->attackSpeed, cooldown * 0.25f);
}

// A shield lasts about 2 seconds. The first runs from 0 to 2, the second from 1 to 3, and the
// checks come at 1.9, 2.1 and 3.1. Whichever expiry comes first drops the flag, as overlapping
// shields are not counted.
TEST_F(BuffDiceTest, TwoShieldsOneSecondApartEndAtTheFirstExpiry) {
    Monster* monster = Fighter(character, {1, 0, 0});
    Land(Buff::Shield, character);
    StepSeconds(1);
    Land(Buff::Shield, character);
    StepSeconds(0.9f);
    monster->TakeDamage(1);
    EXPECT_EQ(monster->hp, 3) << "shielded";
    EXPECT_TRUE(monster->_fxShield->isPlaying());
    StepSeconds(0.2f);
    EXPECT_FALSE(monster->_hasShield) << "the first expiry clears it, though the second came later";
    EXPECT_FALSE(monster->_fxShield->isPlaying());
    monster->TakeDamage(1);
    EXPECT_EQ(monster->hp, 2);
    StepSeconds(1);
    EXPECT_FALSE(monster->_hasShield) << "and the second clears it again";
}

// attackSpeed holds the time between blows, so smaller is faster. A rage halves it for about 5
// seconds: while two overlap it is a quarter, at 5.1 seconds a half and at 6.1 the full value
// again. The animator's speed and the aura do not wait for the second rage but go back with the
// first.
TEST_F(BuffDiceTest, TwoRagesOneSecondApartOverlapAndRestoreTheCooldownExactly) {
    Monster* monster = Fighter(character, {1, 0, 0}, {.attackSpeed = 1.3f});
    const float cooldown = monster->attackSpeed;
    Land(Buff::Sword, character);
    EXPECT_FLOAT_EQ(AnimatorOf(monster)->speed(), 1.5f);
    EXPECT_TRUE(monster->_fxRage->isPlaying());
    StepSeconds(1);
    Land(Buff::Sword, character);
    // Exact comparison works because halving and doubling a float change only its exponent.
    EXPECT_EQ(monster->attackSpeed, cooldown * 0.25f);
    StepSeconds(4.1f);
    EXPECT_EQ(AnimatorOf(monster)->speed(), 1) << "back at the first expiry";
    EXPECT_EQ(monster->attackSpeed, cooldown * 0.5f);
    EXPECT_FALSE(monster->_fxRage->isPlaying());
    StepSeconds(1);
    EXPECT_EQ(monster->attackSpeed, cooldown);
}

TEST_F(BuffDiceTest, GrowAndItsExpiryFloorTheDamage) {
    struct Case {
        int damages, grown, after;
    };
    // 1 × 1.5 = 1.5 is cut to 1, and on expiry 1 / 1.5 is cut to 0, while 2 grows to 3 and returns
    // to 2. Range and hit points are not rounded: 4 becomes 6 and 3 becomes 4.5.
    for (const Case& c : {Case{1, 1, 0}, Case{2, 3, 2}}) {
        SCOPED_TRACE(c.damages);
        Monster* monster = Fighter(character, {1, 0, 0}, {.range = 4, .damages = c.damages});
        Land(Buff::Grow, character);
        EXPECT_EQ(monster->damages, c.grown);
        EXPECT_FLOAT_EQ(monster->range, 6);
        EXPECT_FLOAT_EQ(monster->hp, 4.5f);
        EXPECT_FLOAT_EQ(monster->maxHp(), 4.5f);
        StepSeconds(0.6f);
        EXPECT_EQ(monster->transform()->localScale(), Vector3::one() * 1.5f);
        StepSeconds(5);
        EXPECT_EQ(monster->damages, c.after);
        EXPECT_FLOAT_EQ(monster->range, 4);
        EXPECT_FLOAT_EQ(monster->maxHp(), 3);
        EXPECT_NEAR(monster->transform()->localScale().x, 1, 1e-5f);
        Platform::Object::Destroy(monster->gameObject());
        StepFrames(1);
    }
}

TEST_F(BuffDiceTest, AGrowDuringTheSummoningGrowthStillActivatesTheMonster) {
    Monster* monster = Fighter(character, {1, 0, 0});
    // Fighter has already activated the monster; this puts it back into the state of one that is
    // still growing in.
    monster->SetIsActive(false);
    monster->transform()->SetLocalScale(Vector3::zero());
    Platform::Ref<Monster> summoned = monster;
    Platform::Tweens::Scale(monster->transform(), 1, 0.5f).OnComplete([summoned] { summoned->Active(); });
    StepSeconds(0.1f);
    Land(Buff::Grow, character);
    // The running growth is completed at once rather than dropped, so its callback has made the
    // monster active. The 1.5 below is therefore relative to full size, not to the size reached
    // after 0.1 seconds.
    EXPECT_TRUE(monster->isActive());
    StepSeconds(0.6f);
    EXPECT_EQ(monster->transform()->localScale(), Vector3::one() * 1.5f);
}

TEST_F(BuffDiceTest, SprintRunsSixteenTimesFasterUntilItEnds) {
    BuildArena();
    Monster* monster = Fighter(character, {1, 0, 0}, {.navigates = true, .agentSpeed = 2});
    StepFrames(1);
    Land(Buff::Sprint, character);
    // The normal speed here is 4, as the last check shows, so the sprint runs at 64. It ends
    // between 2.4 and 2.6 seconds.
    EXPECT_FLOAT_EQ(monster->agentController()->GetSpeed(), 4 * 16);
    StepSeconds(2.4f);
    EXPECT_FLOAT_EQ(monster->agentController()->GetSpeed(), 4 * 16);
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(monster->agentController()->GetSpeed(), 4);
}

struct RarityCase {
    const char* name;
    bool playerSide;
    int evolutionLevel;  // -1: no evolution
    bool evolves;
};

class RarityTest : public BuffDiceFixture, public ::testing::WithParamInterface<RarityCase> {};

// A player's monster evolves even to level 5, an opponent's to level 4 but not to 5. Where it may
// not evolve, or has nothing to evolve into, it gets a boost of one half instead: 3 hit points
// become 4.5 and 2 damage becomes 3.
TEST_P(RarityTest, EvolvesAfterHalfASecondOrBoostsInstead) {
    const RarityCase& c = GetParam();
    Dicer* side = c.playerSide ? static_cast<Dicer*>(character) : opponent;
    ASSERT_EQ(player->character.Get(), character);
    Monster* monster = Fighter(side, {1, 0, 0}, {.damages = 2});
    Platform::GameObject* evolution = c.evolutionLevel >= 0 ? Evolution(c.evolutionLevel) : nullptr;
    monster->_evolution = evolution;
    Platform::Ref<Monster> old = monster;
    Land(Buff::Rarity, side);
    if (!c.evolves) {
        EXPECT_FLOAT_EQ(monster->hp, 4.5f);
        EXPECT_FLOAT_EQ(monster->maxHp(), 4.5f);
        EXPECT_EQ(monster->damages, 3);
        EXPECT_TRUE(monster->isActive());
        StepSeconds(0.6f);
        EXPECT_TRUE(old.IsLive());
        if (evolution != nullptr) {
            EXPECT_TRUE(EvolvedFrom(evolution).empty());
        }
        return;
    }
    EXPECT_FALSE(monster->isActive());
    EXPECT_FALSE(monster->enabled());
    EXPECT_FALSE(AnimatorOf(monster)->enabled());
    const float startY = monster->transform()->position().y;
    StepSeconds(0.25f);
    EXPECT_GT(monster->transform()->position().y, startY + 1) << "rising";
    EXPECT_LT(monster->transform()->localScale().x, 1) << "shrinking";
    // This makes 0.45 seconds in total, and the next step 0.55. After that the monster is gone, so
    // only the handle may be asked about it.
    StepSeconds(0.2f);
    EXPECT_TRUE(old.IsLive()) << "not before half a second";
    StepSeconds(0.1f);
    EXPECT_FALSE(old.IsLive());
    const std::vector<Monster*> evolved = EvolvedFrom(evolution);
    ASSERT_EQ(evolved.size(), 1u);
    EXPECT_EQ(evolved[0]->Owner(), side);
}

INSTANTIATE_TEST_SUITE_P(Cases, RarityTest,
                         ::testing::Values(RarityCase{"player monster, level 5 evolution", true, 5, true},
                                           RarityCase{"opponent monster, level 4 evolution", false, 4, true},
                                           RarityCase{"opponent monster, level 5 evolution", false, 5, false},
                                           RarityCase{"player monster without evolution", true, -1, false},
                                           RarityCase{"opponent monster without evolution", false, -1, false}),
                         [](const ::testing::TestParamInfo<RarityCase>& info) {
                             // GoogleTest allows just letters, digits and underscores in these
                             // names, so "player monster, level 5 evolution" becomes
                             // player_monster__level_5_evolution.
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

TEST_F(BuffDiceTest, AgentAndControllerStayOffDuringTheRarityAnimation) {
    BuildArena();
    Monster* monster = Fighter(character, {1, 0, 0}, {.navigates = true});
    monster->_evolution = Evolution(2);
    StepFrames(1);
    Land(Buff::Rarity, character);
    // Both are off as soon as the die lands, so navigation does not steer the monster while the
    // animation lifts it.
    EXPECT_FALSE(monster->agentController()->enabled());
    EXPECT_FALSE(monster->agentController()->Agent()->enabled());
    EXPECT_TRUE(monster->aMonsterBehaviour()->enabled()) << "the behaviour stays, idle";
}

TEST_F(BuffDiceTest, HitsDuringTheRarityAnimation) {
    struct Case {
        const char* name;
        float hp;
        int rarities;
        size_t evolved;
    };
    const Case cases[] = {
        {"a hit completes the animation and evolves at once", 3, 1, 1},
        {"a killing blow leaves nothing to evolve", 1, 1, 0},
        {"a second rarity buff does not evolve it twice", 3, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Monster* monster = Fighter(character, {1, 0, 0}, {.hp = c.hp});
        // Each case makes a template of the same name, so copies left over from one case would be
        // counted in the next.
        Platform::GameObject* evolution = Evolution(3);
        monster->_evolution = evolution;
        Platform::Ref<Monster> old = monster;
        for (int i = 0; i < c.rarities; ++i) Land(Buff::Rarity, character);
        StepSeconds(0.1f);
        // This comes 0.1 seconds in, well before the half second is up. With 3 hit points the
        // monster survives and evolves early; with 1 it dies and nothing evolves.
        monster->TakeDamage(1);
        StepFrames(1);
        EXPECT_FALSE(old.IsLive());
        EXPECT_EQ(EvolvedFrom(evolution).size(), c.evolved);
        StepSeconds(1);
        EXPECT_EQ(EvolvedFrom(evolution).size(), c.evolved);
        for (Monster* evolved : EvolvedFrom(evolution)) Platform::Object::Destroy(evolved->gameObject());
        StepFrames(1);
    }
}

TEST_F(BuffDiceTest, TheTimersOfAnEvolvedMonsterDieWithIt) {
    Monster* monster = Fighter(character, {1, 0, 0});
    Platform::GameObject* evolution = Evolution(2);
    monster->_evolution = evolution;
    for (Buff buff : {Buff::Grow, Buff::Sword, Buff::Shield, Buff::Rarity}) Land(buff, character);
    StepSeconds(0.6f);
    const std::vector<Monster*> evolved = EvolvedFrom(evolution);
    ASSERT_EQ(evolved.size(), 1u);
    const float cooldown = evolved[0]->attackSpeed;
    StepSeconds(5);
    EXPECT_FLOAT_EQ(evolved[0]->maxHp(), 10) << "the grow's end does not reach the evolution";
    EXPECT_EQ(evolved[0]->attackSpeed, cooldown) << "nor does the rage's";
    EXPECT_FALSE(evolved[0]->_hasShield);
}

TEST_F(BuffDiceTest, AFaceMissingFromTheCatalogBuffsNothingButTheDieStillVanishes) {
    Monster* monster = Fighter(character, {1, 0, 0});
    LandingBuffDice* dice = Die(NewSprite("Stranger"), character);
    Platform::Ref<LandingBuffDice> die = dice;
    // Fetched before the landing, which moves the face from the die to the map.
    Face* face = dice->Faces().front().Get();
    dice->Land();
    EXPECT_TRUE(log.Contains("not in the buff catalog"));
    EXPECT_EQ(face->transform()->parent(), map->transform()) << "the icon still rises";
    StepSeconds(0.6f);
    EXPECT_FALSE(die.IsLive());
    for (Buff buff : BUFFS) EXPECT_EQ(CountCopiesOf(effects[buff]), 0);
    EXPECT_FALSE(monster->_hasShield);
    EXPECT_EQ(monster->attackSpeed, 1 / 1.5f);
    EXPECT_FLOAT_EQ(monster->maxHp(), 3);
}

TEST_F(BuffDiceTest, RestsAtALowerSpeedAndKeepsItsFacesWhenEvolving) {
    LandingBuffDice* dice = Die(sprites[Buff::Heal], character);
    EXPECT_FLOAT_EQ(dice->RestThreshold(), 3.2f);
    // A buff die has no evolved faces: each sprite maps to itself, so Evolve leaves the face as it
    // is.
    for (Buff buff : BUFFS) EXPECT_EQ(dice->GetEvolvedSprite(sprites[buff]), sprites[buff]);
    dice->Evolve();
    EXPECT_EQ(dice->Faces().front()->GetSprite(), sprites[Buff::Heal]);
}

}  // namespace
}  // namespace Orvane::Testing
