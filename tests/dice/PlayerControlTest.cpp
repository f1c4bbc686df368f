/*
 * Drives the player's controls with queued pointer and key events and checks what they do to the
 * held die, the trajectory line and the character's rotation. Where a drag begins decides its
 * meaning: on the waiting die it aims and, when released, throws; on the die's empty slot it does
 * nothing; elsewhere it turns the character. The fixture sets up the scene, passes through Home so
 * the hand gets its die, and then enters Playing, outside which touches and the G key have no
 * effect. Events are followed by a stepped frame, in which they are handled.
 */
#include <gtest/gtest.h>

#include <memory>

#include "content/DiceBuilder.h"
#include "dice/Character.h"
#include "dice/Clock.h"
#include "dice/CustomGravity.h"
#include "dice/Hand.h"
#include "dice/Inputs.h"
#include "dice/TestDice.h"
#include "dice/TrajectoryPreview.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/LineRenderer.h"
#include "platform/time/Time.h"
#include "support/GameSceneFixture.h"

namespace Orvane::Testing {
namespace {

using Platform::GameObject;
using Platform::Input;
using Platform::KeyCode;
using Platform::PointerPhase;
using Platform::Vector2;
using Platform::Vector3;

// The player's character with one hand in front of a camera that looks straight down the world's forward axis, the
// touch adapter and the trajectory line, around the game services; the game is being played.
class PlayerControlTest : public GameSceneFixture {
protected:
    // The player is activated after the hand and its reserve are attached. DiceParent's height of
    // 1 equals the camera's, so the reserve lies straight ahead of it. Home must be reached before
    // Playing, because that is where the hand receives the die the tests use.
    void SetUp() override {
        GameSceneFixture::SetUp();
        RegisterMaps(1);
        diceTemplate = Content::DiceBuilder::Build<TestDice>(6);
        dataManager = Create("DataManager")->AddComponent<DataManager>();
        resourcesManager = Create("ResourcesManager")->AddComponent<ResourcesManager>();
        resourcesManager->maps().resize(1);
        GameObject* camera = Create("Camera");
        camera->transform()->SetPosition({0, 1, -6});
        cam = camera->AddComponent<Cam>();
        cam->nqCamera = camera->AddComponent<Platform::Camera>();
        game = Create("Game")->AddComponent<Game>();

        GameObject* playerObject = Create("Player");
        playerObject->SetActive(false);
        player = playerObject->AddComponent<Player>();
        GameObject* characterObject = Create("Character", playerObject->transform());
        character = characterObject->AddComponent<Character>();
        auto* templateDice = diceTemplate->GetComponent<TestDice>();
        character->SetPrefabs(6, templateDice, templateDice);
        GameObject* handObject = Create("LeftHand", characterObject->transform());
        handObject->AddComponent<Clock>();
        hand = handObject->AddComponent<Hand>();
        GameObject* parent = Create("DiceParent", handObject->transform());
        parent->transform()->SetLocalPosition({0, 1, 0});
        Dice* reserve = Platform::Instantiate(*templateDice, parent->transform());
        reserve->gameObject()->SetActive(false);
        hand->SetReserveDice(reserve);
        character->SetLeftHand(hand);
        playerObject->SetActive(true);

        Create("Inputs")->AddComponent<Inputs>();
        GameObject* line = Create("TrajectoryPreview");
        lr = line->AddComponent<Platform::LineRenderer>();
        // Starts with three points so that a count of 0 later proves the line was cleared, not
        // just left untouched.
        lr->SetPositionCount(3);
        line->AddComponent<TrajectoryPreview>()->SetLineRenderer(lr);

        StepFrames(1);
        game->SetState(Game::States::Playing);
        StepFrames(1);
        ASSERT_NE(hand->DiceHeld(), nullptr);
    }

    // The preview's instance is reached through its class and not through the fixture, so it is
    // reset once the scene is gone; otherwise it could carry over into the next test.
    void TearDown() override {
        GameSceneFixture::TearDown();
        TrajectoryPreview::ResetInstance();
    }

