/*
 * Follows the monster content from roster text to fighting units: parsing and its refusals, the
 * templates and icons built from the roster, the attack clip, the catalog, and live fights. Tests
 * that use templates call MonsterBuilder::RegisterAll first, because it fills the shared Resources
 * registry; Load then finds a prefab or a sprite by folder plus the spec's name. That registry
 * outlives a single test, so the fixture empties it on both sides of each one. The roster is read
 * again through Roster() and serves as the expected values against which templates and records are
 * compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <utility>

#include "combat/CombatFixture.h"
#include "combat/Rarity.h"
#include "content/MonsterAnimation.h"
#include "content/MonsterBuilder.h"
#include "content/MonsterRoster.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/resources/Resources.h"
#include "progression/MonsterDatas.h"

namespace Orvane::Testing {
namespace {

using Content::MonsterBuilder;
using Content::MonsterRoster;
using Content::MonsterSpec;
using Platform::Resources;
using Platform::Vector3;

class MonsterContentTest : public CombatFixture {
protected:
    // Starts from an empty registry, which the catalog test relies on: its first FillCatalog has
    // to fail because nothing is registered yet.
    void SetUp() override {
        CombatFixture::SetUp();
        Resources::Clear();
    }
    // The base teardown runs while the registry is still filled; clearing comes last so that
    // nothing registered here reaches the next test.
    void TearDown() override {
        CombatFixture::TearDown();
        Resources::Clear();
    }

    // Uses EXPECT because gtest's ASSERT macros cannot appear in a function that returns a value.
    // A failed load is recorded as a failure and yields an empty list, so the caller keeps running
    // and its size checks fail too.
    static std::vector<MonsterSpec> Roster() {
        std::optional<std::vector<MonsterSpec>> roster = MonsterRoster::Load();
        EXPECT_TRUE(roster.has_value());
        return roster.value_or(std::vector<MonsterSpec>{});
    }
};

// Guards the roster's data rather than its parser: levels, unique ids, and evolutions that always
// lead upwards.
TEST_F(MonsterContentTest, RosterCoversEveryDifficultyAndEvolvesIntoStrongerMonsters) {
    const std::vector<MonsterSpec> roster = Roster();
    ASSERT_GE(roster.size(), 10u);
    // The pointers refer into the roster vector, which is const here and so never moves its
    // elements.
    std::map<int, const MonsterSpec*> byKey;
    std::set<int> difficulties, monsterIds;
    for (const MonsterSpec& spec : roster) {
        byKey[spec.key] = &spec;
        difficulties.insert(spec.difficulty);
        monsterIds.insert(spec.monsterId);
    }
    // Comparing whole sets fails on a level nobody has as well as on a level outside 0 to 5.
    EXPECT_EQ(difficulties, (std::set<int>{0, 1, 2, 3, 4, 5}));
    // A set drops duplicates, so equal sizes mean that no two monsters share an id.
    EXPECT_EQ(monsterIds.size(), roster.size());
    size_t evolving = 0;
    for (const MonsterSpec& spec : roster) {
        if (spec.evolveKey == MonsterRoster::NO_EVOLUTION) continue;
        ++evolving;
        // at() throws on a key the roster lacks, so a dangling evolution fails the test instead of
        // inserting a null pointer. The strict rise in difficulty below also rules out evolution
        // cycles.
        const MonsterSpec& evolved = *byKey.at(spec.evolveKey);
        EXPECT_GT(evolved.difficulty, spec.difficulty) << spec.name;
        EXPECT_GT(evolved.hp, spec.hp) << spec.name;
    }
    // More than half must evolve. Doubling avoids the rounding of an integer division: of 11
    // monsters, 5 evolving gives 10 and fails, 6 gives 12 and passes.
    EXPECT_GT(evolving * 2, roster.size());
}

TEST_F(MonsterContentTest, MalformedRostersAreRefusedNamingTheFileTheFieldAndWhatItAllows) {
    // One monster made of these fields; a case replaces or adds one of them.
    const std::vector<std::pair<std::string, std::string>> fields = {
        {"name", R"("A")"}, {"key", "0"},   {"evolveKey", "-1"},   {"monsterId", "1"}, {"difficulty", "0"},
        {"hp", "3"},        {"range", "2"}, {"attackSpeed", "1"},  {"damages", "1"},   {"speed", "2"},
        {"radius", "0.4"},  {"color", "[1, 0, 0, 1]"},
    };
    // The value is pasted in as raw JSON, so a text has to bring its own quotes. An empty value
    // leaves the field out, and an empty field name leaves the monster as it is.
    const auto monster = [&](const std::string& field, const std::string& value) {
        std::string text = "{";
        bool replaced = false;
        for (const auto& [name, original] : fields) {
            // Set before the skip below, so a field that was left out on purpose is not appended
            // again at the end with nothing after its colon.
            replaced = replaced || name == field;
            if (name == field && value.empty()) continue;
            // The text is just the opening brace until a field has been written, so the size test
            // puts no comma first even when the first field, name, is the one left out.
            text += (text.size() > 1 ? ", \"" : "\"") + name + "\": " + (name == field ? value : original);
        }
        // Reached by optional fields such as look and icon, which are not in the base list.
        if (!replaced && !field.empty()) text += ", \"" + field + "\": " + value;
        return text + "}";
    };
    // Wraps the monster as the sole element of the array, which is why the expected complaints
    // speak of monsters[0].
    const auto roster = [&](const std::string& field, const std::string& value) {
        return R"({"monsters": [)" + monster(field, value) + "]}";
    };
    // Each complaint is a fragment of the logged message, long enough to pin the field and its
    // allowed range. The base monster has key 0, so evolveKey 0 points at itself and is refused in
    // the same words as a key nobody has.
    const struct {
        std::string roster;
        std::string complaint;
    } cases[] = {
        {"not json", "the file is not valid JSON"},
        {"[]", "the file is not a JSON object"},
        {R"({"monsters": {}})", R"("monsters" must be an array of objects)"},
        {roster("name", ""), R"("monsters[0].name" is missing)"},
        {roster("name", "5"), R"("monsters[0].name" must be a text, not 5)"},
        {roster("evolveKey", "5"), "evolves into the unknown key 5"},
        {roster("evolveKey", "0"), "evolves into the unknown key 0"},
        {roster("difficulty", "6"), R"("monsters[0].difficulty" must be a whole number from 0 to 5, not 6)"},
        {R"({"monsters": [)" + monster("", "") + ", " + monster("name", R"("B")") + "]}", "the key 0 is used twice"},
        {roster("look", R"({"legs": "two"})"), R"("monsters[0].look.legs" must be a whole number from 0 to 4)"},
        {roster("look", R"({"legs": 3})"), R"("monsters[0].look.legs" must be 0, 2 or 4)"},
        {roster("look", "[]"), R"("monsters[0].look" must be an object)"},
        {roster("icon", R"("sun")"), R"(not "sun")"},
        {roster("look", R"({"eyes": 3})"), R"("monsters[0].look.eyes" must be a whole number from 1 to 2, not 3)"},
        {roster("look", R"({"hover": -1})"), R"("monsters[0].look.hover" must be a number from 0 to 2, not -1)"},
        {roster("hp", "0"), R"("monsters[0].hp" must be a number from 0.01)"},
        // A float too large for an int must be refused before it is converted, and for what it is.
        {roster("key", "1e20"), R"("monsters[0].key" must be a whole number from 0 to 100000, not 1e+20)"},
        {roster("key", "1.5"), R"("monsters[0].key" must be a whole number)"},
        {roster("damages", "1e10"), R"("monsters[0].damages" must be a whole number from 0 to 1e+06, not 1e+10)"},
        // A huge agent makes the crowd's every neighbour query cover the world: the first game never ends.
        {roster("radius", "1e6"), R"("monsters[0].radius" must be a number from 0.05 to 2, not 1e+06)"},
        {roster("speed", "1e400"), "the file is not valid JSON (or holds a number beyond any range)"},
        {roster("color", "[1, 0, 0, 2]"), R"("monsters[0].color" must be an array of 3 or 4 numbers from 0 to 1)"},
    };
    for (const auto& c : cases) {
        // Without this a complaint logged by an earlier case could satisfy a later one.
        log.Clear();
        EXPECT_FALSE(MonsterRoster::Parse(c.roster).has_value()) << c.roster;
        // Parse receives bare text, yet its messages still have to name the roster file.
        EXPECT_TRUE(log.Contains("resources/Monsters/Roster.json: ")) << c.roster;
        EXPECT_TRUE(log.Contains(c.complaint)) << c.roster;
    }
    // The control: the unchanged monster parses, so the refusals above come from the one field
    // each case altered and not from the base fields.
    EXPECT_TRUE(MonsterRoster::Parse(roster("", "")).has_value()) << roster("", "");
    // Wholeness is judged by value and not by how the number is written: 3.0 is accepted where 1.5
    // was refused.
    EXPECT_TRUE(MonsterRoster::Parse(roster("key", "3.0")).has_value()) << "a whole number written as a float";
}

// Compares each registered template with the spec it was built from, then checks that the parts a
// fight needs are present.
TEST_F(MonsterContentTest, EveryTemplateIsAFullyWiredFighter) {
    const std::vector<MonsterSpec> roster = Roster();
    // RegisterAll returns how many it registered. A mismatch stops here, before the loop looks up
    // templates that may not exist.
    ASSERT_EQ(MonsterBuilder::RegisterAll(), static_cast<int>(roster.size()));
    std::set<const Platform::Sprite*> icons;
    for (const MonsterSpec& spec : roster) {
        SCOPED_TRACE(spec.name);
        auto* monster = Resources::Load<Monster>(std::string(MonsterBuilder::TEMPLATE_FOLDER) + spec.name);
        ASSERT_NE(monster, nullptr);
        Platform::GameObject* root = monster->gameObject();
        EXPECT_EQ(monster->hp, spec.hp);
        EXPECT_EQ(monster->DifficultyLevel, spec.difficulty);
        EXPECT_EQ(monster->monsterId, spec.monsterId);
        EXPECT_NE(root->GetComponent<AggressiveBehaviour>(), nullptr);
        EXPECT_NE(root->GetComponent<AgentController>(), nullptr);
        EXPECT_FLOAT_EQ(root->GetComponent<Platform::NavMeshAgent>()->radius(), spec.radius);
        EXPECT_TRUE(root->GetComponent<Platform::Rigidbody>()->isKinematic());
        EXPECT_NE(root->GetComponent<Platform::Collider>(), nullptr);
        EXPECT_GE(root->GetComponentsInChildren<Platform::MeshRenderer>().size(), 3u);
        EXPECT_NE(root->GetComponentInChildren<Platform::SpriteRenderer>(), nullptr);
        EXPECT_NE(monster->monsterCustomization.fxHit.Get(), nullptr);
        EXPECT_NE(monster->monsterCustomization.fxDeath.Get(), nullptr);
        EXPECT_NE(monster->_vfxSmokeExplo.Get(), nullptr);
        // Comparing two booleans checks both directions: a Rarity from difficulty 3 upwards, and
        // none below it.
        EXPECT_EQ(root->GetComponent<Rarity>() != nullptr, spec.difficulty >= 3);
        // The buff auras ride on the monster, silent until a buff plays them, each with its own look.
        std::set<std::array<float, 3>> auraColors;
        for (const Platform::ParticleSystem* aura : {monster->_fxHeal.Get(), monster->_fxShield.Get(),
                                                     monster->_fxRage.Get()}) {
            ASSERT_NE(aura, nullptr);
            EXPECT_EQ(aura->transform()->parent(), root->transform());
            EXPECT_FALSE(aura->playOnAwake);
            // Only red, green and blue are kept, so auras that differ merely in alpha count as the
            // same look and fail the size check below.
            auraColors.insert({aura->startColor.r, aura->startColor.g, aura->startColor.b});
        }
        EXPECT_EQ(auraColors.size(), 3u);
        EXPECT_TRUE(monster->_fxShield->looping) << "held while the shield lasts";
        EXPECT_TRUE(monster->_fxRage->looping) << "held while the rage lasts";

        const auto& controller = root->GetComponent<Platform::Animator>()->controller();
        ASSERT_NE(controller, nullptr);
        // FindParameter gives an index, so zero is a valid find and a negative result means the
        // parameter is absent.
        EXPECT_GE(controller->FindParameter("walk"), 0);
        EXPECT_GE(controller->FindParameter("attack"), 0);

        const Platform::Sprite* icon = monster->monsterCustomization.spriteMonster.Get();
        // Compares pointers: the template must hold the registered sprite itself, since a copy
        // with equal pixels would not match a lookup by icon.
        EXPECT_EQ(icon, Resources::Load<Platform::Sprite>(std::string(MonsterBuilder::SPRITE_FOLDER) + spec.name));
        icons.insert(icon);

        if (spec.evolveKey == MonsterRoster::NO_EVOLUTION) {
            EXPECT_EQ(monster->_evolution.Get(), nullptr);
        } else {
            ASSERT_NE(monster->_evolution.Get(), nullptr);
            // The evolution is identified through the difficulty of the roster entry whose key is
            // evolveKey. That entry has to exist, because the search result is dereferenced
            // directly.
            EXPECT_EQ(monster->_evolution->GetComponent<Monster>()->DifficultyLevel,
                      std::find_if(roster.begin(), roster.end(), [&](const MonsterSpec& other) {
                          return other.key == spec.evolveKey;
                      })->difficulty);
        }
    }
    // No two monsters share an icon, which the catalog needs because it finds a record by its
    // sprite.
    EXPECT_EQ(icons.size(), roster.size());
}

// Damage timing hangs on this animation event: the clip must call HitTarget once, at the moment of
// impact.
TEST_F(MonsterContentTest, AttackClipLandsItsBlowAtTheImpact) {
    const auto& controller = Content::MonsterAnimation::Controller();
    const int attack = controller->FindState("Attack");
    // The index is cast to an unsigned type below, so a negative result has to stop the test
    // first.
    ASSERT_GE(attack, 0);
    const auto& events = controller->states()[static_cast<size_t>(attack)].clip->events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].method, "HitTarget");
    EXPECT_FLOAT_EQ(events[0].time, Content::MonsterAnimation::IMPACT_TIME);
}

// Measures the attack rate from damage dealt, which covers the cooldown, the swing and the clip's
// hit event together.
TEST_F(MonsterContentTest, EveryMonsterLandsABlowPerCooldownAQuickStrikerWithAShorterSwing) {
    MonsterBuilder::RegisterAll();
    BuildSides();
    BuildArena();
    const std::vector<MonsterSpec> roster = Roster();
    // Blows landed on a target that cannot die and does not hit back, in `seconds` of fighting.
    const auto blowsIn = [&](const std::string& name, float seconds) {
        const MonsterSpec& spec = *std::find_if(roster.begin(), roster.end(), [&](const MonsterSpec& other) {
            return other.name == name;
        });
        auto* original = Resources::Load<Monster>(std::string(MonsterBuilder::TEMPLATE_FOLDER) + name);
        Monster* striker = Platform::Instantiate(*original, {0, 0, 0}, Platform::Quaternion::identity());
        // The owner is set before Active, so the striker already has a side when it starts to
        // fight.
        striker->SetOwner(character);
        striker->Active();
        Monster* target = MakeMonster(opponent, {1.2f, 0, 0}, {.hp = 1000, .damages = 0});
        StepSeconds(seconds);
        // Turns lost health into a count: with damages of 2, a target left at 982 has taken 18 / 2
        // = 9 blows.
        const float blows = (1000 - target->hp) / static_cast<float>(spec.damages);
        Platform::Object::Destroy(striker->gameObject());
        Platform::Object::Destroy(target->gameObject());
        // One frame passes after the destruction, so this pair is gone before the next call spawns
        // another on the same spot.
        StepFrames(1);
        return blows;
    };
    struct Case {
        const char* monster;
        float secondsPerBlow;  // its cooldown
    };
    // The chosen monsters run from slow to quick. In 6 seconds the Goblin's cooldown of 0.667
    // allows 9 blows, and the Mantis's 0.3 allows 20.
    for (const Case& c : {Case{"Goblin", 1.0f / 1.5f}, Case{"Wolf", 0.8f / 1.5f},
                          Case{"Bat", 0.6f / 1.5f}, Case{"Mantis", 0.45f / 1.5f}}) {
        SCOPED_TRACE(c.monster);
        const float blows = blowsIn(c.monster, 6);
        // The lower bound forgives a fifth of the blows for getting started, and the upper allows
        // one extra at the very beginning: 7.2 to 10 for the Goblin, 16 to 21 for the Mantis.
        EXPECT_GE(blows, 6 / c.secondsPerBlow * 0.8f);
        EXPECT_LE(blows, 6 / c.secondsPerBlow + 1);
    }
    // A swing is cut to the cooldown when that is shorter than the clip and otherwise keeps the
    // clip's own length. This is how a quick striker still completes a swing per cooldown.
    EXPECT_FLOAT_EQ(Content::MonsterAnimation::SwingLength(0.3f), 0.3f);
    EXPECT_FLOAT_EQ(Content::MonsterAnimation::SwingLength(2), Content::MonsterAnimation::ATTACK_LENGTH);
}

TEST_F(MonsterContentTest, CatalogFilledFromTheRosterFindsEachMonsterByItsIcon) {
    MonsterDatas* catalog = Create("Catalog")->AddComponent<MonsterDatas>();
    // Filling before registration must report failure and log why.
    EXPECT_FALSE(MonsterBuilder::FillCatalog(*catalog));
    EXPECT_TRUE(log.Contains("is not registered"));

    MonsterBuilder::RegisterAll();
    ASSERT_TRUE(MonsterBuilder::FillCatalog(*catalog));
    const std::vector<MonsterSpec> roster = Roster();
    ASSERT_EQ(catalog->datas().size(), roster.size());
    for (const MonsterSpec& spec : roster) {
        const auto* icon = Resources::Load<Platform::Sprite>(std::string(MonsterBuilder::SPRITE_FOLDER) + spec.name);
        // The lookup goes by sprite pointer, so the icon has to be the registered instance.
        const MonsterData* record = catalog->GetData(icon);
        ASSERT_NE(record, nullptr) << spec.name;
        EXPECT_EQ(record->key, spec.key);
        EXPECT_EQ(record->evolveKey, spec.evolveKey);
        EXPECT_EQ(record->Prefab()->name(), spec.name);
    }
    // A random draw needs at least one record at each level, so a gap in the roster's difficulties
    // would give null here.
    for (int difficulty = 0; difficulty <= 5; ++difficulty) EXPECT_NE(catalog->GetRandomData(difficulty), nullptr);
}

// An end-to-end fight with nothing scripted: the two start 12 units apart and have to find, reach
// and kill each other.
TEST_F(MonsterContentTest, TwoRosterMonstersFightOnAnArenaUntilOneDies) {
    MonsterBuilder::RegisterAll();
    BuildSides();
    BuildArena();
    const auto spawn = [&](const char* name, Dicer* owner, const Vector3& at) {
        auto* original = Resources::Load<Monster>(std::string(MonsterBuilder::TEMPLATE_FOLDER) + name);
        Monster* monster = Platform::Instantiate(*original, at, Platform::Quaternion::identity());
        monster->SetOwner(owner);
        monster->Active();
        return monster;
    };
    Monster* goblin = spawn("Goblin", character, {-6, 0, 0});
    Monster* wolf = spawn("Wolf", opponent, {6, 0, 0});
    // These references turn false once their monster is destroyed, while the raw pointers would
    // dangle. After the fight only the references are used.
    Platform::Ref<Monster> goblinAlive = goblin, wolfAlive = wolf;
    int deaths = 0;
    // The counter is captured by reference, which holds because the fight is stepped inside this
    // function.
    for (Monster* monster : {goblin, wolf}) monster->OnDeath.Add([&](Monster*) { ++deaths; });

    // The cap of 60 * 20 = 1200 frames makes an endless fight fail with zero deaths instead of
    // hanging the run.
    for (int frame = 0; frame < 60 * 20 && goblinAlive && wolfAlive; ++frame) StepFrames(1);
    EXPECT_EQ(deaths, 1);
    // Exactly one reference is still live, so the death was followed by removal and the winner
    // remains.
    EXPECT_NE(goblinAlive.IsLive(), wolfAlive.IsLive());
}

}  // namespace
}  // namespace Orvane::Testing
