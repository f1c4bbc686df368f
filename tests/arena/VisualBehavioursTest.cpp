/*
 * Exercises small visual behaviours one by one: gradient, bounce, blink, tint, timed copies,
 * texture tiling and variant removal. Each test builds an object with the behaviour, steps the
 * scene to a telling moment and reads the result from the transform, image or material. Expected
 * values follow from the inputs given in the test. Where an object may be removed, a Ref is
 * watched, as it turns false on removal.
 */
#include <gtest/gtest.h>

#include <memory>

#include "arena/BounceScale.h"
#include "arena/ColorBlink.h"
#include "arena/ColorChanger.h"
#include "arena/DestroyIfNotAB.h"
#include "arena/TemporaryInstantiate.h"
#include "arena/TextureTiler.h"
#include "platform/math/Gradient.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "support/SceneFixture.h"

namespace Orvane::Testing {
namespace {

using Platform::Color;
using Platform::Vector3;

class VisualBehavioursTest : public SceneFixture {};

TEST_F(VisualBehavioursTest, AGradientBlendsBetweenItsKeysAndHoldsPastTheEnds) {
    Platform::Gradient gradient;
    gradient.keys = {{0.2f, {1, 0, 0, 1}}, {0.6f, {0, 0, 1, 0}}};
    // The keys sit at 0.2 and 0.6, so 0.4 is (0.4 - 0.2) / (0.6 - 0.2) = half the way: half red,
    // half blue, alpha 0.5. Times 0 and 1 lie outside the keys and take the nearest key's colour.
    const struct {
        float at;
        Color expected;
    } cases[] = {{0, {1, 0, 0, 1}}, {0.2f, {1, 0, 0, 1}}, {0.4f, {0.5f, 0, 0.5f, 0.5f}}, {1, {0, 0, 1, 0}}};
    for (const auto& c : cases) {
        const Color color = gradient.Evaluate(c.at);
        EXPECT_NEAR(color.r, c.expected.r, 1e-5f) << c.at;
        EXPECT_NEAR(color.b, c.expected.b, 1e-5f) << c.at;
        EXPECT_NEAR(color.a, c.expected.a, 1e-5f) << c.at;
    }
}

TEST_F(VisualBehavioursTest, ABounceDisabledMidwayReturnsToItsScale) {
    Platform::GameObject* object = Create("Icon");
    object->transform()->SetLocalScale({2, 3, 4});
    object->AddComponent<BounceScale>();
    StepSeconds(0.3f);
    EXPECT_NE(object->transform()->localScale(), Vector3(2, 3, 4)) << "bouncing";
    EXPECT_GT(object->transform()->localScale().x, 1.89f);
    object->SetActive(false);
    // Checked without stepping a frame: the scale has to be restored by the deactivation itself,
    // not by a later update.
    EXPECT_EQ(object->transform()->localScale(), Vector3(2, 3, 4));
    StepSeconds(0.3f);
    EXPECT_EQ(object->transform()->localScale(), Vector3(2, 3, 4));
}

TEST_F(VisualBehavioursTest, ColorBlinkRunsTheImageAlongItsGradient) {
    Platform::GameObject* object = Create("Icon");
    // Inactive until the image and the gradient are set, so the blink does not start without them.
    object->SetActive(false);
    auto* image = object->AddComponent<Platform::Image>();
    auto* blink = object->AddComponent<ColorBlink>();
    blink->_img = image;
    blink->_g.keys = {{0, {1, 1, 1, 1}}, {1, {1, 0, 0, 1}}};
    object->SetActive(true);
    float lowestGreen = 1;
    for (int frame = 0; frame < 120; ++frame) {
        StepFrames(1);
        lowestGreen = std::min(lowestGreen, image->color.g);
        EXPECT_FLOAT_EQ(image->color.r, 1) << "only along the gradient";
    }
    // Green falls from 1 to 0 along the gradient, so a value under 0.2 shows that the image got
    // past four fifths of it.
    EXPECT_LT(lowestGreen, 0.2f);
}

// One renderer tinted by ColorChanger, its colour read through the run.
class ColorChangerTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Platform::GameObject* object = Create("Prop");
        renderer = object->AddComponent<Platform::MeshRenderer>();
        // Starting with no red makes the red channel equal to the tint's share, and the alpha of
        // 0.5 differs from the tint's 1, so a change to it would show.
        renderer->material()->color = {0, 0, 1, 0.5f};
        changer = object->AddComponent<ColorChanger>();
    }
    // Asks the renderer for its material on each call, so a material replaced during the run is
    // still the one read.
    Color Now() const { return renderer->sharedMaterial()->color; }

