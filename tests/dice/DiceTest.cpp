/*
 * Checks a single die from its throw to its end: how the result is chosen, how it settles,
 * despawns or falls away, whom it hurts, and how its faces and materials change. Two helpers
 * supply the dice. DieWithFaces makes a bare object with faces at given heights for tests that
 * need no physics, and RealDie copies a built template with body, collider and gravity. Timed
 * behaviour is read by stepping the scene, and TestDice counts the results. The last tests cover
 * gravity, transform snapshots and the registered templates on their own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/DiceBuilder.h"
#include "dice/CustomGravity.h"
#include "dice/DiceDataAsset.h"
#include "dice/Dicer.h"
#include "dice/EvolveDice.h"
#include "dice/MultiFaces.h"
#include "dice/NQTransformExtensions.h"
#include "dice/TestDice.h"
#include "dice/TransformData.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "support/SceneFixture.h"

namespace Orvane::Testing {
namespace {

using Platform::GameObject;
using Platform::Sprite;
using Platform::Vector3;

// Dice faces point at the sprite they are given, so a test keeps it in a local variable and
// compares addresses; the pixel itself doesn't matter.
Sprite MakeSprite(const char* name) { return Sprite(name, 1, 1, {255, 255, 255, 255}); }

class DiceTest : public SceneFixture {
protected:
    // A die on a plain object whose faces sit at the given heights; entries flagged `multi` are MultiFaces with one
    // linked icon at the second height.
    struct FaceSpec {
        float height;
        bool multi = false;
        float iconHeight = 0;
    };
    // The faces are made first and handed over in the order of the specs, so index i of `specs` is
    // index i of Faces(). The object has no rigidbody or collider of its own.
    TestDice* DieWithFaces(const std::vector<FaceSpec>& specs) {
        GameObject* root = Create("Die");
        std::vector<Platform::Ref<Face>> faces;
        for (const FaceSpec& spec : specs) {
            GameObject* marker = Create("Face", root->transform());
            marker->transform()->SetPosition({0, spec.height, 0});
            if (!spec.multi) {
                faces.emplace_back(marker->AddComponent<Face>());
                continue;
            }
            // The icon is a sibling of the marker, not its child, so its height is independent of
            // the marker's.
            GameObject* icon = Create("Icon", root->transform());
            icon->transform()->SetPosition({0, spec.iconHeight, 0});
            auto* face = marker->AddComponent<MultiFaces>();
            face->SetLinkedIcons({icon->AddComponent<Platform::SpriteRenderer>()});
            faces.emplace_back(face);
        }
        auto* dice = root->AddComponent<TestDice>();
        dice->SetFaces(std::move(faces));
        return dice;
    }

    TestDice* RealDie(int faces, const Vector3& position) {
        // The template is built on the first call and reused, so `faces` counts only while there
        // is no template. A test that wants another type resets `diceTemplate` first.
        if (!diceTemplate) diceTemplate = Content::DiceBuilder::Build<TestDice>(faces);
        auto* die =
            Platform::Instantiate(*diceTemplate->GetComponent<TestDice>(), position, Platform::Quaternion::identity());
        die->gameObject()->SetActive(true);
        return die;
    }

    // The upper side lies at y = 0, so a die's height can be read as its height above the floor.
    void Floor() {
        GameObject* floor = Create("Floor");
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<Platform::BoxCollider>()->SetSize({50, 1, 50});
    }

    std::unique_ptr<GameObject> diceTemplate;
};

TEST_F(DiceTest, ResultIsTheHighestFaceWithTiesToTheEarlierAndMultiFacesAtTheirHighestIcon) {
    struct Case {
        const char* name;
        std::vector<FaceSpec> faces;
        int expected;
    };
    // A multi face counts at the higher of its own marker and its icon: a marker at 0 with an icon
    // at 5 beats a plain face at 3, and a marker at 4 with an icon at -2 still counts as 4.
    const std::vector<Case> cases = {
        {"highest wins", {{1}, {3}, {2}}, 1},
        {"tie keeps the earlier", {{1}, {2}, {2}}, 1},
        {"all equal keep the first", {{0}, {0}, {0}}, 0},
        {"multi face counts its highest icon", {{3}, {0, true, 5}}, 1},
        {"multi face below a plain one", {{3}, {0, true, 2}}, 0},
        {"multi face own marker above its icons", {{1}, {4, true, -2}}, 1},
    };
    for (const Case& c : cases) {
        TestDice* die = DieWithFaces(c.faces);
        EXPECT_EQ(die->GetResult(), die->Faces()[static_cast<size_t>(c.expected)].Get()) << c.name;
    }
    // A die without faces has no result, so callers have to expect null.
    EXPECT_EQ(DieWithFaces({})->GetResult(), nullptr);
}

TEST_F(DiceTest, ThrowActivatesSpinsAndGrowsAndIgnoresCollisionsForHalfASecond) {
    TestDice* die = RealDie(6, {0, 3, 0});
    // The die gets one frame to start before its scale is read and it is thrown.
    StepFrames(1);
    int notifications = 0;
    die->OnThrow.Add([&] { ++notifications; });
    auto* body = die->GetComponent<Platform::Rigidbody>();
    auto* collider = die->transform()->GetChild(0)->GetComponent<Platform::MeshCollider>();
    const Vector3 scale = die->transform()->localScale();
    ASSERT_TRUE(body->isKinematic());
    // The untargeted throw is the opponent's, with the opponent's dice.
    body->SetMass(Content::DiceBuilder::OPPONENT_DICE_MASS);

    die->Throw({0, 0, 1});

    // One Throw raises OnThrow twice, and both calls come before the next frame. The die is also
    // dynamic, with its collider off, as soon as Throw returns.
    EXPECT_EQ(notifications, 2);
    EXPECT_TRUE(die->IsActive());
    EXPECT_FALSE(body->isKinematic());
    EXPECT_FALSE(collider->enabled());
    // The collider is still off at 0.45 s and back on by 0.55 s, which brackets the half second.
    // The velocity shows that the die is moving the way it was thrown.
    StepSeconds(0.45f);
    EXPECT_FALSE(collider->enabled());
    EXPECT_GT(body->velocity().z, 0);
    StepSeconds(0.1f);
    EXPECT_TRUE(collider->enabled());
    // The growth is gradual, so the scale is read only about 1.5 s after the throw.
    StepSeconds(1.0f);
    EXPECT_NEAR(die->transform()->localScale().x, scale.x * Dice::SCALE_MULTIPLIER_THROW_AB, 1e-3f);
}

TEST_F(DiceTest, StartShrinksTheHeldBodyAndAppliesItsData) {
    Sprite a = MakeSprite("a"), b = MakeSprite("b");
    DiceDataAsset data;
    data.SetArraySprites({&a, &b});
    TestDice* die = RealDie(2, {0, 1, 0});
    const Vector3 bodyScale = die->transform()->GetChild(0)->localScale();
    // The data is set before the first frame, because that is when the die starts and copies the
    // sprites to its faces.
    die->SetDiceData(&data);
    StepFrames(1);
    EXPECT_NEAR(die->transform()->GetChild(0)->localScale().x, bodyScale.x * 0.7f, 1e-5f);
    EXPECT_EQ(die->Faces()[0]->GetSprite(), &a);
    EXPECT_EQ(die->Faces()[1]->GetSprite(), &b);
    EXPECT_EQ(die->Damage(), Dice::DAMAGE);
}

TEST_F(DiceTest, KnockedAboveTheThresholdWhileSettlingItWaitsAgainFromZero) {
    Floor();
    TestDice* die = RealDie(6, {0, 0.3f, 0});
    StepFrames(1);
    die->Activate(true);
    auto* body = die->GetComponent<Platform::Rigidbody>();
    // After 0.3 s the die lies on the floor and has begun its wait, but STATIC_TIME has not passed
    // yet, so it has no result.
    StepSeconds(0.3f);
    ASSERT_TRUE(die->IsSummoning());
    ASSERT_EQ(die->summons, 0);

    // A speed of 9 is above the settling threshold, so the die has to leave its wait.
    body->SetVelocity({9, 0, 0});
    float settleStart = -1;
    float resolvedAt = -1;
    bool wasSummoning = true;
    for (int frame = 0; frame < 300 && die->summons == 0; ++frame) {
        StepFrames(1);
        // The moment is noted each time the wait begins again, so after several bounces the last
        // one counts. The result must come a full STATIC_TIME after it; time from before the kick
        // would make it come too early.
        if (die->IsSummoning() && !wasSummoning) settleStart = Platform::Time::time();
        wasSummoning = die->IsSummoning();
        if (die->summons > 0) resolvedAt = Platform::Time::time();
    }
    ASSERT_GT(settleStart, 0) << "the kick never interrupted the wait";
    ASSERT_GT(resolvedAt, 0);
    EXPECT_NEAR(resolvedAt - settleStart, Dice::STATIC_TIME, 2 * FRAME);
    // Two further seconds at rest must not give a second result.
    StepSeconds(2);
    EXPECT_EQ(die->summons, 1);
}

TEST_F(DiceTest, AThrowStraightUpResolvesOnTheFloorNotAtTheTopOfItsFlight) {
    Floor();
    TestDice* die = RealDie(6, {0, 1, 0});
    StepFrames(1);
    float height = -1;
    // The height is taken at the moment of the result. A die thrown straight up is almost still at
    // the top of its flight, and low speed alone would let it resolve there.
    die->onSummon = [&](TestDice& self, Face*) { height = self.transform()->position().y; };
    die->ThrowPreview({0, 500, 0});
    StepSeconds(4);
    ASSERT_EQ(die->summons, 1);
    EXPECT_LT(height, Content::DiceBuilder::DICE_SIZE * 2);
}

TEST_F(DiceTest, NeverActivatedNeverResolvesAndAResolvedDieDespawns) {
    Floor();
    // Both dice lie still on the same floor, and only the second is activated. Rest by itself must
    // not produce a result.
    TestDice* idle = RealDie(6, {0, 0.3f, 0});
    TestDice* thrown = RealDie(6, {3, 0.3f, 0});
    thrown->despawnOnSummon = true;
    StepFrames(1);
    thrown->Activate(true);
    // The die destroys itself after its result, so its life is followed through a reference and
    // `thrown` is not touched after that.
    Platform::Ref<GameObject> thrownObject = thrown->gameObject();
    // At 0.6 s the result is out but the die is still there; by 1.2 s it has gone.
    StepSeconds(0.6f);
    EXPECT_EQ(thrown->summons, 1);
    EXPECT_TRUE(thrownObject.IsLive());
    StepSeconds(0.6f);
    EXPECT_FALSE(thrownObject.IsLive());
    EXPECT_EQ(idle->summons, 0);
}

TEST_F(DiceTest, AThrownDieThatFallsOutOfTheArenaVanishesWithoutAResult) {
    // No floor: the die falls for ever, never slow enough to settle.
    TestDice* die = RealDie(6, {0, 1, 0});
    die->despawnOnSummon = true;
    // Counted outside the die, which is gone by the end.
    int summons = 0;
    die->onSummon = [&summons](TestDice&, Face*) { ++summons; };
    StepFrames(1);
    die->ThrowPreview({300, 500, 300});
    Platform::Ref<GameObject> object = die->gameObject();
    float lowestLive = 1;
    for (int frame = 0; frame < 60 * 10 && object.IsLive(); ++frame) {
        // The height can be read only while the object is live. The last value kept is therefore
        // from just before it vanished and must lie below the limit.
        lowestLive = object->transform()->position().y;
        // Above the limit the die must keep its size, so any shrinking begins only after it has
        // passed the limit.
        if (lowestLive > Dice::FALL_LIMIT) {
            EXPECT_TRUE(object->transform()->localScale().x > 0.1f) << "still whole";
        }
        StepFrames(1);
    }
    EXPECT_FALSE(object.IsLive()) << "gone, not falling for ever";
    EXPECT_LT(lowestLive, Dice::FALL_LIMIT);
    EXPECT_EQ(summons, 0);
}

// A bare dicer that can own dice and lose hp.
class Target : public Dicer {};

// The collisions are made by hand and passed straight to the die, so the impulse is exact and no
// physics step is involved.
TEST_F(DiceTest, CollisionsHurtOnlyEnemiesAndOnlyWhenHard) {
    GameObject* ownerObject = Create("Owner");
    auto* owner = ownerObject->AddComponent<Target>();
    auto* enemy = Create("Enemy")->AddComponent<Target>();
    TestDice* die = DieWithFaces({{0}});
    die->SetOwner(owner);
    struct Case {
        const char* name;
        Dicer* other;
        float impulse;
        float enemyHp;
        float ownerHp;
    };
    // The hp carries over from row to row, so the enemy goes from 3 to 2 to 1. The limit lies
    // between impulses of 1 and 1.5, and a hit costs 1 hp however hard it is. The owner keeps its
    // 3.
    const Case cases[] = {
        {"gentle touch", enemy, 1.0f, 3, 3},
        {"hard hit on the enemy", enemy, 1.5f, 2, 3},
        {"hard hit on its own dicer", owner, 5.0f, 2, 3},
        {"another hard hit", enemy, 20.0f, 1, 3},
    };
    for (const Case& c : cases) {
        Platform::Collision collision;
        collision.gameObject = c.other->gameObject();
        collision.impulse = {0, c.impulse, 0};
        die->OnCollisionEnter(collision);
        EXPECT_EQ(enemy->hp, c.enemyHp) << c.name;
        EXPECT_EQ(owner->hp, c.ownerHp) << c.name;
    }
}

TEST_F(DiceTest, EvolveChangesMaterialAndFacesOnceEvolvedOnly) {
    Sprite plain = MakeSprite("plain"), gold = MakeSprite("gold");
    TestDice* die = RealDie(6, {0, 1, 0});
    // TestDice looks up evolved sprites in this map, so each plain face has a gold one to change
    // to.
    die->evolved[&plain] = &gold;
    die->UpdateFaces(std::vector<Sprite*>(6, &plain));
    auto* evolve = die->GetComponent<EvolveDice>();

    die->EvolveFaces();
    EXPECT_EQ(die->Faces()[0]->GetSprite(), &plain) << "not evolved yet: nothing changes";

    die->Evolve();
    EXPECT_TRUE(evolve->IsEvolved);
    for (const auto& face : die->Faces()) EXPECT_EQ(face->GetSprite(), &gold);
    auto* plates = die->transform()->Find("Body/Meshes")->GetComponent<Platform::MeshRenderer>();
    auto* edges = die->RendererDiceEdges();
    EXPECT_EQ(plates->sharedMaterial()->name(), "DiceEvolved");
    // Only the plates take the evolved material; the edges keep their own.
    EXPECT_NE(edges->sharedMaterial()->name(), "DiceEvolved");

    // The second die comes from the same template and starts unevolved, although the first one has
    // evolved. It takes the evolved state from its owner: a plain owner leaves it as it is, and an
    // evolved one evolves it.
    TestDice* second = RealDie(6, {2, 1, 0});
    second->SetOwner(Create("Evolved")->AddComponent<Target>());
    EXPECT_FALSE(second->GetComponent<EvolveDice>()->IsEvolved);
    auto* evolvedOwner = Create("EvolvedOwner")->AddComponent<Target>();
    evolvedOwner->SetIsEvolved(true);
    second->SetOwner(evolvedOwner);
    EXPECT_TRUE(second->GetComponent<EvolveDice>()->IsEvolved);
}

TEST_F(DiceTest, FacesCopyAndUpdateWithinTheirCount) {
    Sprite a = MakeSprite("a"), b = MakeSprite("b"), c = MakeSprite("c");
    TestDice* six = RealDie(6, {0, 1, 0});
    six->UpdateFaces({&a, &b, &c, &a, &b, &c});
    // Dropping the six-sided template makes the next RealDie call build a two-sided one. The die
    // already made is a copy and is not affected.
    diceTemplate.reset();
    TestDice* two = RealDie(2, {2, 1, 0});
    // Two faces can take only the first two of the six sprites, and the other four are ignored.
    two->CopyDice(*six);
    EXPECT_EQ(two->Faces()[0]->GetSprite(), &a);
    EXPECT_EQ(two->Faces()[1]->GetSprite(), &b);

    // Clearing the log makes sure that the record found below comes from this update.
    log.Clear();
    six->UpdateFaces({&c});
    EXPECT_EQ(six->Faces()[0]->GetSprite(), &c);
    EXPECT_EQ(six->Faces()[1]->GetSprite(), &b) << "faces past the sprites keep theirs";
    EXPECT_FALSE(log.Records().empty()) << "too few sprites is reported";
}

TEST_F(DiceTest, CustomGravityPullsOnlyDynamicBodies) {
    GameObject* object = Create("Falling");
    auto* body = object->AddComponent<Platform::Rigidbody>();
    // With the physics engine's own gravity off, the speed measured below comes from CustomGravity
    // alone.
    body->SetUseGravity(false);
    auto* gravity = object->AddComponent<CustomGravity>();
    EXPECT_EQ(gravity->Gravity(), CustomGravity::DEFAULT_GRAVITY);
    object->AddComponent<Platform::BoxCollider>();
    // Falling from rest for 1 s gives a speed equal to the gravity, and the tolerance covers a few
    // steps of 0.02 s.
    StepSeconds(1.0f, 0.02f);
    EXPECT_NEAR(body->velocity().y, -CustomGravity::DEFAULT_GRAVITY, 0.15f);
    body->SetIsKinematic(true);
    const Vector3 position = object->transform()->position();
    StepSeconds(0.5f, 0.02f);
    // A kinematic body must not be pulled at all, so the position is compared exactly.
    EXPECT_EQ(object->transform()->position(), position);
}

TEST_F(DiceTest, TransformSnapshotsAndResetsRoundTrip) {
    GameObject* parent = Create("Parent");
    // The parent is moved and turned so that local and world values differ; with a parent at the
    // origin the two resets could not be told apart.
    parent->transform()->SetPosition({1, 2, 3});
    parent->transform()->SetEulerAngles({0, 90, 0});
    GameObject* child = Create("Child", parent->transform());
    child->transform()->SetLocalPosition({4, 5, 6});
    child->transform()->SetLocalEulerAngles({10, 20, 30});
    child->transform()->SetLocalScale({2, 2, 2});

    const TransformData snapshot(*child->transform());
    EXPECT_EQ(TransformData().LocalScale, Vector3::one());
    NQTransformExtensions::ResetLocalTransform(*child->transform());
    EXPECT_EQ(child->transform()->localPosition(), Vector3::zero());
    EXPECT_EQ(child->transform()->localScale(), Vector3::one());
    // The snapshot was taken before the reset, so applying it brings back the local position,
    // rotation and scale under the same parent.
    snapshot.ApplyTo(*child->transform());
    EXPECT_EQ(child->transform()->localPosition(), Vector3(4, 5, 6));
    EXPECT_NEAR(child->transform()->localEulerAngles().y, 20, 1e-3f);
    EXPECT_EQ(child->transform()->localScale(), Vector3(2, 2, 2));

    // This reset cancels the parent too: the child ends at the world origin without rotation
    // although its parent is at (1, 2, 3) and turned by 90 degrees.
    NQTransformExtensions::ResetWorldTransform(*child->transform());
    EXPECT_NEAR(child->transform()->position().magnitude(), 0, 1e-5f);
    EXPECT_NEAR(child->transform()->rotation().eulerAngles().magnitude(), 0, 1e-3f);
}

TEST_F(DiceTest, TemplatesOfEveryTypeAreRegisteredWithTheirLayout) {
    // The registry is shared by the whole process, so it is emptied before and after; templates
    // from elsewhere can't satisfy the lookups, and these don't leak into later tests.
    Platform::Resources::Clear();
    Content::DiceBuilder::RegisterAll<TestDice>("Test");
    for (int faces : Content::DiceBuilder::FACE_COUNTS) {
        // The suffix given to RegisterAll ends the path, so the six-sided die is found at
        // Dice/D6Test.
        const std::string path = "Dice/D" + std::to_string(faces) + "Test";
        auto* dice = Platform::Resources::Load<TestDice>(path);
        ASSERT_NE(dice, nullptr) << path;
        EXPECT_EQ(dice->Faces().size(), static_cast<size_t>(faces)) << path;
        const GameObject* body = dice->transform()->GetChild(0)->gameObject();
        EXPECT_TRUE(body->CompareTag("Dice"));
        EXPECT_NE(body->GetComponent<Platform::MeshCollider>(), nullptr);
        EXPECT_NE(dice->RendererDiceEdges(), nullptr);
        EXPECT_TRUE(dice->GetComponent<Platform::Rigidbody>()->isKinematic()) << "held dice wait for their throw";
        EXPECT_NE(dice->GetComponent<EvolveDice>(), nullptr);
        EXPECT_NE(dice->GetComponent<CustomGravity>(), nullptr);
    }
    // Seven is not one of the supported face counts, and the builder answers that with null.
    EXPECT_EQ(Content::DiceBuilder::BuildBody(7), nullptr);
    Platform::Resources::Clear();
}

}  // namespace
}  // namespace Orvane::Testing
