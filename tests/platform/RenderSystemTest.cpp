/*
 * Runs small scenes through the render system and looks at what reaches the drawing side.
 * Components sign in with the system, a step of the scene gathers them into a RenderFrame, and the
 * capturing backend keeps a copy of its contents and prepares a CameraPass for the last camera.
 * Tests then read either the frame, which holds what was gathered, or the pass, which holds what
 * that camera would draw in batches and runs. Scene changes show up only after another step, so
 * each change is followed by StepFrames before anything is checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/render/CameraPass.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDrawList.h"
#include "support/SceneFixture.h"

namespace Orvane::Platform {
namespace {

// Keeps what the last frame held, as a drawing backend would see it.
class CapturingBackend final : public RenderBackend {
public:
    bool DrawsFrames() const override { return true; }
    void Render(const RenderFrame& frame) override {
        ++frames;
        calls += 'R';
        // Copied, since the tests read these after Render has returned.
        cameras = frame.cameras;
        meshes = frame.meshes.size();
        unlit = frame.unlit.size();
        // A frame without cameras has no last element to read: the light then falls back to a
        // default state and the pass keeps what it prepared before.
        light = frame.cameras.empty() ? LightState{} : frame.cameras.back().light;
        if (!frame.cameras.empty()) pass.Prepare(frame, frame.cameras.back());
    }
    void RenderUi(const UiDrawList& list) override {
        calls += 'U';
        uiCommands = list.commands.size();
        // Emptied for each frame, or the textures of earlier frames would pile up in front. What
        // remains is one entry per draw command, in draw order.
        uiTextures.clear();
        for (const UiDrawCommand& command : list.commands) uiTextures.push_back(command.texture);
    }
    int frames = 0;
    std::string calls;  // R for a frame, U for its user interface
    size_t uiCommands = 0;
    std::vector<UiTexture> uiTextures;
    std::vector<CameraState> cameras;
    size_t meshes = 0, unlit = 0;
    LightState light;
    CameraPass pass;  // of the last camera
};

class RenderSystemTest : public Testing::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        scene->System<RenderSystem>().SetBackend(&backend);
        box = MeshBuilder::Box();
    }
    // The default view stands 10 up and 12 back, tilted 40 degrees down. As atan(10 / 12) is about
    // 39.8 degrees, it looks at the origin, where most boxes are put.
    Camera* AddCamera(const Vector3& position = {0, 10, -12}, const Vector3& euler = {40, 0, 0}) {
        GameObject* object = Create("Camera");
        object->transform()->SetPosition(position);
        object->transform()->SetEulerAngles(euler);
        return object->AddComponent<Camera>();
    }
    // All boxes share the one mesh made in SetUp, which lets them fall into a single batch. The
    // layer is left alone, so a test that needs another sets it on the returned renderer.
    MeshRenderer* AddBox(const Vector3& position, std::shared_ptr<Material> material = nullptr) {
        GameObject* object = Create("Box");
        object->transform()->SetPosition(position);
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->mesh = box;
        renderer->SetSharedMaterial(std::move(material));
        return renderer;
    }

    CapturingBackend backend;
    std::shared_ptr<Mesh> box;
};

TEST_F(RenderSystemTest, RenderersSignInWhileEnabledAndActiveAndLeaveWhenDestroyed) {
    AddCamera();
    MeshRenderer* a = AddBox({0, 0, 0});
    MeshRenderer* b = AddBox({1, 0, 0});
    AddBox({2, 0, 0});
    StepFrames(1);
    EXPECT_EQ(backend.meshes, 3u);

    // One renderer leaves by its own switch and one through its object, so only the third box
    // remains.
    a->SetEnabled(false);
    b->gameObject()->SetActive(false);
    StepFrames(1);
    EXPECT_EQ(backend.meshes, 1u);

    a->SetEnabled(true);
    Object::Destroy(b->gameObject());
    StepFrames(2);
    // The first box is back and the second destroyed, which leaves 2 of 3. The system's own count
    // must agree with the frame, so a destroyed renderer may not linger in its list.
    EXPECT_EQ(backend.meshes, 2u);
    EXPECT_EQ(scene->System<RenderSystem>().rendererCount(), 2u);
}

TEST_F(RenderSystemTest, TheUserInterfaceFollowsEachFrameOnceTheSceneHasOne) {
    AddCamera();
    StepFrames(1);
    EXPECT_EQ(backend.calls, "R");
    GameObject* canvas = Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    GameObject* panel = Create("Panel", canvas->transform());
    panel->AddComponent<RectTransform>();
    panel->AddComponent<Image>();
    // Before the canvas existed the interface was not drawn at all. From here each step adds R and
    // then U, so two steps turn "R" into "RRURU".
    StepFrames(2);
    EXPECT_EQ(backend.calls, "RRURU");
    EXPECT_EQ(backend.uiCommands, 1u);
}

// A small scene filmed by its own camera shows in the interface through the texture the camera fills.
TEST_F(RenderSystemTest, ARawImageShowsWhatItsCameraDrewIntoItsTexture) {
    AddCamera();
    Camera* reel = AddCamera({0, -200, -5}, {0, 0, 0});
    reel->targetTexture = std::make_shared<RenderTexture>(256, 256);
    GameObject* canvas = Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    GameObject* panel = Create("Panel", canvas->transform());
    panel->AddComponent<RectTransform>();
    panel->AddComponent<Image>();
    GameObject* view = Create("ReelView", canvas->transform());
    view->AddComponent<RectTransform>();
    view->AddComponent<RawImage>()->texture = reel->targetTexture;
    StepFrames(1);
    ASSERT_EQ(backend.uiTextures.size(), 2u) << "the panel and the view cannot share a draw";
    // Draws follow the order in which the children were made: the panel first, with no render
    // texture, then the view with the reel's.
    EXPECT_EQ(backend.uiTextures[0].renderTexture, nullptr);
    EXPECT_EQ(backend.uiTextures[1].renderTexture, reel->targetTexture.get());
    ASSERT_FALSE(backend.cameras.empty());
    EXPECT_EQ(backend.cameras[0].target, reel->targetTexture.get()) << "filled before the interface is drawn";
}

TEST_F(RenderSystemTest, CamerasFillTexturesFirstThenDrawByDepthAndTheFirstLightShines) {
    Camera* front = AddCamera();
    front->depth = 5;
    Camera* back = AddCamera();
    back->depth = -1;
    Camera* reel = AddCamera();
    // By depth alone this camera would come last. Its target texture puts it ahead of the others,
    // which then follow as -1 before 5.
    reel->depth = 10;
    reel->targetTexture = std::make_shared<RenderTexture>(128, 128);
    StepFrames(1);
    ASSERT_EQ(backend.cameras.size(), 3u);
    EXPECT_EQ(backend.cameras[0].camera, reel);
    EXPECT_EQ(backend.cameras[0].target, reel->targetTexture.get());
    EXPECT_EQ(backend.cameras[1].camera, back);
    EXPECT_EQ(backend.cameras[2].camera, front);
    // No light is in the scene yet, so the default one is used.
    EXPECT_EQ(backend.light.direction, RenderSystem::DefaultLight().direction);

    GameObject* sun = Create("Sun");
    // A turn of 90 degrees about x points forward straight down, (0, -1, 0). The sine and cosine
    // are rounded, hence the tolerance in the check.
    sun->transform()->SetEulerAngles({90, 0, 0});
    sun->AddComponent<Light>()->shadows = LightShadows::Hard;
    StepFrames(1);
    EXPECT_NEAR(backend.light.direction.y, -1, 1e-5f);
    EXPECT_EQ(backend.light.shadows, LightShadows::Hard);
}

// A reel drawn into a texture brings its own light on its own layer: neither light reaches the other's camera.
TEST_F(RenderSystemTest, EachCameraIsLitByTheFirstLightSharingOneOfItsLayers) {
    // One bit for the reel's own layer. REEL and ~REEL have no bit in common, so each light can
    // match only one of the two cameras.
    constexpr uint32_t REEL = 1u << 9;
    Camera* screen = AddCamera();
    screen->cullingMask = ~REEL;
    Camera* reel = AddCamera();
    reel->cullingMask = REEL;
    reel->targetTexture = std::make_shared<RenderTexture>(64, 64);
    GameObject* sun = Create("Sun");
    sun->transform()->SetEulerAngles({90, 0, 0});
    sun->AddComponent<Light>()->cullingMask = ~REEL;
    GameObject* lamp = Create("ReelLight");
    // A turn of 90 degrees about y swings forward from +z to +x, which tells this light apart from
    // the sun.
    lamp->transform()->SetEulerAngles({0, 90, 0});
    Light* reelLight = lamp->AddComponent<Light>();
    reelLight->cullingMask = REEL;
    reelLight->shadows = LightShadows::None;
    reelLight->intensity = 2;
    StepFrames(1);
    ASSERT_EQ(backend.cameras.size(), 2u);
    EXPECT_EQ(backend.cameras[0].camera, reel);
    EXPECT_NEAR(backend.cameras[0].light.direction.x, 1, 1e-5f);
    EXPECT_EQ(backend.cameras[0].light.shadows, LightShadows::None);
    EXPECT_EQ(backend.cameras[0].light.intensity, 2);
    EXPECT_NEAR(backend.cameras[1].light.direction.y, -1, 1e-5f);
    // The test never set the sun's shadows, so Soft is the value a new light starts with.
    EXPECT_EQ(backend.cameras[1].light.shadows, LightShadows::Soft);

    reelLight->SetEnabled(false);
    StepFrames(1);
    EXPECT_EQ(backend.cameras[0].light.direction, RenderSystem::DefaultLight().direction)
        << "the sun keeps off the reel's layer";
}

TEST_F(RenderSystemTest, ManyBoxesOfOneMeshDrawInOneBatchWhateverTheirColours) {
    AddCamera({0, 30, -30}, {45, 0, 0});
    std::vector<std::shared_ptr<Material>> owners = {std::make_shared<Material>("Blue", Color::blue()),
                                                     std::make_shared<Material>("Red", Color::red())};
    // Fills a grid of 20 by 15 boxes, with x from -10 to 9 and z from -7 to 7, in front of the
    // raised camera.
    for (int i = 0; i < 300; ++i) {
        MeshRenderer* renderer = AddBox({static_cast<float>(i % 20) - 10, 0, static_cast<float>(i / 20) - 7},
                                        owners[static_cast<size_t>(i % 2)]);
        // Asking for material() must give the renderer a colour of its own. Box 0 is blue and box
        // 3 is red, so if the shared materials were changed instead, all 300 boxes would turn
        // yellow and not 100.
        if (i % 3 == 0) renderer->material()->color = Color::yellow();
    }
    StepFrames(1);
    ASSERT_EQ(backend.pass.opaqueBatches().size(), 1u);
    EXPECT_EQ(backend.pass.opaqueBatches()[0].count, 300u);
    const auto& instances = backend.pass.instances();
    const auto yellow = std::count_if(instances.begin(), instances.end(), [](const MeshInstance& m) {
        // Red boxes have a full red channel too, so the blue channel is what tells the yellow ones
        // from them.
        return m.color[0] == 1 && m.color[2] == Color::yellow().b;
    });
    EXPECT_EQ(yellow, 100);
    EXPECT_EQ(backend.pass.shadowBatches().size(), 1u);
}

TEST_F(RenderSystemTest, TheCameraSkipsWhatIsBehindItOrOnLayersItDoesNotDraw) {
    Camera* camera = AddCamera({0, 0, 0}, {0, 0, 0});
    camera->cullingMask = ~(1u << 5);
    AddBox({0, 0, 10});
    AddBox({0, 0, -10});  // behind
    AddBox({0, 0, 20})->layer = 5;
    StepFrames(1);
    // The frame still carries all three boxes. Leaving out what a camera cannot see happens later,
    // in the pass, because each camera sees something different.
    EXPECT_EQ(backend.meshes, 3u);
    ASSERT_EQ(backend.pass.opaqueBatches().size(), 1u);
    EXPECT_EQ(backend.pass.opaqueBatches()[0].count, 1u);
    // Element 14 of the column-major matrix is the z of the position, so the survivor is the box
    // at 10.
    EXPECT_FLOAT_EQ(backend.pass.instances()[0].localToWorld[14], 10);
}

TEST_F(RenderSystemTest, BlendedThingsDrawBackToFrontAfterLowerSortingOrders) {
    AddCamera({0, 0, 0}, {0, 0, 0});
    // 4 x 4 pixels of four bytes each make 64 bytes.
    Sprite sprite("Disk", 4, 4, std::vector<uint8_t>(64, 255));
    auto addSprite = [&](float z, int order) {
        GameObject* object = Create("Sprite");
        object->transform()->SetPosition({0, 0, z});
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSprite(&sprite);
        renderer->sortingOrder = order;
        return renderer;
    };
    addSprite(5, 0);
    addSprite(9, 0);
    // The nearest sprite gets the lowest order, so sorting by distance alone would put it last and
    // fail the check.
    addSprite(2, -1);
    auto glass = std::make_shared<Material>("Glass", Color{1, 1, 1, 0.5f});
    glass->blend = Material::Blend::Transparent;
    AddBox({0, 0, 4}, glass);
    AddBox({0, 0, 8}, glass);
    StepFrames(1);

    const auto& vertices = backend.pass.unlitVertices();
    // Each sprite is two triangles, so 3 x 6 = 18 vertices, and sprites begin at 0, 6 and 12.
    ASSERT_EQ(vertices.size(), 18u);
    EXPECT_FLOAT_EQ(vertices[0].position.z, 2);   // sorting order -1 first
    EXPECT_FLOAT_EQ(vertices[6].position.z, 9);   // then far to near
    EXPECT_FLOAT_EQ(vertices[12].position.z, 5);
    ASSERT_EQ(backend.pass.unlitRuns().size(), 1u) << "one sprite, one run";
    // One instanced draw keeps its instances in order, so the two boxes share a batch, the far one first.
    ASSERT_EQ(backend.pass.blendedBatches().size(), 1u);
    const MeshBatch& glassBatch = backend.pass.blendedBatches()[0];
    ASSERT_EQ(glassBatch.count, 2u);
    const auto& instances = backend.pass.instances();
    // The batch holds only a start and a count. Its instances lie in the pass's shared array, so
    // they are reached from its first index.
    EXPECT_FLOAT_EQ(instances[glassBatch.first].localToWorld[14], 8);
    EXPECT_FLOAT_EQ(instances[glassBatch.first + 1].localToWorld[14], 4);
    EXPECT_TRUE(backend.pass.shadowBatches().empty()) << "blended meshes cast no shadow";
}

TEST_F(RenderSystemTest, ALineIsAStripOfItsWidthFacingTheCamera) {
    AddCamera({0, 0, -10}, {0, 0, 0});
    auto* line = Create("Preview")->AddComponent<LineRenderer>();
    line->startWidth = line->endWidth = 0.5f;
    std::vector<Vector3> points;
    // Twenty points 0.3 apart run from -3 to 2.7. They make 19 segments of six vertices each, and
    // a width of 0.5 puts every vertex 0.25 above or below the line.
    for (int i = 0; i < 20; ++i) points.push_back({static_cast<float>(i) * 0.3f - 3, 0, 0});
    line->SetPositions(points);
    StepFrames(1);
    const auto& vertices = backend.pass.unlitVertices();
    ASSERT_EQ(vertices.size(), 19u * 6);
    for (const UnlitVertex& vertex : vertices) {
        EXPECT_NEAR(std::fabs(vertex.position.y), 0.25f, 1e-4f);
        EXPECT_NEAR(vertex.position.z, 0, 1e-4f) << "across the view, not toward the camera";
    }
    line->SetPositionCount(0);
    StepFrames(1);
    EXPECT_TRUE(backend.pass.unlitVertices().empty());
}

TEST_F(RenderSystemTest, ParticlesBurstFallFadeAndDie) {
    GameObject* effect = Create("Hit");
    // Set up while inactive, because activation starts the effect: the burst of 25 is already out
    // before the first step, so its count, speed and lifetime must be in place by then.
    effect->SetActive(false);
    auto* particles = effect->AddComponent<ParticleSystem>();
    particles->looping = false;
    particles->duration = 0.3f;
    particles->emissionRate = 0;
    particles->burstCount = 25;
    particles->startLifetime = 0.5f;
    particles->startSpeed = 0;
    particles->gravityModifier = 1;
    particles->startColor = Color::white();
    particles->endColor = Color::clear();
    effect->SetActive(true);
    EXPECT_TRUE(particles->isPlaying());
    ASSERT_EQ(particles->particleCount(), 25);

    StepFrames(15);  // a quarter of a second
    const ParticleSystem::Particle& one = particles->particles().front();
    // After 0.25 s of falling from rest the speed is 9.81 x 0.25, about 2.45 downward. That is
    // also half of the 0.5 s lifetime, so the colour is midway between opaque and clear.
    EXPECT_NEAR(one.velocity.y, -9.81f * 0.25f, 0.05f);
    EXPECT_LT(one.position.y, 0);
    EXPECT_NEAR(particles->ColorAt(one).a, 0.5f, 0.05f);

    // 35 frames come to about 0.58 s, past both the lifetime and the duration. Without looping
    // nothing new is emitted, so the system is no longer alive.
    StepFrames(20);
    EXPECT_EQ(particles->particleCount(), 0);
    EXPECT_FALSE(particles->IsAlive());
    particles->Emit(3);
    EXPECT_EQ(particles->particleCount(), 3) << "bursts work while stopped";
}

TEST_F(RenderSystemTest, ARateEmitsSteadilyUntilStopped) {
    auto* particles = Create("Smoke")->AddComponent<ParticleSystem>();
    particles->emissionRate = 60;
    // Far longer than the 1.5 s this test runs, so no particle dies of age and the count shows
    // emission alone: 60 per second for one second.
    particles->startLifetime = 10;
    StepFrames(60);
    EXPECT_NEAR(particles->particleCount(), 60, 2);
    // A plain stop ends emission but lets the living particles go on, so the system still counts
    // as alive. Passing true removes them as well.
    particles->Stop();
    StepFrames(30);
    EXPECT_NEAR(particles->particleCount(), 60, 2);
    EXPECT_TRUE(particles->IsAlive());
    particles->Stop(true);
    EXPECT_EQ(particles->particleCount(), 0);
}

// Headless runs build scenes with renderers over and over in one process: nothing may pile up.
TEST(RenderSystemNullTest, ScenesWithRenderersRunAndTearDownManyTimesOnTheNullBackend) {
    Sprite sprite("Face", 2, 2, std::vector<uint8_t>(16, 255));
    // Taken before the first scene exists. Each scene ends with its round, so after 40 rounds the
    // number of live objects must be back at this value.
    const size_t liveBefore = ObjectTable::LiveCount();
    for (int round = 0; round < 40; ++round) {
        Scene scene;
        GameObject::Create("Camera")->AddComponent<Camera>();
        auto box = MeshBuilder::Box();
        for (int i = 0; i < 20; ++i) {
            GameObject* die = GameObject::Create("Die");
            die->AddComponent<MeshRenderer>()->mesh = box;
            die->GetComponent<MeshRenderer>()->material()->color = Color::red();
            GameObject* face = GameObject::Create("Face", die->transform());
            face->AddComponent<SpriteRenderer>()->SetSprite(&sprite);
            face->AddComponent<ParticleSystem>()->burstCount = 5;
            // Removes dice 0, 4, 8, 12 and 16, and their faces with them. The 15 left have a mesh,
            // a sprite and a particle renderer each, and the line adds one: 15 x 3 + 1 = 46.
            if (i % 4 == 0) Object::Destroy(die);
        }
        GameObject::Create("Line")->AddComponent<LineRenderer>()->SetPositions({{0, 0, 0}, {1, 1, 1}});
        for (int frame = 0; frame < 3; ++frame) scene.Step(1.0f / 60);
        EXPECT_EQ(scene.System<RenderSystem>().rendererCount(), 15u * 3 + 1);
        // No backend was set here, so this is the one a scene starts with.
        EXPECT_FALSE(scene.System<RenderSystem>().backend().DrawsFrames());
    }
    EXPECT_EQ(ObjectTable::LiveCount(), liveBefore);
}

}  // namespace
}  // namespace Orvane::Platform