    Platform::MeshRenderer* renderer = nullptr;
    ColorChanger* changer = nullptr;
};

TEST_F(ColorChangerTest, TintsHoldsAndFadesBackNeverTouchingTheAlpha) {
    // The tint comes in over 0.5 s and holds for 2 s, until 2.5 s; the return ends at 3.5 s. The
    // samples at 0.55 and 2.45 sit just inside the two ends of the hold.
    changer->ChangeColorRec({1, 0, 0, 1}, 0.5f, 2);
    // The tween's default ease, out-quad, is three quarters of the way at half time: half a second in, then half
    // of the second-long return.
    const struct {
        float at;
        float red;  // the tint's share
    } track[] = {{0.25f, 0.75f}, {0.55f, 1}, {2.45f, 1}, {3.0f, 0.25f}, {3.6f, 0}};
    float elapsed = 0;
    for (const auto& point : track) {
        SCOPED_TRACE(point.at);
        StepSeconds(point.at - elapsed);
        elapsed = point.at;
        EXPECT_NEAR(Now().r, point.red, 0.08f);
        EXPECT_FLOAT_EQ(Now().a, 0.5f);
    }
}

TEST_F(ColorChangerTest, WithoutADurationTheTintStays) {
    changer->ChangeColorRec({1, 0, 0, 1}, 0, 0);
    // Read before any frame is stepped: with a zero fade time the tint applies within the call.
    EXPECT_EQ(Now(), (Color{1, 0, 0, 0.5f}));
    StepSeconds(3);
    EXPECT_EQ(Now(), (Color{1, 0, 0, 0.5f}));
}

TEST_F(VisualBehavioursTest, TemporaryCopiesAreRemovedAfterTheirTime) {
    auto* spawner = Create("Spawner")->AddComponent<TemporaryInstantiate>();
    std::unique_ptr<Platform::GameObject> original = Platform::GameObject::CreateTemplate("Spark");
    Platform::Ref<Platform::GameObject> copy = spawner->Instantiate(*original, {1, 2, 3}, {}, 1.5f);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->transform()->position(), Vector3(1, 2, 3));
    // The lifetime of 1.5 s is bracketed: the copy is still there at 1.4 s and gone by 1.6 s.
    StepSeconds(1.4f);
    EXPECT_TRUE(copy);
    StepSeconds(0.2f);
    EXPECT_FALSE(copy);
}

TEST_F(VisualBehavioursTest, AStretchedFloorKeepsItsTextureDensity) {
    Platform::GameObject* floor = Create("Floor");
    floor->transform()->SetLocalScale({20, 0.5f, 30});
    auto* renderer = floor->AddComponent<Platform::MeshRenderer>();
    auto shared = std::make_shared<Platform::Material>("Grass");
    renderer->SetSharedMaterial(shared);
    floor->AddComponent<TextureTiler>()->tileMultiplier = {0.5f, 0.25f};
    StepFrames(1);
    // The tiling is the floor's x and z scale times the multiplier: 20 * 0.5 = 10 and 30 * 0.25 =
    // 7.5. The thickness of 0.5 plays no part.
    EXPECT_EQ(renderer->sharedMaterial()->mainTextureScale, (Platform::Vector2{10, 7.5f}));
    EXPECT_EQ(shared->mainTextureScale, (Platform::Vector2{1, 1})) << "a copy: other floors keep theirs";
}

TEST_F(VisualBehavioursTest, WithoutAnABServiceEveryObjectIsKept) {
    Platform::GameObject* object = Create("VariantProp");
    object->AddComponent<DestroyIfNotAB>()->_nameMandatoryAB = "new_arena";
    Platform::Ref<Platform::GameObject> kept = object;
    // Gives the behaviour frames in which it could remove the object, so that finding it kept
    // means something.
    StepFrames(2);
    EXPECT_TRUE(kept);
}

}  // namespace
}  // namespace Orvane::Testing
