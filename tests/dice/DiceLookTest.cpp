#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "content/DiceBuilder.h"
#include "dice/TestDice.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"
#include "platform/render/gl/GlBackend.h"
#include "platform/resources/Sprite.h"
#include "platform/scene/Scene.h"
#include "support/SceneFixture.h"

namespace Orvane::Testing {
namespace {

using namespace Platform;

constexpr int WIDTH = 480, HEIGHT = 240;

// Draws the six dice from above with OpenGL (SDL's offscreen driver when there is no display) and reads it back.
class DiceLookTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        std::string error;
        Window::Settings settings;
        settings.width = 64;
        settings.height = 138;
        settings.hidden = true;
        window = Window::Open(settings, error);
        if (window != nullptr) backend = GlBackend::Create(error);
        if (backend == nullptr) GTEST_SKIP() << "no OpenGL 3.3 context on this machine: " << error;
        ASSERT_TRUE(backend->UseOffscreenScreen(WIDTH, HEIGHT));
        Screen::SetSize(WIDTH, HEIGHT);
        scene->System<RenderSystem>().SetBackend(backend.get());
    }
    void TearDown() override {
        scene.reset();
        backend.reset();
        window.reset();
        Screen::SetSize(Screen::REFERENCE_WIDTH, Screen::REFERENCE_HEIGHT);
    }
    Color At(const Vector3& screenPoint) const {
        const int x = static_cast<int>(screenPoint.x), y = HEIGHT - 1 - static_cast<int>(screenPoint.y);
        const size_t i = (static_cast<size_t>(y) * WIDTH + static_cast<size_t>(x)) * 4;
        return {pixels[i] / 255.0f, pixels[i + 1] / 255.0f, pixels[i + 2] / 255.0f, 1};
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<GlBackend> backend;
    std::vector<uint8_t> pixels;
};

TEST_F(DiceLookTest, TheTopFaceShowsItsSpriteOnALightPlateFramedByDarkEdges) {
    GameObject* cameraObject = Create("Camera");
    cameraObject->transform()->SetPosition({0, 6, 0});
    cameraObject->transform()->SetEulerAngles({90, 0, 0});
    Camera* camera = cameraObject->AddComponent<Camera>();
    camera->fieldOfView = 20;
    camera->backgroundColor = {0, 0, 1, 1};
    Create("Sun")->AddComponent<Light>()->transform()->SetEulerAngles({70, 20, 0});

    std::vector<uint8_t> red(128 * 128 * 4);
    for (size_t i = 0; i < red.size(); i += 4) red[i] = red[i + 3] = 255;
    Sprite sprite("Red", 128, 128, red);
    std::vector<std::unique_ptr<GameObject>> templates;
    std::vector<TestDice*> dice;
    for (size_t k = 0; k < Content::DiceBuilder::FACE_COUNTS.size(); ++k) {
        const int faces = Content::DiceBuilder::FACE_COUNTS[k];
        templates.push_back(Content::DiceBuilder::Build<TestDice>(faces));
        auto* die = Platform::Instantiate(*templates.back()->GetComponent<TestDice>(),
                                          Vector3{-1.0f + 0.8f * static_cast<float>(k % 3), 0, k < 3 ? 0.4f : -0.4f},
                                          Quaternion::identity());
        die->gameObject()->SetActive(true);
        die->UpdateFaces(std::vector<Sprite*>(static_cast<size_t>(faces), nullptr));
        // Only the value read on top shows the sprite.
        die->GetResult()->SetSprite(&sprite);
        dice.push_back(die);
    }
    StepFrames(1);
    int width = 0, height = 0;
    ASSERT_TRUE(backend->ReadScreen(width, height, pixels));

    // The cube: sprite at the top face's centre, light plate towards the corner, dark edge at the corner.
    const Vector3 cube = dice[2]->transform()->position();
    const float half = 0.5f * 0.7f * Content::DiceBuilder::DICE_SIZE / std::sqrt(3.0f);
    const Color centre = At(camera->WorldToScreenPoint(cube + Vector3(0, half, 0)));
    EXPECT_GT(centre.r, 0.6f);
    EXPECT_LT(centre.g + centre.b, 0.3f);
    const Color plate = At(camera->WorldToScreenPoint(cube + Vector3(0.8f * half, half, 0.8f * half)));
    EXPECT_GT(plate.r + plate.g + plate.b, 1.8f);
    const Color edge = At(camera->WorldToScreenPoint(cube + Vector3(0.93f * half, half, 0.93f * half)));
    EXPECT_LT(edge.r + edge.g + edge.b, 0.9f);
}

}  // namespace
}  // namespace Orvane::Testing
