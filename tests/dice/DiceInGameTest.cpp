/*
 * Checks dice inside a running game scene: a die built from data, the result icon that outlives
 * its die, damage while despawning, and the turning display model. The fixture builds a map and a
 * six-sided template, and Spawn makes live copies of it. Effects that take time are checked by
 * stepping the scene and reading the objects afterwards.
 */
#include <gtest/gtest.h>

#include "arena/Rotate.h"

#include <memory>
#include <vector>

#include "content/DiceBuilder.h"
#include "dice/CreateDiceFromData.h"
#include "dice/CustomGravity.h"
#include "dice/DiceDataAsset.h"
#include "dice/Dicer.h"
#include "dice/TestDice.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Sprite.h"
#include "platform/scene/Scene.h"
#include "support/GameSceneFixture.h"

namespace Orvane::Testing {
namespace {

using Platform::GameObject;
using Platform::Vector3;

// Gives the tests a plain dicer to act as owner or enemy, with nothing added to the base class.
class Side : public Dicer {};

class DiceInGameTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        RegisterMaps(1);
        BuildServices(1);
        StepFrames(1);
        diceTemplate = Content::DiceBuilder::Build<TestDice>(6);
    }

    // Switching the object on is not the same as activating the die: a spawned die stays held
    // until something activates or throws it.
    TestDice* Spawn(const Vector3& position) {
        auto* die =
            Platform::Instantiate(*diceTemplate->GetComponent<TestDice>(), position, Platform::Quaternion::identity());
        die->gameObject()->SetActive(true);
        return die;
    }

    std::unique_ptr<GameObject> diceTemplate;
    Platform::Sprite sprite{"icon", 1, 1, {255, 255, 255, 255}};
};

TEST_F(DiceInGameTest, CreateDiceFromDataPaintsActivatesAndHandsTheDieToItsOwner) {
    DiceDataAsset data;
    data.SetArraySprites(std::vector<Platform::Sprite*>(6, &sprite));
    // The component is added to the template, so each copy spawned later carries it along with its
    // data and owner setting.
    diceTemplate->SetActive(false);
    auto* create = diceTemplate->AddComponent<CreateDiceFromData>();
    create->SetDiceData(&data);
    create->SetOwnerIsPlayer(false);
    TestDice* die = Spawn({0, 2, 0});
    EXPECT_FALSE(die->IsActive());
    // The faces and the activation come with the first frame, not with the spawn, which is why the
    // die is still inactive just above.
    StepFrames(1);
    EXPECT_TRUE(die->IsActive());
    EXPECT_FALSE(die->GetComponent<Platform::Rigidbody>()->isKinematic());
    EXPECT_EQ(die->Faces()[3]->GetSprite(), &sprite);
    EXPECT_EQ(die->Owner(), nullptr);
}

TEST_F(DiceInGameTest, TheResultIconLeavesTheDieRisesAndFades) {
    TestDice* die = Spawn({0, 1, 0});
    die->UpdateFaces(std::vector<Platform::Sprite*>(6, &sprite));
    Face* face = die->Faces()[0].Get();
    const float startY = face->transform()->position().y;
    die->ShowIcon(face);
    EXPECT_EQ(face->transform()->parent(), game->map()->transform());
    // The icon now hangs under the map, so destroying the die does not take it along. Left under
    // the die, it would be gone before it had risen.
    Platform::Object::Destroy(die->gameObject());
    StepSeconds(2.1f);
    ASSERT_TRUE(Platform::IsLive(face));
    EXPECT_NEAR(face->transform()->position().y, startY + 3, 1e-3f);
    EXPECT_NEAR(face->GetComponent<Platform::SpriteRenderer>()->color.a, 0, 1e-3f);
}

TEST_F(DiceInGameTest, ADespawningDieStillHurtsUntilItIsGone) {
    auto* owner = Create("Owner")->AddComponent<Side>();
    auto* enemy = Create("Enemy")->AddComponent<Side>();
    TestDice* die = Spawn({0, 1, 0});
    die->SetOwner(owner);
    StepFrames(1);
    // Despawning takes time: the die can still hit after 0.25 s and is gone by 0.55 s.
    die->Despawn();
    StepSeconds(0.25f);
    Platform::Collision hit;
    hit.gameObject = enemy->gameObject();
    hit.impulse = {0, 0, 3};
    die->OnCollisionEnter(hit);
    EXPECT_EQ(enemy->hp, 2);
    // The raw pointer can't be used once the die is destroyed, so a reference that can tell
    // whether its object is still live is taken first.
    Platform::Ref<GameObject> object = die->gameObject();
    StepSeconds(0.3f);
    EXPECT_FALSE(object.IsLive());
}

TEST_F(DiceInGameTest, ADisplayModelStandsStillAndTurnsAboutTheVertical) {
    TestDice* die = Spawn({0, 1, 0});
    die->SetRenderProperties();
    EXPECT_FALSE(die->enabled());
    EXPECT_FALSE(die->GetComponent<CustomGravity>()->enabled());
    ASSERT_NE(die->GetComponent<Rotate>(), nullptr);
    const Platform::Quaternion before = die->transform()->rotation();
    StepSeconds(2.5f);
    EXPECT_GT(Platform::Quaternion::Angle(before, die->transform()->rotation()), 1.0f);
    // The inverse of the old rotation gives the direction in the body that pointed up before. If
    // the new rotation still points it up, the turn was about the world vertical and did not tilt
    // the die.
    const Platform::Vector3 up = die->transform()->rotation() * (Platform::Quaternion::Inverse(before) * Platform::Vector3::up());
    EXPECT_GT(Platform::Vector3::Dot(up, Platform::Vector3::up()), 0.999f) << "the turn is about the world vertical";
}

}  // namespace
}  // namespace Orvane::Testing
