/*
 * Renders small scenes through the real backend and checks the colours that come out. Each test
 * builds its objects, steps one frame, reads the image back and samples it. Sample points come
 * from the camera's own projection or from fractions of the image size, so drawing and projection
 * have to agree.
 */
#include <gtest/gtest.h>

#include "RenderGlFixture.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"

namespace Orvane::Platform {
namespace {

class RenderGlTest : public RenderGlFixture {};

TEST_F(RenderGlTest, MeshesSpritesShadowsAndBackgroundLandWhereTheCameraSaysTheyDo) {
    GameObject* cameraObject = Create("Camera");
    cameraObject->transform()->SetPosition({0, 6, -8});
    cameraObject->transform()->SetEulerAngles({35, 0, 0});
    Camera* camera = cameraObject->AddComponent<Camera>();
    camera->backgroundColor = {0, 0, 1, 1};
    GameObject* sun = Create("Sun");
    sun->transform()->SetEulerAngles({60, 160, 0});  // shining toward the camera, so shadows fall in view
    // Full strength makes the shadow as dark as it can be, which the brightness comparison at the
    // end needs.
    sun->AddComponent<Light>()->shadowStrength = 1;

    auto box = MeshBuilder::Box();
    // Colour is set through material(), which gives every renderer its own copy, so painting the
    // box leaves the floor white.
    auto add = [&](const std::shared_ptr<Mesh>& mesh, const Vector3& position, const Vector3& scale,
                   const Color& color) {
        GameObject* object = Create("Body");
        object->transform()->SetPosition(position);
        object->transform()->SetLocalScale(scale);
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->mesh = mesh;
        renderer->material()->color = color;
    };
    // A one-sided floor: seen at all only if the side facing up is the front.
    add(MeshBuilder::Plane(12, 12), {0, 0, 0}, Vector3::one(), Color::white());
    add(box, {-1.5f, 1.5f, 0}, {1, 3, 1}, Color::red());
    // Four opaque green RGBA pixels. At two pixels per unit the sprite is one unit wide.
    Sprite sprite("Green", 2, 2, {0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255});
    sprite.pixelsPerUnit = 2;
    GameObject* icon = Create("Icon");
    icon->transform()->SetPosition({2, 1, -1});
    // The renderer gets a pointer to the local sprite, so the frame must be drawn while that
    // sprite is in scope.
    icon->AddComponent<SpriteRenderer>()->SetSprite(&sprite);

    StepFrames(1);
    int width = 0, height = 0;
    ASSERT_TRUE(backend->ReadScreen(width, height, pixels));
    // At computes its index from the fixture's own width and height, so these must match the image
    // just read.
    ASSERT_EQ(width, WIDTH);
    ASSERT_EQ(height, HEIGHT);

    // The middle of the box's front: it is one unit deep around z = 0, so that face lies at z =
    // -0.5.
    const Pixel red = At(camera->WorldToScreenPoint({-1.5f, 1.5f, -0.5f}));
    // Lighting decides the exact shade, so red only has to dominate: with a green of 30 it must
    // exceed 80.
    EXPECT_GT(red.r, 2 * red.g + 20);
    EXPECT_GT(red.r, 2 * red.b + 20);
    const Pixel green = At(camera->WorldToScreenPoint({2, 1, -1}));
    EXPECT_GT(green.g, 200);
    EXPECT_LT(green.r + green.b, 40);
    const Pixel sky = At({WIDTH / 2.0f, HEIGHT - 2.0f, 0});
    EXPECT_EQ(sky.r + sky.g, 0);
    EXPECT_GT(sky.b, 250);

    // Where the tall box's shadow falls, against open floor at the same distance.
    const Vector3 toward = sun->transform()->forward();
    // Follows the light from a point 2.2 up inside the box down to y = 0. At a pitch of 60 degrees
    // toward.y is about -0.87, so the path is about 2.54 units long and ends on the floor in front
    // of the box.
    const Vector3 shadowed = Vector3(-1.5f, 2.2f, 0) + toward * (2.2f / -toward.y);
    const Pixel dark = At(camera->WorldToScreenPoint(shadowed));
    const Pixel open = At(camera->WorldToScreenPoint(shadowed + Vector3(4.5f, 0, 0)));
    EXPECT_GT(open.r, 150) << "the floor shows, not the background";
    // Compares the sums of the three channels, so the shadow must be darker by 20 per channel on
    // average.
    EXPECT_LT(dark.r + dark.g + dark.b + 60, open.r + open.g + open.b);
    EXPECT_GT(backend->lastFrameStats().drawCalls, 0);
}

TEST_F(RenderGlTest, AMaterialsTextureOffsetAndScaleMoveWhatTheSurfaceShows) {
    GameObject* cameraObject = Create("Camera");
    cameraObject->transform()->SetPosition({0, 10, 0});
    cameraObject->transform()->SetEulerAngles({90, 0, 0});
    Camera* camera = cameraObject->AddComponent<Camera>();
    // A 2 x 1 texture: red on the left, blue on the right, on an unlit floor seen from straight above.
    Sprite halves("Halves", 2, 1, {255, 0, 0, 255, 0, 0, 255, 255});
    GameObject* floor = Create("Floor");
    auto* renderer = floor->AddComponent<MeshRenderer>();
    renderer->mesh = MeshBuilder::Plane(8, 8);
    Material* material = renderer->material();
    material->shading = Material::Shading::Unlit;
    material->SetMainTexture(&halves);
    // The floor spans x = -4..4, so the samples at -2 and 2 read u = 0.25 and 0.75. An offset of
    // 0.5 makes them 0.75 and 1.25, which wraps to 0.25 and swaps the colours. A scale of 0.5
    // makes them 0.125 and 0.375, both in the red half.
    const struct {
        const char* name;
        Vector2 offset, scale;
        bool leftRed, rightRed;  // at x = -2 and x = +2
    } cases[] = {
        {"as it is", {0, 0}, {1, 1}, true, false},
        {"offset by half", {0.5f, 0}, {1, 1}, false, true},
        {"halved", {0, 0}, {0.5f, 1}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same material changes between frames, so a backend that kept the first frame's
        // values would fail the later cases.
        material->mainTextureOffset = c.offset;
        material->mainTextureScale = c.scale;
        StepFrames(1);
        ASSERT_TRUE(ReadBack());
        const Pixel left = At(camera->WorldToScreenPoint({-2, 0, 0}));
        const Pixel right = At(camera->WorldToScreenPoint({2, 0, 0}));
        EXPECT_EQ(left.r > left.b, c.leftRed);
        EXPECT_EQ(right.r > right.b, c.rightRed);
    }
}

TEST_F(RenderGlTest, ACameraDrawsIntoARenderTextureThatAMaterialThenShowsTheRightWayUp) {
    auto reelImage = std::make_shared<RenderTexture>(64, 64);
    GameObject* reel = Create("ReelCamera");
    // The reel is 100 units to the side, which keeps the die itself out of the main camera's view:
    // red can reach the screen only through the texture.
    reel->transform()->SetPosition({100, 0, -5});
    Camera* reelCamera = reel->AddComponent<Camera>();
    reelCamera->backgroundColor = Color::black();
    reelCamera->targetTexture = reelImage;
    GameObject* die = Create("Die");
    // The die covers y = 0.45 to 1.95, wholly above the camera's axis. A picture shown upside down
    // would swap the two samples below.
    die->transform()->SetPosition({100, 1.2f, 0});
    die->transform()->SetLocalScale({6, 1.5f, 1});
    auto* dieRenderer = die->AddComponent<MeshRenderer>();
    dieRenderer->mesh = MeshBuilder::Box();
    dieRenderer->material()->shading = Material::Shading::Unlit;
    dieRenderer->material()->color = Color::red();

    GameObject* screenCamera = Create("Camera");
    screenCamera->transform()->SetPosition({0, 0, -2});
    screenCamera->AddComponent<Camera>()->backgroundColor = Color::blue();
    GameObject* panel = Create("Panel");
    panel->transform()->SetLocalScale({4, 4, 1});
    auto* panelRenderer = panel->AddComponent<MeshRenderer>();
    panelRenderer->mesh = MeshBuilder::Quad();
    panelRenderer->material()->shading = Material::Shading::Unlit;
    panelRenderer->material()->SetMainTexture(reelImage);
    // One frame has to be enough, so the camera with the target texture must draw before the one
    // that shows the result.
    StepFrames(1);

    int width = 0, height = 0;
    ASSERT_TRUE(backend->ReadScreen(width, height, pixels));
    const Pixel upper = At({WIDTH / 2.0f, HEIGHT * 0.8f, 0});
    const Pixel lower = At({WIDTH / 2.0f, HEIGHT * 0.2f, 0});
    EXPECT_GT(upper.r, 200) << "the die sits in the upper half of the reel's picture";
    EXPECT_LT(upper.b, 50);
    // Black, where the main camera's background is blue, also proves that the panel covers this
    // pixel.
    EXPECT_LT(lower.r + lower.g + lower.b, 30) << "below it the reel's black background";
}

TEST_F(RenderGlTest, ScenesOneAfterAnotherDrawOnTheSameBackend) {
    // Each round destroys its scene but keeps the backend, so whatever the backend holds from one
    // scene must not spoil the next.
    for (int round = 0; round < 3; ++round) {
        auto fresh = std::make_unique<Scene>();
        fresh->System<RenderSystem>().SetBackend(backend.get());
        Create("Camera")->AddComponent<Camera>()->backgroundColor = Color::black();
        GameObject* object = Create("Ball");
        object->transform()->SetPosition({0, 0, 5});
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->mesh = MeshBuilder::Sphere();
        renderer->material()->shading = Material::Shading::Unlit;
        fresh->Step(1.0f / 60);
        int width = 0, height = 0;
        ASSERT_TRUE(backend->ReadScreen(width, height, pixels));
        // An unlit surface shows its colour unshaded, so the ball gives exactly 255 where the
        // background alone would give 0.
        EXPECT_EQ(At({WIDTH / 2.0f, HEIGHT / 2.0f, 0}).r, 255) << "round " << round;
    }
}

}  // namespace
}  // namespace Orvane::Platform
