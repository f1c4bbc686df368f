/*
 * Drops dice onto a trigger zone and checks what the zone spawns or copies, whether it is gone
 * afterwards and how often it reports being used. Zone and Die assemble their objects inactive and
 * switch them on once complete. The fixture follows the latest zone through zoneObject and adds up
 * OnUsed calls in used, so a test that builds several zones has to reset the count. Dice reach the
 * zone by falling into it while time is stepped; the last test instead tells the zone directly
 * about summoned monsters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "arena/ZoneBonus.h"
#include "arena/ZoneBonus_DiceMultiplier.h"
#include "arena/ZoneBonus_Evolve.h"
#include "combat/CombatFixture.h"
#include "dice/TestDice.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"

namespace Orvane::Testing {
namespace {

using Platform::Vector3;

enum class Kind { Plain, Multiplier, Evolve };

class ZoneBonusTest : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        BuildSides();
        reward = EffectTemplate("Reward");
    }

    // A pad whose trigger spans 2 × 1 × 2 above the origin, facing +z.
    ZoneBonus* Zone(Kind kind, bool withReward) {
        Platform::GameObject* object = Create("Zone");
        // Kept inactive until the collider and the reward are in place, so the zone does not go
        // live half built.
        object->SetActive(false);
        object->transform()->SetPosition({0, 0.5f, 0});
        auto* trigger = object->AddComponent<Platform::BoxCollider>();
        trigger->SetSize({2, 1, 2});
        trigger->SetIsTrigger(true);
        // Each kind needs its own case below: zone would stay null for a kind without one, and it
        // is dereferenced after the switch.
        ZoneBonus* zone = nullptr;
        switch (kind) {
            case Kind::Plain:
                zone = object->AddComponent<ZoneBonus>();
                break;
            case Kind::Multiplier:
                zone = object->AddComponent<ZoneBonus_DiceMultiplier>();
                break;
            case Kind::Evolve:
                zone = object->AddComponent<ZoneBonus_Evolve>();
                break;
        }
        if (withReward) zone->_spawnTemplate = reward;
        object->SetActive(true);
        zoneObject = object;
        zone->OnUsed.Add([this](ZoneBonus*, Platform::GameObject*) { ++used; });
        return zone;
    }

    // A die built as the content builds one: the die and its body on the root, the "Dice"-tagged collider below.
    TestDice* Die(Dicer* owner, const Vector3& at) {
        Platform::GameObject* object = Create("Die");
        object->SetActive(false);
        object->transform()->SetPosition(at);
        object->AddComponent<Platform::Rigidbody>();
        Platform::GameObject* body = Create("Body", object->transform());
        body->SetTag("Dice");
        // Half of 0.4 is 0.2, so a die dropped at y = 1.3 has its underside at 1.1. The trigger
        // spans y = 0 to 1, so the die starts just above it and enters by falling.
        body->AddComponent<Platform::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
        auto* dice = object->AddComponent<TestDice>();
        object->SetActive(true);
        dice->SetOwner(owner);
        dice->Activate(true);
        return dice;
    }

    // Leaves out dice already marked for destruction, which the scene search can still return, so
    // the count covers the dice that remain, a zone's copy included.
    std::vector<TestDice*> Dice() const {
        std::vector<TestDice*> found;
        for (TestDice* dice : scene->FindObjectsOfType<TestDice>())
            if (!dice->IsDestroyRequested()) found.push_back(dice);
        return found;
    }

    Platform::GameObject* reward = nullptr;
    // A handle rather than a raw pointer: it turns false once the zone's object is destroyed,
    // which is how the tests see that a zone was used up.
    Platform::Ref<Platform::GameObject> zoneObject;
    int used = 0;
};

TEST_F(ZoneBonusTest, EachKindFiresOnceForThePlayersDieAndNeverForTheOpponents) {
    const struct {
        const char* name;
        Kind kind;
        bool withReward;
        bool players;
        // The dice column counts the thrown die too, so 2 means one copy was made.
        int rewards, dice;
        bool usedUp;
    } cases[] = {
        {"plain, player's die", Kind::Plain, true, true, 1, 1, true},
        {"plain, opponent's die", Kind::Plain, true, false, 0, 1, false},
        {"plain without a reward", Kind::Plain, false, true, 0, 1, false},
        {"multiplier, player's die", Kind::Multiplier, false, true, 0, 2, true},
        {"multiplier with a reward", Kind::Multiplier, true, true, 1, 2, true},
        {"multiplier, opponent's die", Kind::Multiplier, true, false, 0, 1, false},
        // An evolve zone (without a reward of its own) reacts to the monsters summoned on it, not to dice.
        {"evolve, player's die", Kind::Evolve, false, true, 0, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        used = 0;
        Zone(c.kind, c.withReward);
        Die(c.players ? static_cast<Dicer*>(character) : opponent, {0, 1.3f, 0});
        StepSeconds(0.5f);
        EXPECT_EQ(CountCopiesOf(reward), c.rewards);
        EXPECT_EQ(Dice().size(), static_cast<size_t>(c.dice));
        EXPECT_EQ(static_cast<bool>(zoneObject), !c.usedUp);
        EXPECT_EQ(used, c.usedUp ? 1 : 0);
        StepSeconds(0.5f);
        EXPECT_EQ(CountCopiesOf(reward), c.rewards) << "one-shot";
        // Clear the table for the next case.
        for (TestDice* left : Dice()) Platform::Object::Destroy(left->gameObject());
        // Templates can turn up in this search as well and have to be skipped, or the reward would
        // be lost to the following cases.
        for (EffectMarker* marker : scene->FindObjectsOfType<EffectMarker>())
            if (!marker->gameObject()->IsTemplate()) Platform::Object::Destroy(marker->gameObject());
        if (zoneObject) Platform::Object::Destroy(zoneObject.Get());
        // Destroy only requests the removal; the frame carries it out before the next case counts
        // anything.
        StepFrames(1);
    }
}

TEST_F(ZoneBonusTest, TheMultipliersCopyBelongsToThePlayerAndIsPushedBackward) {
    Zone(Kind::Multiplier, false);
    TestDice* thrown = Die(character, {0, 1.3f, 0});
    TestDice* copy = nullptr;
    // Stops at the first frame that shows a copy, so the velocity below is read before the copy
    // has had time to roll and slow down.
    for (int frame = 0; frame < 60 && copy == nullptr; ++frame) {
        StepFrames(1);
        for (TestDice* dice : Dice())
            if (dice != thrown) copy = dice;
    }
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Owner(), character);
    EXPECT_TRUE(copy->IsActive()) << "it rolls and lands on its own";
    EXPECT_LT(copy->GetComponent<Platform::Rigidbody>()->velocity().z, -1) << "backward, away from the zone's front";
}

// Evolved faces form a chain, goblin to hobgoblin to orc. The thrown die has already moved one
// step when the zone copies it; if the copy evolved again, it would show the orc.
TEST_F(ZoneBonusTest, TheCopyOfAnEvolvedDieShowsTheSameFacesNotTwiceEvolvedOnes) {
    Platform::Sprite goblin("Goblin", 1, 1, {255, 255, 255, 255});
    Platform::Sprite hobgoblin("Hobgoblin", 1, 1, {255, 255, 255, 255});
    Platform::Sprite orc("Orc", 1, 1, {255, 255, 255, 255});
    character->SetIsEvolved(true);
    Zone(Kind::Multiplier, false);
    // Assembled by hand because the face, its sprite and the evolution table are set before the
    // object is activated, which Die leaves no room for.
    Platform::GameObject* object = Create("Die");
    object->SetActive(false);
    object->transform()->SetPosition({0, 1.3f, 0});
    object->AddComponent<Platform::Rigidbody>();
    Platform::GameObject* body = Create("Body", object->transform());
    body->SetTag("Dice");
    body->AddComponent<Platform::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
    Face* face = body->AddComponent<Face>();
    face->SetRenderer(body->AddComponent<Platform::SpriteRenderer>());
    face->SetSprite(&goblin);
    auto* thrown = object->AddComponent<TestDice>();
    thrown->evolved = {{&goblin, &hobgoblin}, {&hobgoblin, &orc}};
    thrown->SetFaces({face});
    object->SetActive(true);
    thrown->SetOwner(character);
    thrown->Activate(true);
    ASSERT_EQ(face->GetSprite(), &hobgoblin) << "the player's dice are evolved";
    StepSeconds(0.5f);
    ASSERT_EQ(Dice().size(), 2u);
    for (TestDice* dice : Dice()) EXPECT_EQ(dice->Faces().front()->GetSprite(), &hobgoblin) << dice->gameObject()->name();
}

TEST_F(ZoneBonusTest, AnEvolveZoneEvolvesThePlayersMonsterSummonedOnItOnly) {
    ZoneBonus* zone = Zone(Kind::Evolve, false);
    // Without an evolution the rarity buff boosts the monster by half.
    Monster* theirs = MakeMonster(opponent, {0, 0, 0}, {4});
    zone->OnDiceSummonMonster(theirs);
    StepFrames(1);
    EXPECT_FLOAT_EQ(theirs->maxHp(), 4);
    EXPECT_TRUE(zoneObject) << "an opponent's monster leaves the zone as it is";
    Monster* ours = MakeMonster(character, {0, 0, 0}, {4});
    zone->OnDiceSummonMonster(ours);
    StepFrames(1);
    // Half of 4 on top gives 6. The count of 1 below covers both calls, so the opponent's monster
    // did not use the zone.
    EXPECT_FLOAT_EQ(ours->maxHp(), 6);
    EXPECT_FALSE(zoneObject);
    EXPECT_EQ(used, 1);
}

}  // namespace
}  // namespace Orvane::Testing
