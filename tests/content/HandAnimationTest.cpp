/*
 * Checks the hand's rig and its animations through the grip, the transform that carries the dice.
 * SetUp rigs a hand, hangs a die on the grip and steps a frame; the tests then read the grip's
 * pose and the animator's state, at rest and after setting triggers.
 */
#include <gtest/gtest.h>

#include "content/HandAnimation.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "support/SceneFixture.h"

namespace Orvane::Testing {
namespace {

using Content::HandAnimation;
using Platform::Vector3;

class HandAnimationTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Platform::GameObject* hand = Create("Hand");
        hand->transform()->SetPosition({1, 0, -10});
        // The point given to Rig is a world position, not an offset from the hand at (1, 0, -10).
        grip = HandAnimation::Rig(*hand, {0.5f, 15, -15}).transform();
        die = Create("Die", grip);
        animator = hand->GetComponent<Platform::Animator>();
        StepFrames(1);
    }

    Platform::Transform* grip = nullptr;
    Platform::GameObject* die = nullptr;
    Platform::Animator* animator = nullptr;
};

TEST_F(HandAnimationTest, GripSitsWhereTheHeldDieShowsAndHoldsItsDice) {
    EXPECT_EQ(grip->position(), (Vector3{0.5f, 15, -15}));
    EXPECT_EQ(die->transform()->position(), grip->position());
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(HandAnimationTest, ThrowAndFetchMoveTheGripAndComeBackToRestDefeatStaysDown) {
    struct Case {
        const char* trigger;
        float length;
        bool backToRest;
    };
    // The cases share one animator, so Defeat must come last: it does not return to Idle, and
    // nothing here brings the hand back.
    const Case cases[] = {{"Throw", HandAnimation::THROW_LENGTH, true},
                          {"Fetch", HandAnimation::FETCH_LENGTH, true},
                          {"Defeat", HandAnimation::DEFEAT_LENGTH, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trigger);
        Platform::LogCapture log;
        animator->SetTrigger(c.trigger);
        StepFrames(1);
        EXPECT_TRUE(animator->IsInState(c.trigger));
        StepSeconds(c.length / 2);
        EXPECT_GT(Platform::Quaternion::Angle(grip->localRotation(), Platform::Quaternion::identity()), 5.0f) << "in motion";
        // With the half already stepped this makes 1.5 lengths plus 0.2 seconds, well past the end
        // of the motion.
        StepSeconds(c.length + 0.2f);
        const bool atRest = Platform::Quaternion::Angle(grip->localRotation(), Platform::Quaternion::identity()) < 0.5f &&
                            grip->localScale() == Vector3::one();
        EXPECT_EQ(atRest, c.backToRest);
        EXPECT_EQ(animator->IsInState("Idle"), c.backToRest);
        EXPECT_TRUE(log.Records().empty()) << "every parameter the hands use is known";
    }
}

}  // namespace
}  // namespace Orvane::Testing
