/*
 * Checks how a die turns the face it landed on into a monster: the face's sprite selects a catalog
 * record, and its prefab appears where the die lay, grows from nothing and becomes active while
 * the die vanishes. Sprite pointers are the keys shared by faces and records, so each test makes
 * its sprites first, fills the catalog, builds a die and then calls OnSummon. Other tests cover
 * the zones told of the arrival, a hit during the growth, a face without a record, evolution and
 * the difficulty sums.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "arena/ZoneBonus.h"
#include "combat/CombatFixture.h"
#include "combat/MonsterDice.h"
#include "dice/Face.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "progression/MonsterDatas.h"

namespace Orvane::Testing {
namespace {

using Platform::Vector3;

// Counts the monsters it is told were summoned on it.
class CountingZone : public ZoneBonus {
public:
    // Keeps repeats, so a test can count how often the same monster was announced. The pointers
    // are not owned.
    std::vector<Monster*> told;
    void OnDiceSummonMonster(Monster* monster) override { told.push_back(monster); }
};

// The die's landing is what calls OnSummon; a test calls it directly.
class SummoningDice : public MonsterDice {
public:
    using MonsterDice::OnSummon;
};

// Builds a small catalog by hand instead of loading the roster, so each test controls keys,
// difficulties and scales.
class MonsterDiceTest : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        BuildSides();
        // Die() never hands this catalog over, so it has to be in place before a die summons or
        // evolves anything.
        catalog = Create("Catalog")->AddComponent<MonsterDatas>();
    }

    // A single opaque white pixel is enough, since only the sprite's identity and name matter. The
    // fixture owns it through a unique_ptr, so the returned pointer stays valid when the vector
    // grows.
    Platform::Sprite* NewSprite(const char* name) {
        sprites.push_back(std::make_unique<Platform::Sprite>(name, 1, 1, std::vector<uint8_t>(4, 255)));
        return sprites.back().get();
    }

    // A monster template of this difficulty, with a ground disk and a collider.
    Platform::GameObject* MonsterTemplate(int difficulty, const Vector3& scale = Vector3::one()) {
        // The list keeps the template alive for the test, and the catalog records only point at
        // it.
        effectTemplates.push_back(Platform::GameObject::CreateTemplate("Monster" + std::to_string(difficulty)));
        Platform::GameObject* root = effectTemplates.back().get();
        root->transform()->SetLocalScale(scale);
        root->AddComponent<Platform::BoxCollider>();
        AddMonsterComponents(*root, {});
        root->GetComponent<Monster>()->DifficultyLevel = difficulty;
        // The disk's renderer is the one the summoning tint is read from.
        Platform::GameObject::Create("Disk", root->transform())->AddComponent<Platform::SpriteRenderer>();
        return root;
    }

    // An evolveKey of -1 stands for a monster without an evolution. The sprite and the prefab stay
    // owned by the fixture.
    MonsterData Record(int key, int evolveKey, Platform::Sprite* sprite, Platform::GameObject* prefab) {
        MonsterData record;
        record.key = key;
        record.evolveKey = evolveKey;
        record.sprite = sprite;
        record.prefab = prefab;
        return record;
    }

    // Makes one child Face per sprite in the given order, so Faces()[i] shows faceSprites[i].
    SummoningDice* Die(const std::vector<Platform::Sprite*>& faceSprites, const Vector3& position = {}) {
        Platform::GameObject* object = Create("MonsterDice");
        object->transform()->SetPosition(position);
        std::vector<Platform::Ref<Face>> faces;
        for (Platform::Sprite* sprite : faceSprites) {
            // Parented to the die, so the faces belong to its object and go with it.
            Platform::GameObject* faceObject = Create("Face", object->transform());
            Face* face = faceObject->AddComponent<Face>();
            face->SetRenderer(faceObject->AddComponent<Platform::SpriteRenderer>());
            face->SetSprite(sprite);
            faces.emplace_back(face);
        }
        auto* dice = object->AddComponent<SummoningDice>();
        dice->SetFaces(std::move(faces));
        dice->SetOwner(character);
        return dice;
    }

    // The search can also meet the prefabs made by MonsterTemplate, so templates are filtered out
    // and just the summoned monsters remain.
    std::vector<Monster*> Monsters() const {
        std::vector<Monster*> found;
        for (Monster* monster : scene->FindObjectsOfType<Monster>())
            if (!monster->gameObject()->IsTemplate()) found.push_back(monster);
        return found;
    }

    MonsterDatas* catalog = nullptr;
    std::vector<std::unique_ptr<Platform::Sprite>> sprites;
};

TEST_F(MonsterDiceTest, SummonGrowsTheMonsterInWhereTheDieLayAndActivatesItAtFullSize) {
    character->SetColor({1, 0, 0, 1});
    Platform::Sprite* goblin = NewSprite("Goblin");
    // The uneven scale shows which part of it counts: the monster ends at 2 on every axis, taken
    // from x, and not at (2, 3, 4).
    catalog->SetDatas({Record(0, -1, goblin, MonsterTemplate(0, {2, 3, 4}))});
    SummoningDice* dice = Die({goblin}, {2, 0.5f, 3});
    // A reference that notices destruction, because the raw pointer may no longer be used once the
    // die has gone.
    Platform::Ref<SummoningDice> die = dice;
    dice->OnSummon(dice->Faces()[0].Get());

    std::vector<Monster*> monsters = Monsters();
    ASSERT_EQ(monsters.size(), 1u);
    Monster* monster = monsters[0];
    EXPECT_EQ(monster->transform()->position(), Vector3(2, 0.5f, 3));
    // No frame has been stepped yet: place, owner, tint and zero size are all set inside OnSummon
    // itself.
    EXPECT_EQ(monster->transform()->localScale(), Vector3::zero());
    EXPECT_EQ(monster->Owner(), character);
    const Platform::Color disk = monster->gameObject()->GetComponentInChildren<Platform::SpriteRenderer>()->color;
    EXPECT_FLOAT_EQ(disk.r, 1);
    // The disk takes the owner's red but not its alpha of 1.
    EXPECT_FLOAT_EQ(disk.a, 0.7f);
    EXPECT_FALSE(monster->isActive());
    // While it grows the collider is only a trigger, so it overlaps others without pushing them.
    // It turns solid together with the activation.
    EXPECT_TRUE(monster->GetComponent<Platform::BoxCollider>()->isTrigger());

    // With out-quad easing, half the time gives 1 - 0.5 * 0.5 = 0.75 of the size, here about 1.5
    // of 2. The bounds leave room for frame steps.
    StepSeconds(0.25f);
    const Vector3 half = monster->transform()->localScale();
    EXPECT_GT(half.x, 1.0f);  // out-quad: past half way at half time
    EXPECT_LT(half.x, 2.0f);
    EXPECT_FLOAT_EQ(half.y, half.x);
    EXPECT_FALSE(monster->isActive());

    // Brings the total to 0.55 seconds, just past the end of the growth.
    StepSeconds(0.3f);
    EXPECT_EQ(monster->transform()->localScale(), Vector3::one() * 2);
    EXPECT_TRUE(monster->isActive());
    EXPECT_FALSE(monster->GetComponent<Platform::BoxCollider>()->isTrigger());
    EXPECT_FALSE(die.IsLive());
}

TEST_F(MonsterDiceTest, ZonesWithinAUnitOfTheNewMonsterAreToldOncePerColliderInReach) {
    Platform::Sprite* goblin = NewSprite("Goblin");
    catalog->SetDatas({Record(0, -1, goblin, MonsterTemplate(0))});
    // Puts the wanted number of trigger colliders on one object with one CountingZone, so repeated
    // notices can be told apart from several zones.
    auto zone = [&](const Vector3& at, int colliders) {
        Platform::GameObject* object = Create("Zone");
        object->transform()->SetPosition(at);
        for (int i = 0; i < colliders; ++i) object->AddComponent<Platform::BoxCollider>()->SetIsTrigger(true);
        return object->AddComponent<CountingZone>();
    };
    // Half a unit below the die and carrying two colliders, so it expects two notices.
    CountingZone* under = zone({2, 0, 3}, 2);
    CountingZone* beside = zone({3.2f, 0.5f, 3}, 1);  // its near face 0.7 away
    // Its centre is 2 away and its near face 1.5, which is beyond the reach of one unit.
    CountingZone* away = zone({4, 0.5f, 3}, 1);
    SummoningDice* dice = Die({goblin}, {2, 0.5f, 3});
    dice->OnSummon(dice->Faces()[0].Get());
    const std::vector<Monster*> monsters = Monsters();
    ASSERT_EQ(monsters.size(), 1u);
    // This vector constructor makes two copies of the same monster, one per collider. No frame is
    // stepped, so the zones are told during OnSummon.
    EXPECT_EQ(under->told, std::vector<Monster*>(2, monsters[0]));
    EXPECT_EQ(beside->told, std::vector<Monster*>(1, monsters[0]));
    EXPECT_TRUE(away->told.empty());
}

TEST_F(MonsterDiceTest, HitDuringTheGrowthActivatesAtFullSizeAtOnce) {
    Platform::Sprite* goblin = NewSprite("Goblin");
    catalog->SetDatas({Record(0, -1, goblin, MonsterTemplate(0, Vector3::one() * 1.5f))});
    SummoningDice* dice = Die({goblin});
    dice->OnSummon(dice->Faces()[0].Get());
    StepSeconds(0.1f);
    Monster* monster = Monsters()[0];
    // The monster must still be growing here, otherwise the hit would prove nothing.
    ASSERT_FALSE(monster->isActive());
    monster->TakeDamage(1);
    EXPECT_TRUE(monster->isActive());
    // Nothing is stepped after the hit, so TakeDamage itself has to finish the growth and activate
    // the monster.
    EXPECT_EQ(monster->transform()->localScale(), Vector3::one() * 1.5f);
}

TEST_F(MonsterDiceTest, FaceMissingFromTheCatalogSummonsNothingButTheDieStillVanishes) {
    catalog->SetDatas({Record(0, -1, NewSprite("Goblin"), MonsterTemplate(0))});
    // This sprite is on the die but in no record, so the lookup fails.
    SummoningDice* dice = Die({NewSprite("Stranger")});
    Platform::Ref<SummoningDice> die = dice;
    dice->OnSummon(dice->Faces()[0].Get());
    // The same 0.55 seconds a successful summon needs, so the die's removal does not depend on
    // finding a monster.
    StepSeconds(0.55f);
    EXPECT_TRUE(Monsters().empty());
    EXPECT_FALSE(die.IsLive());
}

TEST_F(MonsterDiceTest, EvolvedSpriteFollowsTheEvolveKeyAndOtherwiseStays) {
    Platform::Sprite* goblin = NewSprite("Goblin");
    Platform::Sprite* hobgoblin = NewSprite("Hobgoblin");
    Platform::Sprite* orphan = NewSprite("Orphan");
    Platform::Sprite* stranger = NewSprite("Stranger");
    // Goblin leads from key 0 to key 1, Hobgoblin ends its line, and Orphan points to key 7, which
    // no record has.
    catalog->SetDatas({Record(0, 1, goblin, MonsterTemplate(0)), Record(1, -1, hobgoblin, MonsterTemplate(1)),
                       Record(2, 7, orphan, MonsterTemplate(0))});
    SummoningDice* dice = Die({goblin});
    struct Case {
        Platform::Sprite* sprite;
        Platform::Sprite* expected;
    };
    // A sprite with no evolution, a broken link or no record comes back unchanged, and null stays
    // null.
    for (const Case& c : {Case{goblin, hobgoblin}, Case{hobgoblin, hobgoblin}, Case{orphan, orphan},
                          Case{stranger, stranger}, Case{nullptr, nullptr}})
        EXPECT_EQ(dice->GetEvolvedSprite(c.sprite), c.expected) << (c.sprite ? c.sprite->name() : "none");
}

TEST_F(MonsterDiceTest, DiceLevelSumsAndMaximumTakesTheFaceDifficulties) {
    std::vector<MonsterData> records;
    std::vector<Platform::Sprite*> byLevel;
    // Key, difficulty and index in byLevel are all the same number, so a face can be picked by its
    // level.
    for (int level = 0; level <= 3; ++level) {
        byLevel.push_back(NewSprite(("Level" + std::to_string(level)).c_str()));
        records.push_back(Record(level, -1, byLevel.back(), MonsterTemplate(level)));
    }
    catalog->SetDatas(std::move(records));
    SummoningDice* mixed = Die({byLevel[1], byLevel[1], byLevel[2], byLevel[3], byLevel[0], byLevel[0]});
    // The faces add up to 1 + 1 + 2 + 3 + 0 + 0 = 7, and repeated faces count each time.
    EXPECT_EQ(mixed->GetDiceLevel(), 7);
    EXPECT_EQ(mixed->GetMaximumDifficultyLevel(), 3);
    // Six faces of level 0 give zero for both, so the lowest level is a valid result.
    SummoningDice* weak = Die(std::vector<Platform::Sprite*>(6, byLevel[0]));
    EXPECT_EQ(weak->GetDiceLevel(), 0);
    EXPECT_EQ(weak->GetMaximumDifficultyLevel(), 0);
}

}  // namespace
}  // namespace Orvane::Testing