    // Drops the depth, as pointer events take plain pixels. The result holds for the die's present
    // place, so it has to be asked for again after the die moves.
    Vector2 ScreenPointOf(const Dice& dice) const {
        const Vector3 point = cam->nqCamera->WorldToScreenPoint(dice.transform()->position());
        return {point.x, point.y};
    }

    // A finger that goes down at `start`, moves by `drag` and, when `release`, lifts there, a frame per step.
    void Drag(Vector2 start, Vector2 drag, bool release = true) {
        Input::QueuePointer(PointerPhase::Down, start);
        StepFrames(1);
        Input::QueuePointer(PointerPhase::Move, start + drag);
        StepFrames(1);
        // Leaves the finger down, so that aiming can be inspected before a throw. A test that
        // wants the drag to end queues the Up itself.
        if (!release) return;
        Input::QueuePointer(PointerPhase::Up, start + drag);
        StepFrames(1);
    }

    // Steps until the hand holds a die again, at most ten seconds.
    Dice* NextHeldDice() {
        // A thrown die is still returned by DiceHeld until the next arrives, so being non-null is
        // not enough: it must also be inactive. On a timeout the result is null, which callers
        // have to check.
        for (int frame = 0; frame < 600; ++frame) {
            Dice* held = hand->DiceHeld();
            if (held != nullptr && !held->IsActive()) return held;
            StepFrames(1);
        }
        return nullptr;
    }

    // Steps until the die has left the hand, at most one second.
    bool WaitThrown(const Dice& dice) {
        for (int frame = 0; frame < 60 && !dice.IsActive(); ++frame) StepFrames(1);
        return dice.IsActive();
    }

