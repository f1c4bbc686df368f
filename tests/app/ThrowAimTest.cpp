/*
 * Compares the flight predicted for a thrown die with the one it really takes in the physics
 * world, then checks the reverse step that picks a drag for a target. The fixture builds the main
 * scene and starts a game so that a die is in hand; Flight gathers the prediction's inputs from
 * that die and the camera, and ThrowAndFollow throws it through the input queue. Flight has to be
 * read before the throw, while the die is still in the hand.
 */
#include <gtest/gtest.h>

#include "app/ThrowAim.h"
#include "content/MainScene.h"
#include "core/Cam.h"
#include "dice/Character.h"
#include "dice/CustomGravity.h"
#include "dice/Dice.h"
#include "dice/Hand.h"
#include "dice/TrajectoryPreview.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "support/GameSceneFixture.h"

namespace Orvane::Testing {
namespace {

using App::ThrowFlight;
using Platform::Input;
using Platform::PointerPhase;
using Platform::Vector2;
using Platform::Vector3;

// A held die of the main scene, thrown by a finger, against the flight the bot predicts for it.
class ThrowAimTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        ASSERT_TRUE(Content::MainScene::Build());
        StepFrames(1);
        StartGame();
    }
    // A fresh game, with a fresh die in the monster hand.
    void StartGame() {
        // Passing through Home, with a frame for each state, restarts the game even when one is
        // already being played. The die pointer is fetched again because the earlier die has been
        // thrown.
        NQBehaviour::GAME->SetState(Game::States::Home);
        StepFrames(1);
        NQBehaviour::GAME->SetState(Game::States::Playing);
        StepFrames(1);
        dice = NQBehaviour::PLAYER->character->LeftHand()->DiceHeld();
        ASSERT_NE(dice, nullptr);
    }
    void TearDown() override {
        GameSceneFixture::TearDown();
        TrajectoryPreview::ResetInstance();
    }

    ThrowFlight Flight() const {
        const Platform::Transform* camera = NQBehaviour::CAM->nqCamera->transform();
        ThrowFlight flight;
        flight.start = dice->transform()->position();
        flight.cameraRight = camera->right();
        flight.cameraForward = camera->forward();
        // Two pulls act on a die, the world's gravity and the additional one of CustomGravity, and
        // the prediction needs their sum. With only one of them the predicted die would fall too
        // slowly and land too far away.
        flight.gravity = Platform::PhysicsWorld::DEFAULT_GRAVITY + Vector3::down() * CustomGravity::DEFAULT_GRAVITY;
        flight.mass = dice->GetComponent<Platform::Rigidbody>()->mass();
        flight.drag = dice->GetComponent<Platform::Rigidbody>()->drag();
        return flight;
    }

    // Drags from the die by `drag`, lifts, and follows the die until it first comes down to `height`.
    Vector3 ThrowAndFollow(Vector2 drag, float height) {
        const Vector3 screen = NQBehaviour::CAM->nqCamera->WorldToScreenPoint(dice->transform()->position());
        // The press starts at the die's own place on the screen, so the finger takes hold of it
        // and the drag is measured from there.
        const Vector2 start(screen.x, screen.y);
        Input::QueuePointer(PointerPhase::Down, start);
        StepFrames(1);
        Input::QueuePointer(PointerPhase::Move, start + drag);
        StepFrames(1);
        Input::QueuePointer(PointerPhase::Up, start + drag);
        // The release is still queued at this point; the first step of the loop carries it out.
        // The reference is tested on every turn, so the search also ends if the die goes away.
        Platform::Ref<Dice> thrown = dice;
        for (int frame = 0; frame < 600 && thrown; ++frame) {
            const Vector3 before = thrown->transform()->position();
            StepFrames(1);
            const Vector3 after = thrown->transform()->position();
            // Only a downward crossing counts, so a die rising through the height is passed over.
            // The point is interpolated between the two frames: falling from 2.3 to 1.9 past a
            // height of 2.0 gives 0.3 / 0.4, three quarters of the way.
            if (thrown->IsActive() && after.y <= height && before.y > height)
                return Vector3::LerpUnclamped(before, after, (before.y - height) / (before.y - after.y));
        }
        ADD_FAILURE() << "the die never came down";
        return Vector3::zero();
    }

    Dice* dice = nullptr;
};

TEST_F(ThrowAimTest, ThePredictedFlightIsTheOneTheDieFlies) {
    // Above the floor, before the die touches anything.
    constexpr float HEIGHT = 2.0f;
    // A straight, a left and a right drag of growing length, so that sideways aim and strength are
    // both covered.
    for (const Vector2 drag : {Vector2(0, 250), Vector2(-60, 500), Vector2(40, 780)}) {
        SCOPED_TRACE(testing::Message() << "drag " << drag.x << ", " << drag.y);
        StartGame();
        const Vector3 predicted = App::PredictLanding(Flight(), drag, HEIGHT);
        const Vector3 flown = ThrowAndFollow(drag, HEIGHT);
        // Both points are taken at the same height, so only x and z can differ.
        EXPECT_NEAR(flown.x, predicted.x, 0.1f);
        EXPECT_NEAR(flown.z, predicted.z, 0.1f);
    }
}

TEST_F(ThrowAimTest, TheDragComesDownOnTheTargetOrAsNearAsTheLimitsAllow) {
    const ThrowFlight flight = Flight();
    // The sideways drag may be up to 800 either way, the upward one from 0 to 2400.
    const Vector2 limits(800, 2400);
    struct Case {
        Vector3 target;
        bool reachable;
    };
    for (const Case& c : {Case{{0, 0, -8}, true}, Case{{-3, 0, -2}, true}, Case{{4, 0, 3}, true},
                          Case{{0, 0, 30}, false}, Case{{60, 0, 0}, false}}) {
        SCOPED_TRACE(testing::Message() << "target " << c.target.x << ", " << c.target.z);
        const Vector2 drag = App::DragToLandOn(flight, c.target, limits);
        EXPECT_LE(std::abs(drag.x), limits.x);
        EXPECT_GE(drag.y, 0);
        EXPECT_LE(drag.y, limits.y);
        // No die is thrown here: the chosen drag goes back through the prediction, which the test
        // above holds against real throws.
        const Vector3 landing = App::PredictLanding(flight, drag, c.target.y);
        if (c.reachable) {
            EXPECT_LT(Vector3::Distance(landing, c.target), 0.2f);
        } else {
            // Toward the target, as far as the limits go.
            EXPECT_TRUE(drag.y == limits.y || std::abs(drag.x) == limits.x);
            // Falling short is allowed, going the wrong way is not: the landing must be closer to
            // the target than the die was in the hand.
            EXPECT_LT(Vector3::Distance(landing, c.target), Vector3::Distance(flight.start, c.target));
        }
    }
}

}  // namespace
}  // namespace Orvane::Testing
