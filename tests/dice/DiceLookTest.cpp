/*
 * Draws one die of each face count from above and tests the colours of three points on the cube.
 * Only the face that GetResult picks gets a red sprite, so red in the middle of the top face also
 * shows that the result is the face seen on top. The points are found by projecting world
 * positions through the same camera that drew the picture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "content/DiceBuilder.h"
#include "dice/TestDice.h"
#include "platform/RenderGlFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/resources/Sprite.h"
#include "platform/scene/Scene.h"

namespace Orvane::Testing {
namespace {

using namespace Platform;

// Draws the six dice from above with OpenGL and reads the picture back.
class DiceLookTest : public RenderGlFixture {
protected:
    DiceLookTest() : RenderGlFixture(480, 240) {}
};

TEST_F(DiceLookTest, TheTopFaceShowsItsSpriteOnALightPlateFramedByDarkEdges) {
    GameObject* cameraObject = Create("Camera");
    cameraObject->transform()->SetPosition({0, 6, 0});
    // A turn of 90 degrees about x points the camera straight down, so the top faces are seen
    // square on.
    cameraObject->transform()->SetEulerAngles({90, 0, 0});
    Camera* camera = cameraObject->AddComponent<Camera>();
    camera->fieldOfView = 20;
    camera->backgroundColor = {0, 0, 1, 1};
    Create("Sun")->AddComponent<Light>()->transform()->SetEulerAngles({70, 20, 0});

    std::vector<uint8_t> red(128 * 128 * 4);
    // Red and alpha are set in each pixel while green and blue stay 0, which gives an opaque pure
    // red.
    for (size_t i = 0; i < red.size(); i += 4) red[i] = red[i + 3] = 255;
    Sprite sprite("Red", 128, 128, red);
    std::vector<std::unique_ptr<GameObject>> templates;
    std::vector<TestDice*> dice;
    for (size_t k = 0; k < Content::DiceBuilder::FACE_COUNTS.size(); ++k) {
        const int faces = Content::DiceBuilder::FACE_COUNTS[k];
        templates.push_back(Content::DiceBuilder::Build<TestDice>(faces));
        // The dice form two rows of three. Die 2 lands at x = 0.6, z = 0.4 and die 4 at x = -0.2,
        // z = -0.4.
        auto* die = Platform::Instantiate(*templates.back()->GetComponent<TestDice>(),
                                          Vector3{-1.0f + 0.8f * static_cast<float>(k % 3), 0, k < 3 ? 0.4f : -0.4f},
                                          Quaternion::identity());
        die->gameObject()->SetActive(true);
        die->UpdateFaces(std::vector<Sprite*>(static_cast<size_t>(faces), nullptr));
        // Only the value read on top shows the sprite.
        die->GetResult()->SetSprite(&sprite);
        dice.push_back(die);
    }
    // The held body shrinks to 0.7 of its size on the first frame, and the positions computed
    // below count on that.
    StepFrames(1);
    ASSERT_TRUE(ReadBack());

    // The cube: sprite at the top face's centre, light plate towards the corner, dark edge at the corner.
    const Vector3 cube = dice[2]->transform()->position();
    // A cube's edge is its body diagonal divided by the square root of 3. DICE_SIZE is that
    // diagonal, 0.7 the scale of a held die, and half the edge is the height of the top face above
    // the centre.
    const float half = 0.5f * 0.7f * Content::DiceBuilder::DICE_SIZE / std::sqrt(3.0f);
    const Pixel centre = At(camera->WorldToScreenPoint(cube + Vector3(0, half, 0)));
    // Channels run from 0 to 255. Red must exceed 60 % of full, while green and blue together stay
    // near 30 % of one channel; the plate and edge limits are about 60 % and 30 % of all three
    // summed.
    EXPECT_GT(centre.r, 153);
    EXPECT_LT(centre.g + centre.b, 77);
    const Pixel plate = At(camera->WorldToScreenPoint(cube + Vector3(0.8f * half, half, 0.8f * half)));
    EXPECT_GT(plate.r + plate.g + plate.b, 459);
    const Pixel edge = At(camera->WorldToScreenPoint(cube + Vector3(0.93f * half, half, 0.93f * half)));
    EXPECT_LT(edge.r + edge.g + edge.b, 230);
}

}  // namespace
}  // namespace Orvane::Testing
