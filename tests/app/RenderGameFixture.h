#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "combat/Monster.h"
#include "content/MainScene.h"
#include "dice/Challenger.h"
#include "dice/Character.h"
#include "dice/TrajectoryPreview.h"
#include "platform/render/Camera.h"
#include "platform/render/PngFile.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "RenderPicture.h"
#include "support/AdServices.h"
#include "support/RenderedGameFixture.h"

namespace Orvane::Testing {

// The main scene in play, drawn with OpenGL on an offscreen image a quarter of the reference layout, with the two
// sides at hand. Skipped where no OpenGL 3.3 context opens.
class RenderGameFixture : public RenderedGameFixture {
protected:
    static constexpr int WIDTH = 312, HEIGHT = 672;  // a quarter of the reference layout

    RenderGameFixture() : RenderedGameFixture(WIDTH, HEIGHT) {}
    explicit RenderGameFixture(bool services) : RenderedGameFixture(WIDTH, HEIGHT), withServices(services) {}

    void SetUp() override {
        RenderedGameFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The language service lives with the others: labels built without it show their keys.
        if (withServices) AdServices::Start(data.path(), NO_ADVERTISEMENTS);
        ASSERT_TRUE(Content::MainScene::Build());
        StepFrames(1);
        NQBehaviour::GAME->SetState(Game::States::Playing);
        character = NQBehaviour::PLAYER->character.Get();
        ASSERT_NE(character, nullptr);
        opponent = Platform::Scene::Active()->FindObjectOfType<Challenger>();
        ASSERT_NE(opponent, nullptr);
    }
    void TearDown() override {
        RenderedGameFixture::TearDown();
        TrajectoryPreview::ResetInstance();
    }

    // The service layer with every advertisement unit left out, so that no banner covers the picture.
    inline static const nlohmann::json NO_ADVERTISEMENTS = {
        {"AndroidInterstitial", ""}, {"AndroidRewarded", ""}, {"AndroidBanner", ""}};
    const bool withServices = false;

    static Platform::Vector3 OnScreen(const Platform::Vector3& world) {
        return NQBehaviour::CAM->nqCamera->WorldToScreenPoint(world);
    }

    Monster* Summon(const char* name, const Platform::Vector3& at, Dicer* owner) {
        auto* original = Platform::Resources::Load<Monster>(std::string("Monsters/") + name);
        if (original == nullptr) return nullptr;
        Monster* monster = Platform::Instantiate(*original, at, Platform::Quaternion::identity(),
                                                 NQBehaviour::GAME->map()->transform());
        monster->SetOwner(owner);
        return monster;
    }

    // Keeps the frame as a PNG in $ORVANE_TEST_SHOTS, when set, for a person to look at.
    static void Keep(const RenderPicture& picture, const std::string& name) {
        const char* folder = std::getenv("ORVANE_TEST_SHOTS");
        if (folder == nullptr || *folder == '\0') return;
        std::vector<uint8_t> opaque = picture.rgba;
        for (size_t i = 3; i < opaque.size(); i += 4) opaque[i] = 255;
        std::string error;
        EXPECT_TRUE(Platform::PngFile::Write(std::filesystem::path(folder) / (name + ".png"), picture.width,
                                             picture.height, opaque, error))
            << error;
    }
    // The element's rectangle on screen, in fractions of the frame from its top left corner.
    static Platform::Rect RectInFrame(const Platform::RectTransform& rect) {
        const Platform::Canvas* canvas = rect.gameObject()->GetComponentInParent<Platform::Canvas>(true);
        const float scale =
            canvas->scaleFactor() * rect.transform()->lossyScale().x / canvas->transform()->lossyScale().x;
        const Platform::Vector3 centre = rect.transform()->position();
        const float width = rect.rect().width * scale, height = rect.rect().height * scale;
        return {(centre.x - width / 2) / WIDTH, 1 - (centre.y + height / 2) / HEIGHT, width / WIDTH, height / HEIGHT};
    }
    // Where a point of the world shows in the frame, in fractions from its top left corner.
    static Platform::Vector2 InFrame(const Platform::Vector3& world) {
        const Platform::Vector3 point = OnScreen(world);
        return {point.x / WIDTH, 1 - point.y / HEIGHT};
    }

    Character* character = nullptr;
    Challenger* opponent = nullptr;
};

}  // namespace Orvane::Testing
