#include <gtest/gtest.h>

#include <cmath>
#include <utility>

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
#include "platform/render/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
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

    // A finger that goes down at `start`, moves by `drag` over six frames and lifts there.
    void Drag(Vector2 start, Vector2 drag) {
        Input::QueuePointer(PointerPhase::Down, start);
        StepFrames(1);
        for (int i = 1; i <= 6; ++i) {
            Input::QueuePointer(PointerPhase::Move, start + drag * (static_cast<float>(i) / 6));
            StepFrames(1);
        }
        Input::QueuePointer(PointerPhase::Up, start + drag);
        StepFrames(1);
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

// A person throws, then drags over the arena or from the slot the die just left: the view turns with the character,
// the hands stay where they were on the screen, and each hand gets a die back that a finger can press again.
TEST_F(PlayerSeatTest, AfterATurnTheHandsStayOnTheScreenAndGetTheirDiceBack) {
    struct Case {
        const char* name;
        bool throwFirst;
        bool fromEmptySlot;  // else from the arena's middle
        Vector2 drag;
    };
    const Case cases[] = {
        {"throw, then a drag across the arena", true, false, {500, 0}},
        {"throw, then a drag from the empty slot", true, true, {-300, 250}},
        {"no throw, a drag across with both dice held", false, false, {-600, 0}},
        {"throw, then a drag down the arena (pitch)", true, false, {120, -900}},
    };
    const float width = static_cast<float>(Platform::Screen::width());
    const float height = static_cast<float>(Platform::Screen::height());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NQBehaviour::GAME->SetState(Game::States::Home);
        StepFrames(1);
        NQBehaviour::GAME->SetState(Game::States::Playing);
        StepFrames(1);
        Hand* left = character->LeftHand();
        Hand* right = character->RightHand();
        const Vector2 leftSlot = OnScreen(*left->DiceHeld());
        const Vector2 rightSlot = OnScreen(*right->DiceHeld());
        if (c.throwFirst) {
            Drag(leftSlot, {0, 400});
            StepSeconds(0.3f);
            ASSERT_TRUE(left->DiceHeld()->IsActive()) << "thrown";
        }
        const Vector2 from = c.fromEmptySlot ? leftSlot : Vector2(width / 2, height * 0.6f);
        Drag(from, c.drag);
        EXPECT_GT(std::abs(Platform::Mathf::DeltaAngle(0, character->transform()->localEulerAngles().y)) +
                      std::abs(Platform::Mathf::DeltaAngle(0, character->transform()->localEulerAngles().x)),
                  5)
            << "turned";
        // Fetch: the freeze, the clock's period and the hand's dip.
        StepSeconds(Hand::FREEZE_TIME + Hand::FETCH_COOLDOWN + Hand::FETCH_DELAY + 0.5f);
        // A hit on the character shakes the view for a moment: the hands' place is the one it comes back to.
        const Platform::Transform* camera = NQBehaviour::CAM->nqCamera->transform();
        ASSERT_GE(TimeUntil([&] { return !Platform::Tweens::IsTweening(camera); }, 1), 0);
        for (auto [hand, slot] : {std::pair{left, leftSlot}, std::pair{right, rightSlot}}) {
            SCOPED_TRACE(hand->gameObject()->name());
            Dice* held = hand->DiceHeld();
            ASSERT_NE(held, nullptr);
            ASSERT_FALSE(held->IsActive()) << "a die is back in the hand";
            EXPECT_LT((OnScreen(*held) - slot).magnitude(), 4) << "where the hand's die always shows";
            Input::QueuePointer(PointerPhase::Down, OnScreen(*held));
            StepFrames(1);
            EXPECT_EQ(NQBehaviour::PLAYER->preparedDice.Get(), held) << "a finger can take it";
            Input::QueuePointer(PointerPhase::Up, OnScreen(*held));
            StepFrames(1);
        }
    }
}

}  // namespace
}  // namespace Orvane::Testing
