/*
 * Checks how a monster shows its side, a hit and its name: the dress in its owner's colour, the
 * white flash of the body, and the word behind its result label. The look tests spawn registered
 * templates for two sides of different colour, so registration and the side colours have to come
 * before any spawn. Colours are read from the renderers' shared materials, and comparing material
 * pointers shows whether one is shared or restored rather than merely similar.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "combat/CombatFixture.h"
#include "combat/HitFlash.h"
#include "combat/SideDress.h"
#include "content/MonsterBuilder.h"
#include "content/MonsterRoster.h"
#include "dice/ResultLabels.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Resources.h"
#include "services/I18nManager.h"
#include "services/I18nResourcesManager.h"

namespace Orvane::Testing {
namespace {

using Platform::Color;
using Platform::Resources;

// Two clearly different colours, neither of them the flash's white, so a wrong side or a stuck
// flash cannot pass.
constexpr Color BLUE{0.3f, 0.55f, 0.95f, 1}, RED{0.9f, 0.3f, 0.3f, 1};

// The roster's monsters as the content builds them, on the two sides of a fight.
class MonsterLookTest : public CombatFixture {
protected:
    // The order matters: clear the registry, fill it, build the sides, then colour them, so that a
    // later Spawn finds both its template and its owner's colour.
    void SetUp() override {
        CombatFixture::SetUp();
        Resources::Clear();
        // A fatal failure in SetUp makes gtest skip the test body, which would otherwise load null
        // templates.
        ASSERT_GT(Content::MonsterBuilder::RegisterAll(), 0);
        BuildSides();
        character->SetColor(BLUE);
        opponent->SetColor(RED);
    }
    void TearDown() override {
        CombatFixture::TearDown();
        Resources::Clear();
    }

    // Sets the owner but does not call Active, since these tests need the looks and not a fight.
    Monster* Spawn(const std::string& name, Dicer* owner) {
        auto* original = Resources::Load<Monster>(std::string(Content::MonsterBuilder::TEMPLATE_FOLDER) + name);
        Monster* monster = Platform::Instantiate(*original, {0, 0, 0}, Platform::Quaternion::identity());
        monster->SetOwner(owner);
        return monster;
    }
    // Falls back to a default colour when there is no dress or it has no parts, so a missing dress
    // shows as a failed comparison instead of a crash.
    static Color DressOf(const Monster& monster) {
        const SideDress* dress = monster.GetComponent<SideDress>();
        return dress != nullptr && !dress->parts().empty() ? dress->parts()[0]->sharedMaterial()->color : Color{};
    }
};

TEST_F(MonsterLookTest, EveryMonsterWearsItsOwnersColourOnOneMaterialPerSideAndAnEvolutionKeepsIt) {
    const std::vector<Content::MonsterSpec> roster = Content::MonsterRoster::Load().value();
    for (const Content::MonsterSpec& spec : roster) {
        SCOPED_TRACE(spec.name);
        Monster* ours = Spawn(spec.name, character);
        Monster* theirs = Spawn(spec.name, opponent);
        const SideDress* dress = ours->GetComponent<SideDress>();
        ASSERT_NE(dress, nullptr);
        ASSERT_EQ(dress->parts().size(), 1u) << "a cap, or a band under a crown";
        EXPECT_EQ(DressOf(*ours), BLUE);
        EXPECT_EQ(DressOf(*theirs), RED);
    }
    // Two different templates on one side, compared by material pointer: equal colours on separate
    // materials would fail.
    const Monster* first = Spawn("Goblin", character);
    const Monster* second = Spawn("Dragon", character);
    EXPECT_EQ(first->GetComponent<SideDress>()->parts()[0]->sharedMaterial(),
              second->GetComponent<SideDress>()->parts()[0]->sharedMaterial())
        << "all of a side's monsters share one material";

    Monster* evolving = Spawn("Goblin", opponent);
    evolving->Evolve();
    StepFrames(1);
    const Monster* evolved = nullptr;
    // Matches the start of the name, so anything added after it on the spawned copy does not
    // matter.
    for (const Monster* monster : scene->FindObjectsOfType<Monster>())
        if (monster->gameObject()->name().rfind("Hobgoblin", 0) == 0) evolved = monster;
    ASSERT_NE(evolved, nullptr);
    EXPECT_EQ(DressOf(*evolved), RED) << "the evolved monster fights for the same side";
}

TEST_F(MonsterLookTest, AHitFlashesTheBodyForAMomentAndAShieldedMonsterDoesNotFlash) {
    Monster* monster = Spawn("Goblin", opponent);
    // Enough health to outlive the two unshielded hits of 1, which leave it at 8.
    monster->hp = 10;
    HitFlash* flash = monster->GetComponent<HitFlash>();
    ASSERT_NE(flash, nullptr);
    ASSERT_GE(flash->parts().size(), 5u) << "body, head, eyes, limbs";
    // The first frame lets the flash component switch itself off.
    StepFrames(1);
    EXPECT_FALSE(flash->enabled()) << "idle between hits: no work per frame";

    monster->Shield();
    monster->TakeDamage(1);
    EXPECT_FALSE(flash->IsFlashing()) << "a shield takes the hit";
    // Waits out the shield, so that the next hit reaches the body.
    StepSeconds(2.1f);

    monster->TakeDamage(1);
    EXPECT_TRUE(flash->IsFlashing());
    for (const HitFlash::Part& part : flash->parts()) EXPECT_EQ(part.renderer->sharedMaterial()->color, Color::white());
    // Half a flash, a second hit, then 0.8 more: that is 1.3 lengths after the first hit but 0.8
    // after the second, so it still glows only if the second hit restarted the time. Another 0.4
    // makes 1.2 and ends it.
    StepSeconds(HitFlash::FLASH_SECONDS / 2);
    monster->TakeDamage(1);  // a second hit makes the flash last again
    StepSeconds(HitFlash::FLASH_SECONDS * 0.8f);
    EXPECT_TRUE(flash->IsFlashing());
    StepSeconds(HitFlash::FLASH_SECONDS * 0.4f);
    EXPECT_FALSE(flash->IsFlashing());
    EXPECT_FALSE(flash->enabled());
    // Compares pointers, so each part must get back the very material it had and not a copy of its
    // colour.
    for (const HitFlash::Part& part : flash->parts())
        EXPECT_EQ(part.renderer->sharedMaterial(), part.rest.get()) << "back to its own material";
    EXPECT_EQ(DressOf(*monster), RED) << "the dress never flashes away its side";
}

TEST_F(MonsterLookTest, EveryMonsterAndBuffHasAnEnglishWordForTheResultLabel) {
    Platform::GameObject* i18n = Create("I18n");
    // The manager needs its resources manager assigned before the static Lookup below can find any
    // words.
    i18n->AddComponent<GameShell::I18nManager>()->i18NResourcesManager =
        i18n->AddComponent<GameShell::I18nResourcesManager>();
    const std::vector<Content::MonsterSpec> roster = Content::MonsterRoster::Load().value();
    for (const Content::MonsterSpec& spec : roster) {
        // A throwaway sprite with one transparent pixel: the label key is built from the icon, and
        // here only its name differs.
        const Platform::Sprite icon(spec.name, 1, 1, {0, 0, 0, 0});
        const std::string key = ResultLabels::KeyOf(ResultLabels::MONSTER_PREFIX, icon);
        // Lookup hands back the key itself when it has no word for it, so a different result means
        // a translation exists.
        EXPECT_NE(GameShell::I18nManager::Lookup(key), key) << spec.name;
    }
    std::ifstream file(std::string(ORVANE_RESOURCES_DIR) + "/Buffs/Buffs.json");
    // With exceptions turned off, a missing or malformed file yields a discarded value. It
    // contains no buffs entry, so the assertion below fails cleanly and guards the const access in
    // the loop, which requires the key to exist.
    const nlohmann::json buffs = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(buffs.contains("buffs"));
    for (const nlohmann::json& buff : buffs["buffs"]) {
        const Platform::Sprite icon(buff["name"].get<std::string>(), 1, 1, {0, 0, 0, 0});
        const std::string key = ResultLabels::KeyOf(ResultLabels::BUFF_PREFIX, icon);
        EXPECT_NE(GameShell::I18nManager::Lookup(key), key) << icon.name();
    }
}

}  // namespace
}  // namespace Orvane::Testing