    std::unique_ptr<GameObject> diceTemplate;
    Character* character = nullptr;
    Hand* hand = nullptr;
    Platform::LineRenderer* lr = nullptr;
};

TEST_F(PlayerControlTest, ReleasingADragThatBeganOnTheHeldDieThrowsItWithTheDragsForce) {
    struct Case {
        const char* name;
        Vector2 drag;
    };
    // The force is three times the sideways drag, 500 plus 1.25 times the upward drag, and three
    // times the upward drag forwards. So {40, 100} gives (120, 625, 300), and {0, -100} gives (0,
    // 375, -300): a weaker lift and a throw backwards.
    const Case cases[] = {
        {"up and right", {40, 100}},
        {"up and left", {-60, 200}},
        {"straight down: the upward part shrinks", {0, -100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Later rounds wait here for the refill that follows the previous throw.
        Dice* held = NextHeldDice();
        ASSERT_NE(held, nullptr);
        Drag(ScreenPointOf(*held), c.drag);
        EXPECT_EQ(player->preparedDice.Get(), held);
        EXPECT_EQ(lr->positionCount(), 0) << "the release hides the line";
        ASSERT_TRUE(WaitThrown(*held));
        // The die has left the hand by now; one more frame lets physics turn the force into
        // velocity.
        StepFrames(1);
        const auto* body = held->GetComponent<Platform::Rigidbody>();
        // A force applied once is force × step / mass of velocity; the camera's axes are the world's here.
        const Vector3 force(3 * c.drag.x, 500 + 1.25f * c.drag.y, 3 * c.drag.y);
        const Vector3 expected = force * (Platform::Time::fixedDeltaTime() / body->mass());
        EXPECT_NEAR(body->velocity().x, expected.x, 0.05f * expected.magnitude());
        EXPECT_NEAR(body->velocity().z, expected.z, 0.05f * expected.magnitude());
        // Besides, gravity may have acted for a step.
        const float gravityStep = (9.81f + CustomGravity::DEFAULT_GRAVITY) * Platform::Time::fixedDeltaTime();
        EXPECT_NEAR(body->velocity().y, expected.y, 0.1f * expected.magnitude() + gravityStep);
        EXPECT_EQ(character->transform()->localEulerAngles(), Vector3()) << "aiming does not turn the character";
    }
}

TEST_F(PlayerControlTest, AimingDrawsTwentyPointsFromTheDieAlongTheFlight) {
    Dice* held = hand->DiceHeld();
    ASSERT_NE(held->GetComponent<CustomGravity>(), nullptr);
    const float gravity = held->GetComponent<CustomGravity>()->Gravity();
    const Vector2 drag(30, 80);
    // The finger stays down, because releasing would clear the line and throw the die.
    Drag(ScreenPointOf(*held), drag, false);
    ASSERT_EQ(lr->positionCount(), TrajectoryPreview::SEGMENT_COUNT);
    // The line follows the share of the force that a unit of the die's mass gets.
    const Vector3 force = Vector3(3 * drag.x, 500 + 1.25f * drag.y, 3 * drag.y) / held->GetComponent<Platform::Rigidbody>()->mass();
    const float dt = Platform::Time::fixedDeltaTime();
    const Vector3 start = held->transform()->position();
    for (int i : {0, 1, 10, 19}) {
        // Twenty points cover one second at most: point 0 is the die itself, point 10 lies at 0.5
        // and point 19 at 0.95 seconds. For this drag the force before dividing by mass is (90,
        // 600, 240), and at point 10 gravity has pulled the line down by 0.125 times its total
        // strength.
        const float t = static_cast<float>(i) / 20;
        const Vector3 expected = start + force * (dt * t) - Vector3::up() * (0.5f * (9.81f + gravity) * t * t);
        EXPECT_NEAR((lr->GetPosition(i) - expected).magnitude(), 0, 1e-4f) << "point " << i;
    }
    EXPECT_FALSE(held->IsActive()) << "aiming alone throws nothing";
}

TEST_F(PlayerControlTest, ADragAnywhereElseTurnsTheCharacterWithinThePitchLimits) {
    struct Case {
        const char* name;
        Vector2 drag;
        float pitch, yaw;
    };
    // Headless screens have the reference height: a pixel turns by a tenth of a degree.
    const Case cases[] = {
        {"right turns the yaw", {100, 0}, 0, 10},
        {"up lowers the pitch", {0, 100}, -10, 0},
        {"far up stops at -15", {-50, 700}, -15, -5},
        {"far down stops at +40", {0, -1200}, 40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Turns add up from one drag to the next, so each case starts again from zero.
        character->transform()->SetLocalEulerAngles({});
        Drag({100, 2500}, c.drag);
        EXPECT_EQ(player->preparedDice.Get(), nullptr);
        const Vector3 angles = character->transform()->localEulerAngles();
        // DeltaAngle folds the angle into -180 to 180, so a pitch reported as 350 compares as -10.
        EXPECT_NEAR(Platform::Mathf::DeltaAngle(0, angles.x), c.pitch, 1e-2f);
        EXPECT_NEAR(Platform::Mathf::DeltaAngle(0, angles.y), c.yaw, 1e-2f);
        EXPECT_FALSE(hand->DiceHeld()->IsActive());
    }
}

TEST_F(PlayerControlTest, PitchAccumulatesAcrossDragsAndStaysClamped) {
    Drag({100, 2500}, {0, 100});
    // Two drags of -10 degrees would make -20 and stop at -15. The 25 degrees back then end at 10;
    // had the excess been remembered, they would end at 5.
    Drag({100, 2500}, {0, 100});
    EXPECT_NEAR(Platform::Mathf::DeltaAngle(0, character->transform()->localEulerAngles().x), -15, 1e-2f);
    Drag({100, 2500}, {0, -250});
    EXPECT_NEAR(Platform::Mathf::DeltaAngle(0, character->transform()->localEulerAngles().x), 10, 1e-2f);
}

TEST_F(PlayerControlTest, ATouchOnAThrownDieTurnsInsteadOfAimingAndOneOnItsEmptySlotDoesNothing) {
    Dice* held = hand->DiceHeld();
    const Vector2 slot = ScreenPointOf(*held);
    // Marks the die as thrown without the delay or a force, and moves it aside so that its slot
    // and the die itself can be touched separately.
    held->ForceSetIsActive(true);
    held->transform()->SetPosition(held->transform()->position() + Vector3(1, 0, 0));
    StepFrames(1);
    Drag(slot, {100, 0});
    EXPECT_EQ(player->preparedDice.Get(), nullptr);
    EXPECT_EQ(character->transform()->localEulerAngles().y, 0) << "a throw tried before the die is back";
    // The die's position is projected afresh, since it no longer lies at the slot. It is in
    // flight, so the 100 pixels turn the character by 10 degrees as they would on empty ground.
    Drag(ScreenPointOf(*held), {100, 0});
    EXPECT_EQ(player->preparedDice.Get(), nullptr);
    EXPECT_NEAR(Platform::Mathf::DeltaAngle(0, character->transform()->localEulerAngles().y), 10, 1e-2f);
    EXPECT_EQ(lr->positionCount(), 0);
}

TEST_F(PlayerControlTest, NoTouchEventOutsidePlaying) {
    int touches = 0, swipes = 0, releases = 0;
    // These events belong to the class and outlive the test, while the handlers capture local
    // counters by reference. The returned handles are therefore kept, and all three handlers
    // removed at the end.
    const auto touch = Inputs::OnTouch.Add([&](Platform::PanGestureRecognizer&) { ++touches; });
    const auto swipe = Inputs::OnSwipe.Add([&](Platform::PanGestureRecognizer&) { ++swipes; });
    const auto release = Inputs::OnRelease.Add([&](Platform::PanGestureRecognizer&) { ++releases; });
    Dice* held = hand->DiceHeld();

    // The touch and the swipe happen while playing and are counted. The finger lifts after the
    // change to Lose, so the matching release is not reported.
    Drag(ScreenPointOf(*held), {0, 100}, false);
    game->SetState(Game::States::Lose);
    Input::QueuePointer(PointerPhase::Up, ScreenPointOf(*held) + Vector2(0, 100));
    StepFrames(1);
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(swipes, 1);
    EXPECT_EQ(releases, 0) << "a drag that ends after the game left Playing releases nothing";

    // A complete drag outside Playing leaves all three counts as they were, and neither turns the
    // character nor throws the die.
    Drag({100, 2500}, {100, 0});
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(swipes, 1);
    EXPECT_EQ(releases, 0);
    EXPECT_FALSE(player->isControlled);
    EXPECT_NEAR(Platform::Mathf::DeltaAngle(0, character->transform()->localEulerAngles().y), 0, 1e-2f);
    EXPECT_FALSE(held->IsActive());

    Inputs::OnTouch.Remove(touch);
    Inputs::OnSwipe.Remove(swipe);
    Inputs::OnRelease.Remove(release);
}

TEST_F(PlayerControlTest, KeyGAddsADieToTheLeftHandOnlyWhilePlaying) {
    ASSERT_EQ(hand->NbDicesStacked(), 1);
    Input::QueueKey(KeyCode::G, true);
    StepFrames(1);
    Input::QueueKey(KeyCode::G, false);
    StepFrames(1);
    EXPECT_EQ(hand->NbDicesStacked(), 2);

    game->SetState(Game::States::Lose);
    // Two dice fill the stack, so an unchanged count would prove nothing. Throwing them makes room
    // first, and the one second that follows is too short for a refill to disturb the count.
    hand->ThrowDicePreview({0, 500, 0});
    StepSeconds(1);
    const int stacked = hand->NbDicesStacked();
    Input::QueueKey(KeyCode::G, true);
    StepFrames(1);
    EXPECT_EQ(hand->NbDicesStacked(), stacked);
}

}  // namespace
}  // namespace Orvane::Testing
