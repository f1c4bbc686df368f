#include <gtest/gtest.h>

#include "content/MainScene.h"
#include "core/Cam.h"
#include "dice/Character.h"
#include "dice/Hand.h"
#include "dice/TrajectoryPreview.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "support/GameSceneFixture.h"

namespace Orvane::Testing {
namespace {

using Platform::Input;
using Platform::PointerPhase;
using Platform::Vector2;

// The main scene being played, driven by a finger on the screen.
class PlayerSeatTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        ASSERT_TRUE(Content::MainScene::Build());
        StepFrames(1);
        ASSERT_TRUE(NQBehaviour::PLAYER);
        character = NQBehaviour::PLAYER->character.Get();
        ASSERT_NE(character, nullptr);
        NQBehaviour::GAME->SetState(Game::States::Playing);
        StepFrames(1);
    }
    void TearDown() override {
        GameSceneFixture::TearDown();
        TrajectoryPreview::ResetInstance();
    }

    static Vector2 OnScreen(const Dice& dice) {
        const Platform::Vector3 point = NQBehaviour::CAM->nqCamera->WorldToScreenPoint(dice.transform()->position());
        return {point.x, point.y};
    }

    static bool CastsShadows(const Dice& dice) {
        const auto renderers = dice.gameObject()->GetComponentsInChildren<Platform::Renderer>(true);
        EXPECT_FALSE(renderers.empty());
        for (const Platform::Renderer* renderer : renderers)
            if (!renderer->castShadows) return false;
        return true;
    }

    Character* character = nullptr;
};

TEST_F(PlayerSeatTest, AFingerDraggedFromEachHandsDieAimsAndThrowsThatHandsDie) {
    auto* lr = Platform::Scene::Active()->FindObjectOfType<TrajectoryPreview>()->GetComponent<Platform::LineRenderer>();
    ASSERT_NE(lr, nullptr);
    EXPECT_EQ(lr->positionCount(), 0) << "hidden from the start";
    for (Hand* hand : {character->LeftHand(), character->RightHand()}) {
        SCOPED_TRACE(hand->gameObject()->name());
        Dice* held = hand->DiceHeld();
        ASSERT_NE(held, nullptr);
        EXPECT_FALSE(CastsShadows(*held)) << "held up before the camera, far from the floor it would shade";
        const Vector2 start = OnScreen(*held);
        Input::QueuePointer(PointerPhase::Down, start);
        StepFrames(1);
        Input::QueuePointer(PointerPhase::Move, start + Vector2(0, 150));
        StepFrames(1);
        EXPECT_EQ(NQBehaviour::PLAYER->preparedDice.Get(), held);
        EXPECT_EQ(lr->positionCount(), TrajectoryPreview::SEGMENT_COUNT);
        Input::QueuePointer(PointerPhase::Up, start + Vector2(0, 150));
        StepSeconds(0.5f);
        EXPECT_EQ(lr->positionCount(), 0);
        EXPECT_TRUE(held->IsActive()) << "thrown";
        EXPECT_TRUE(CastsShadows(*held));
    }
}

TEST_F(PlayerSeatTest, AFingerDraggedOverTheArenaTurnsTheCharacter) {
    const float yaw = character->transform()->localEulerAngles().y;
    Input::QueuePointer(PointerPhase::Down, {624, 2000});
    StepFrames(1);
    Input::QueuePointer(PointerPhase::Move, {724, 2000});
    StepFrames(1);
    Input::QueuePointer(PointerPhase::Up, {724, 2000});
    StepFrames(1);
    EXPECT_NEAR(Platform::Mathf::DeltaAngle(yaw, character->transform()->localEulerAngles().y), 10, 1e-2f);
    EXPECT_FALSE(character->LeftHand()->DiceHeld()->IsActive());
    EXPECT_FALSE(character->RightHand()->DiceHeld()->IsActive());
}

}  // namespace
}  // namespace Orvane::Testing
