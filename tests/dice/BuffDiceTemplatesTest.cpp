/*
 * Checks the buff dice that the main scene builds for the six dice types, and the effects they
 * spawn. The templates are loaded from the resources by name and compared with the catalog, the
 * monster dice and one another. Other tests change or evolve the character's type and look at what
 * its hands then hold. A template is shared: evolving it changes the one object, and dice handed
 * out later are copied from it.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "combat/BuffDice.h"
#include "combat/MonsterDice.h"
#include "content/BuffCatalog.h"
#include "content/BuffEffects.h"
#include "content/MainScene.h"
#include "dice/Challenger.h"
#include "dice/Character.h"
#include "dice/DiceDataAsset.h"
#include "dice/EvolveDice.h"
#include "dice/Face.h"
#include "dice/Hand.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Scene.h"
#include "progression/BuffDatas.h"
#include "support/GameSceneFixture.h"

namespace Orvane::Testing {
namespace {

using Platform::Resources;

// The main scene as built for play: the buff die of every type and the dice the two sides hold.
class BuffDiceTemplatesTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        ASSERT_TRUE(Content::MainScene::Build());
        StepFrames(1);
        character = NQBehaviour::PLAYER->character.Get();
        ASSERT_NE(character, nullptr);
    }

    // Returns the loaded template itself, not a copy, for a path such as Dice/D8Buff. A count of
    // faces without a die gives a null result, so callers that vary the count assert it first.
    static BuffDice* Template(int faces) {
        return Resources::Load<BuffDice>("Dice/D" + std::to_string(faces) + "Buff");
    }
    // Takes the base type so that buff and monster dice can be compared by the same call.
    static const Platform::Color& EdgeColor(const Dice& dice) {
        return dice.RendererDiceEdges()->sharedMaterial()->color;
    }

    Character* character = nullptr;
};

TEST_F(BuffDiceTemplatesTest, EveryTypeHasABuffDieShowingCatalogBuffsWithItsSixEffects) {
    const BuffDatas* catalog = Platform::Scene::Active()->FindObjectOfType<BuffDatas>();
    ASSERT_NE(catalog, nullptr);
    constexpr Buff BUFFS[] = {Buff::Sword, Buff::Heal, Buff::Shield, Buff::Sprint, Buff::Grow, Buff::Rarity};
    for (int faces : {2, 4, 6, 8, 10, 12}) {
        SCOPED_TRACE(faces);
        BuffDice* dice = Template(faces);
        ASSERT_NE(dice, nullptr);
        ASSERT_EQ(dice->Faces().size(), static_cast<size_t>(faces));
        EXPECT_EQ(dice->Data(), Resources::Load<DiceDataAsset>("DiceData/D" + std::to_string(faces) + "Buff"));
        // Each face has to show a picture the catalog knows, as the buff is looked up by its
        // sprite.
        for (const auto& face : dice->Faces()) EXPECT_NE(catalog->GetData(face->GetSprite()), nullptr);
        const auto* monsterDie = Resources::Load<MonsterDice>("Dice/D" + std::to_string(faces) + "Monster");
        EXPECT_NE(EdgeColor(*dice), EdgeColor(*monsterDie)) << "a buff die does not pass for a monster die";

        // Collects addresses: if two buffs shared one effect, the set would end up with fewer than
        // six entries.
        std::set<const Platform::GameObject*> effects;
        for (Buff buff : BUFFS) {
            const Platform::GameObject* effect = dice->EffectOf(buff);
            ASSERT_NE(effect, nullptr) << Content::BuffCatalog::NameOf(buff);
            // Compares addresses, so the die must refer to the loaded resource itself; an equal
            // copy would fail.
            EXPECT_EQ(effect, Resources::Load<Platform::GameObject>(std::string(Content::BuffEffects::FOLDER) +
                                                                    std::string(Content::BuffCatalog::NameOf(buff))));
            effects.insert(effect);
        }
        EXPECT_EQ(effects.size(), 6u);
    }
}

TEST_F(BuffDiceTemplatesTest, TheSixEffectsLookDifferentAndRemoveThemselves) {
    constexpr Buff BUFFS[] = {Buff::Sword, Buff::Heal, Buff::Shield, Buff::Sprint, Buff::Grow, Buff::Rarity};
    // An entry is the red, green and blue of the start color plus the start size, so two effects
    // may share a color as long as their sizes differ.
    std::set<std::array<float, 4>> colors;
    for (Buff buff : BUFFS) {
        const Platform::GameObject* effect = Template(6)->EffectOf(buff);
        const auto* particles = effect->GetComponent<Platform::ParticleSystem>();
        ASSERT_NE(particles, nullptr);
        // An effect that looped would go on emitting, and one without a burst would show nothing,
        // so both are checked on all six. The removal below is watched on Heal alone.
        EXPECT_FALSE(particles->looping);
        EXPECT_GT(particles->burstCount, 0);
        const Platform::Color& color = particles->startColor;
        colors.insert({color.r, color.g, color.b, particles->startSize});
    }
    EXPECT_EQ(colors.size(), 6u);

    NQBehaviour::GAME->SetState(Game::States::Playing);
    // Held by a reference that notices the destruction, so IsLive() can be asked after the object
    // has gone.
    Platform::Ref<Platform::GameObject> spawned =
        Platform::Instantiate(*Template(6)->EffectOf(Buff::Heal), NQBehaviour::GAME->map()->transform());
    StepSeconds(3);
    EXPECT_FALSE(spawned.IsLive());
}

TEST_F(BuffDiceTemplatesTest, BothSidesHoldBuffDiceInTheirRightHandAndTheTypeChangesThem) {
    EXPECT_NE(dynamic_cast<BuffDice*>(character->RightHand()->DiceHeld()), nullptr);
    EXPECT_NE(dynamic_cast<MonsterDice*>(character->LeftHand()->DiceHeld()), nullptr);
    const Challenger* opponent = Platform::Scene::Active()->FindObjectOfType<Challenger>();
    ASSERT_NE(opponent, nullptr);
    // The opponent is asked for its reserve dice, whereas the player's check reads the dice
    // already in hand. Right is buff and left is monster on both sides.
    EXPECT_NE(dynamic_cast<BuffDice*>(opponent->RightHand()->ReserveDice()), nullptr);
    EXPECT_NE(dynamic_cast<MonsterDice*>(opponent->LeftHand()->ReserveDice()), nullptr);

    character->ChangeDice12();
    // Fetched after the change, because the new type puts another die in the hand and a pointer
    // from before would be the old one.
    Dice* held = character->RightHand()->DiceHeld();
    ASSERT_NE(dynamic_cast<BuffDice*>(held), nullptr);
    EXPECT_EQ(held->Faces().size(), 12u);
    EXPECT_EQ(character->FacesNumber(), 12);
}

TEST_F(BuffDiceTemplatesTest, EvolvingATypeEvolvesItsBuffTemplateAndKeepsItsFaces) {
    BuffDice* dice = Template(6);
    // The sprites are noted before evolving, as the template is changed in place and its earlier
    // faces could not be read afterwards.
    std::vector<Platform::Sprite*> before;
    for (const auto& face : dice->Faces()) before.push_back(face->GetSprite());
    character->EvolveDice6();
    EXPECT_TRUE(dice->GetComponent<EvolveDice>()->IsEvolved);
    for (size_t k = 0; k < before.size(); ++k) EXPECT_EQ(dice->Faces()[k]->GetSprite(), before[k]) << k;
    // Evolving D6 must leave the other types alone; D8 stands for them here.
    EXPECT_FALSE(Template(8)->GetComponent<EvolveDice>()->IsEvolved);

    // Choosing the type again fills the hand with a new copy, which takes the evolved state from
    // the template.
    character->ChangeDice6();
    EXPECT_TRUE(character->RightHand()->DiceHeld()->GetComponent<EvolveDice>()->IsEvolved) << "copies come evolved";
}

}  // namespace
}  // namespace Orvane::Testing
