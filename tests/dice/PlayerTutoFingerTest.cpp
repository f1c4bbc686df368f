/*
 * Checks the finger that mimes a throw: it travels from a hand's start point to the end point,
 * begins again each second, changes hands on a throw and vanishes when stopped. The fixture places
 * the points in the world, while the finger's own position is compared in screen coordinates, so
 * expected places go through OnScreen. A test calls AddFinger first and then SetSequence, which
 * puts the finger at its start.
 */
#include <gtest/gtest.h>

#include "core/Cam.h"
#include "dice/Hand.h"
#include "dice/TutoFinger.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "support/GameSceneFixture.h"

namespace Orvane::Testing {
namespace {

using Platform::GameObject;
using Platform::Transform;
using Platform::Vector3;

// Two hands with a start point each in the world, an end point further up, and the camera that projects them.
class PlayerTutoFingerTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        GameObject* camera = Create("Camera");
        cam = camera->AddComponent<Cam>();
        cam->nqCamera = camera->AddComponent<Platform::Camera>();
        left = AddHand("LeftHand", {-1, -1, 10});
        right = AddHand("RightHand", {1, -1, 10});
        end = Create("End")->transform();
        end->SetPosition({0, 2, 10});
    }

    Hand* AddHand(const char* name, const Vector3& point) {
        GameObject* object = Create(name);
        auto* hand = object->AddComponent<Hand>();
        // StartOf finds this point as child 0, so it must stay the hand's first child.
        Create("Start", object->transform())->transform()->SetPosition(point);
        return hand;
    }

    static Transform* StartOf(const Hand* hand) { return hand->transform()->GetChild(0); }

    // Pass null as `second` for a finger with one start point. The object is activated only after
    // SetPoints, so the component never runs without its points.
    TutoFinger* AddFinger(Transform* second) {
        GameObject* object = Create("Finger");
        object->SetActive(false);
        object->transform()->SetPosition({0, 0, 0});
        auto* finger = object->AddComponent<TutoFinger>();
        finger->SetPoints(StartOf(left), second, end);
        object->SetActive(true);
        StepFrames(1);
        return finger;
    }

    Vector3 OnScreen(const Transform* point) const {
        Vector3 screen = cam->nqCamera->WorldToScreenPoint(point->position());
        // The projected z is depth, which would otherwise count in the distances to the finger.
        screen.z = 0;
        return screen;
    }

    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }

    Hand* left = nullptr;
    Hand* right = nullptr;
    Transform* end = nullptr;
};

TEST_F(PlayerTutoFingerTest, TheFingerMovesFromTheStartToTheEndEverySecond) {
    TutoFinger* finger = AddFinger(StartOf(right));
    finger->SetSequence();
    const Vector3 start = OnScreen(StartOf(left));
    const Vector3 stop = OnScreen(end);
    EXPECT_LT(Distance(finger->transform()->position(), start), 1e-3f);
    const float span = Distance(start, stop);
    StepSeconds(0.5f);
    const float progress = Distance(finger->transform()->position(), start) / span;
    // On the straight line the distances to both ends add up to the span: at progress 0.4 the
    // finger must be 0.6 of the span from the stop. A detour would make the sum larger.
    EXPECT_NEAR(Distance(finger->transform()->position(), stop), (1 - progress) * span, 1e-2f * span) << "on the way";
    EXPECT_GT(progress, 0.3f);
    EXPECT_LT(progress, 0.9f);
    StepSeconds(0.45f);
    EXPECT_LT(Distance(finger->transform()->position(), stop), 0.05f * span) << "at the end";
    // 1.05 s after the start, so the second run has just begun.
    StepSeconds(0.1f);
    EXPECT_LT(Distance(finger->transform()->position(), start), 0.05f * span) << "and from the start again";
}

TEST_F(PlayerTutoFingerTest, ThrowsMoveTheFingerBetweenTheStartPoints) {
    struct Case {
        const char* name;
        bool second;
        Hand* thrower;
        Hand* expectedStart;
    };
    // The cases run in order on a finger that keeps its place. The third shows that a throw
    // switches to the other point whoever throws: the left hand throws while the finger is at the
    // left, and it goes right.
    const Case cases[] = {
        {"two points: to the second", true, right, right},
        {"two points: back to the first", true, left, left},
        {"two points: to the second again", true, left, right},
        {"one point: stays", false, left, left},
        {"one point: still stays", false, left, left},
    };
    TutoFinger* two = AddFinger(StartOf(right));
    two->SetSequence();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Runs once, at the first one-point case. The old finger is stopped, and so deactivated,
        // to leave the new one for the search below.
        if (!c.second && two != nullptr) {
            two->StopEverything();
            two = nullptr;
            AddFinger(nullptr)->SetSequence();
        }
        c.thrower->OnThrow.Raise();
        const auto* finger = Platform::Scene::Active()->FindObjectOfType<TutoFinger>();
        ASSERT_NE(finger, nullptr);
        EXPECT_LT(Distance(finger->transform()->position(), OnScreen(StartOf(c.expectedStart))), 1e-3f);
        // Lets the finger leave its start point, so that in the next case only a restart can bring
        // it back there.
        StepFrames(10);
    }
}

TEST_F(PlayerTutoFingerTest, StoppingHidesTheFingerAndEndsItsMime) {
    TutoFinger* finger = AddFinger(StartOf(right));
    finger->SetSequence();
    // The mime must be under way, or finding no tween afterwards would prove nothing.
    StepFrames(5);
    finger->StopEverything();
    EXPECT_FALSE(finger->gameObject()->activeSelf());
    EXPECT_FALSE(Platform::Tweens::IsTweening(finger->transform()));
}

}  // namespace
}  // namespace Orvane::Testing
