/*
 * Drives an animator through a small monster controller and checks the state it ends in, the clip
 * events that reach a receiver and the poses its curves give to child objects. The fixture builds
 * the monster with a body and an arm below it, then adds the receiver and the animator. Tests set
 * parameters first and step frames afterwards, because transitions are taken while the scene
 * steps. The receiver notes each event with the animator's time, so counts and timing can be
 * checked later. The controller is shared, while state, time and parameters belong to each
 * animator.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/NearlyEqual.h"
#include "platform/anim/Animator.h"
#include "support/SceneFixture.h"

namespace Orvane::Testing {
namespace {

using Platform::AnimatedProperty;
using Platform::AnimationClip;
using Platform::Animator;
using Platform::AnimatorCondition;
using Platform::AnimatorController;
using Platform::GameObject;
using Platform::Vector3;

// Answers the methods that clips call by name and notes each call with the state time the animator had reached.
class Receiver : public Platform::Component {
public:
    std::vector<std::string> calls;
    std::vector<float> atTimes;
    // Runs inside the event, after the call has been noted, so a test can disturb the animator in
    // the middle of its step.
    std::function<void(std::string_view)> onCall;

    bool CallMethod(std::string_view name) override {
        if (name != "HitTarget" && name != "Step") return false;
        calls.emplace_back(name);
        // An animator has to sit on the same object, as the fixture and the prefab test arrange.
        const Animator* animator = GetComponent<Animator>();
        // Read before onCall, which may rebind the animator and so put its time back to 0.
        atTimes.push_back(animator->normalizedTime());
        if (onCall) onCall(name);
        return true;
    }
    size_t Count(std::string_view name) const { return std::count(calls.begin(), calls.end(), name); }
};

// A monster's controller: Idle (1 s loop, bobbing the body), Walk (0.5 s loop, a "Step" at 0.25) while "walk" is
// set, Attack on the trigger "attack" from any state (1 s, "HitTarget" at 0.4) back to Walk or Idle, and Cheer when
// "joy" exceeds 0.5.
std::shared_ptr<AnimatorController> MonsterController() {
    auto idle = std::make_shared<AnimationClip>("Idle", 1.0f, true);
    // Height goes from 0 to 1 and back, so it is 0.5 at both 0.25 s and 0.75 s. The first and last
    // keys are equal, which lets the loop close without a jump.
    idle->AddCurve("Body", AnimatedProperty::LocalPosition, {{0, {0, 0, 0}}, {0.5f, {0, 1, 0}}, {1, {0, 0, 0}}});
    auto walk = std::make_shared<AnimationClip>("Walk", 0.5f, true);
    walk->AddEvent(0.25f, "Step");
    walk->AddCurve("Body", AnimatedProperty::LocalEulerAngles, {{0, {0, 0, -10}}, {0.25f, {0, 0, 10}}, {0.5f, {0, 0, -10}}});
    auto attack = std::make_shared<AnimationClip>("Attack", 1.0f);
    attack->AddEvent(0.4f, "HitTarget");
    attack->AddCurve("Body/Arm", AnimatedProperty::LocalScale, {{0, {1, 1, 1}}, {1, {1, 3, 1}}});
    auto controller = std::make_shared<AnimatorController>();
    // The state added first is the one the animator starts in and returns to on Rebind; no other
    // call here chooses a default.
    controller->AddState("Idle", idle);
    controller->AddState("Walk", walk);
    controller->AddState("Attack", attack);
    // It has no clip, and no transition of its own leads out of it; only the one from any state
    // does.
    controller->AddState("Cheer");
    EXPECT_TRUE(controller->AddTransition("Idle", "Walk", {AnimatorCondition::IsTrue("walk")}));
    EXPECT_TRUE(controller->AddTransition("Walk", "Idle", {AnimatorCondition::IsFalse("walk")}));
    EXPECT_TRUE(controller->AddTransition(AnimatorController::ANY_STATE_NAME, "Attack", {AnimatorCondition::Trigger("attack")}));
    // The last argument holds the transition back until the clip has played through, so a set
    // "walk" does not cut the attack short.
    EXPECT_TRUE(controller->AddTransition("Attack", "Walk", {AnimatorCondition::IsTrue("walk")}, 1.0f));
    EXPECT_TRUE(controller->AddExitTransition("Attack"));
    EXPECT_TRUE(controller->AddTransition("Idle", "Cheer", {AnimatorCondition::Greater("joy", 0.5f)}));
    return controller;
}

class AnimatorTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        monster = Create("Monster");
        body = Create("Body", monster->transform())->transform();
        arm = Create("Arm", body)->transform();
        receiver = monster->AddComponent<Receiver>();
        animator = monster->AddComponent<Animator>();
        // The body and the arm exist by now, so the curve paths "Body" and "Body/Arm" have
        // something to lead to. The animator enters Idle right here, without a frame being
        // stepped.
        animator->SetController(controller);
    }
    void TearDown() override {
        receiver = nullptr;
        SceneFixture::TearDown();
    }

    // Built once for each test and kept when a test calls SetUp again, since playing never changes
    // it.
    std::shared_ptr<AnimatorController> controller = MonsterController();
    GameObject* monster = nullptr;
    Platform::Transform* body = nullptr;
    Platform::Transform* arm = nullptr;
    Receiver* receiver = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggersFireOneTransitionAndAreUsedUp) {
    EXPECT_EQ(animator->currentStateName(), "Idle");
    animator->SetTrigger("attack");
    // Setting a trigger twice counts once: a single transition must leave it clear.
    animator->SetTrigger("attack");
    StepFrames(1);
    EXPECT_EQ(animator->currentStateName(), "Attack");
    EXPECT_FALSE(animator->IsTriggerSet("attack")) << "used up by the transition";

    // Set while attacking, it waits (no transition into the playing state) and starts the next attack.
    animator->SetTrigger("attack");
    StepFrames(5);
    EXPECT_TRUE(animator->IsTriggerSet("attack"));
    // Together with the five frames this runs past the end of the 1 s clip, so the waiting trigger
    // has been used for a second attack whose time is still small.
    StepSeconds(1);
    EXPECT_EQ(animator->currentStateName(), "Attack");
    EXPECT_LT(animator->normalizedTime(), 0.15f) << "a fresh attack right after the first";
    EXPECT_FALSE(animator->IsTriggerSet("attack"));

    // A trigger reset before the animator steps never fires.
    StepSeconds(1.1f);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    animator->SetTrigger("attack");
    animator->ResetTrigger("attack");
    StepFrames(3);
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, BoolAndFloatConditionsChooseTheStateAndWhereAnAttackReturnsTo) {
    animator->SetBool("walk", true);
    StepFrames(1);
    EXPECT_EQ(animator->currentStateName(), "Walk");
    EXPECT_TRUE(animator->GetBool("walk"));
    animator->SetBool("walk", false);
    StepFrames(1);
    EXPECT_EQ(animator->currentStateName(), "Idle");

    for (bool walking : {true, false}) {
        SCOPED_TRACE(walking ? "walking" : "standing");
        animator->SetBool("walk", walking);
        animator->SetTrigger("attack");
        StepFrames(1);
        // In both rounds a "walk" transition and the one from any state could be taken in this
        // same frame, and the attack has to win.
        ASSERT_EQ(animator->currentStateName(), "Attack");
        StepSeconds(0.9f);
        EXPECT_EQ(animator->currentStateName(), "Attack") << "plays its whole clip first";
        StepSeconds(0.2f);
        EXPECT_EQ(animator->currentStateName(), walking ? "Walk" : "Idle");
    }

    animator->SetBool("walk", false);
    StepFrames(2);
    animator->SetFloat("joy", 0.4f);
    StepFrames(1);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    animator->SetFloat("joy", 0.6f);
    StepFrames(1);
    EXPECT_EQ(animator->currentStateName(), "Cheer");
    EXPECT_FLOAT_EQ(animator->GetFloat("joy"), 0.6f);
}

TEST_F(AnimatorTest, HitTargetFiresOncePerAttackAtItsTimeWhateverTheFrameLength) {
    // The lengths run from a small part of the clip to more than all of it: a step of 1.5 s
    // crosses the event at 0.4 and the clip's end together.
    for (float frame : {1.0f / 60, 0.3f, 0.75f, 1.5f}) {
        SCOPED_TRACE(testing::Message() << "frames of " << frame << " s");
        animator->Rebind();
        receiver->calls.clear();
        receiver->atTimes.clear();
        // The clock limits how long a frame may count; the limit has to lie above the longest
        // frame here, or the long steps would be cut.
        scene->clock().SetMaximumDeltaTime(2);
        for (int attack = 0; attack < 3; ++attack) {
            animator->SetTrigger("attack");
            // Long enough for the 1 s attack and the way back to Idle, so the next trigger starts
            // from rest.
            StepSeconds(1.6f, frame);
            EXPECT_EQ(animator->currentStateName(), "Idle");
        }
        ASSERT_EQ(receiver->Count("HitTarget"), 3u);
        // Called in the step that passed 0.4 of the clip: within one frame after it.
        for (float at : receiver->atTimes) {
            EXPECT_GE(at, 0.4f);
            // The clip lasts 1 s, so normalized time and seconds are the same number and the frame
            // length can serve as the bound.
            EXPECT_LE(at, 0.4f + frame + 1e-4f);
        }
    }
}

TEST_F(AnimatorTest, LoopingClipEventsFireOncePerLoopEvenWhenAFrameSpansSeveralLoops) {
    scene->clock().SetMaximumDeltaTime(2);
    animator->SetBool("walk", true);
    StepFrames(1, 0);  // into Walk without playing any of it
    ASSERT_EQ(animator->currentStateName(), "Walk");
    StepFrames(1, 1.3f);  // 2.6 loops: passes 0.25, 0.75 and 1.25 of state time
    EXPECT_EQ(receiver->Count("Step"), 3u);
    StepSeconds(0.7f);  // to 2.0: passes 1.75
    EXPECT_EQ(receiver->Count("Step"), 4u);
}

TEST_F(AnimatorTest, CurvesPoseTheNamedTransforms) {
    StepSeconds(0.25f);
    EXPECT_NEAR(body->localPosition().y, 0.5f, 0.02f);
    StepSeconds(0.5f);
    EXPECT_NEAR(body->localPosition().y, 0.5f, 0.02f) << "on the way down";
    StepSeconds(0.75f);  // 1.5 s: half way through the second loop
    EXPECT_NEAR(body->localPosition().y, 1.0f, 0.02f);

    animator->SetBool("walk", true);
    StepFrames(1);
    StepSeconds(0.125f);
    // Half way between the first two keys the roll is 0. It turns 20 degrees in 0.25 s, or 80 a
    // second, so the tolerance allows about 0.019 s of drift. DeltaAngle is needed because an
    // angle just below 0 may read as nearly 360.
    EXPECT_NEAR(Platform::Mathf::DeltaAngle(0, body->localEulerAngles().z), 0, 1.5f);
    animator->SetTrigger("attack");
    StepFrames(1);
    StepSeconds(0.5f);
    // The scale grows from 1 to 3 over 1 s, so it is 2 half way.
    EXPECT_NEAR(arm->localScale().y, 2.0f, 0.05f);
    StepSeconds(2);
    // The animator is back in Walk, which has no curve for the arm, so nothing overwrites the last
    // value the attack wrote.
    EXPECT_NEAR(arm->localScale().y, 3.0f, 1e-4f) << "held at the clip's end";
}

TEST_F(AnimatorTest, ABoneDestroyedWhilePlayingIsLeftAloneAndWhatTakesItsPlaceIsNotPosed) {
    animator->SetTrigger("attack");
    StepFrames(1);
    StepSeconds(0.2f);
    Platform::Object::Destroy(arm->gameObject());
    StepFrames(1);  // gone at the end of this frame
    // New objects may take the arm's memory and its slot of the object table.
    std::vector<GameObject*> intruders;
    for (int i = 0; i < 4; ++i) intruders.push_back(Create("Intruder", body));
    StepSeconds(0.5f);
    EXPECT_EQ(animator->currentStateName(), "Attack");
    // The attack is about 0.7 s in, so a curve still writing through the old arm would show as a y
    // scale of about 2.4.
    for (const GameObject* intruder : intruders) EXPECT_EQ(intruder->transform()->localScale(), Vector3::one());
}

TEST_F(AnimatorTest, SpeedZeroDisabledAndTimeScaleZeroEachStopTheClipAndItsEvents) {
    struct Case {
        const char* what;
        std::function<void()> stop;
        std::function<void()> resume;
    };
    const Case cases[] = {
        {"speed 0", [this] { animator->SetSpeed(0); }, [this] { animator->SetSpeed(1); }},
        {"disabled", [this] { animator->SetEnabled(false); }, [this] { animator->SetEnabled(true); }},
        {"time scale 0", [this] { scene->clock().SetTimeScale(0); }, [this] { scene->clock().SetTimeScale(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        animator->Rebind();
        receiver->calls.clear();
        animator->SetTrigger("attack");
        // Stops at about 0.3, short of the event at 0.4. If the clip ran on, the second that
        // follows would pass the event; the 0.2 s after resuming must pass it once.
        StepSeconds(0.3f);
        c.stop();
        const float time = animator->normalizedTime();
        const Vector3 scale = arm->localScale();
        StepSeconds(1);
        EXPECT_FLOAT_EQ(animator->normalizedTime(), time);
        EXPECT_EQ(arm->localScale(), scale);
        EXPECT_EQ(receiver->Count("HitTarget"), 0u);
        c.resume();
        StepSeconds(0.2f);
        EXPECT_EQ(receiver->Count("HitTarget"), 1u);
    }
}

TEST_F(AnimatorTest, SpeedScalesPlayback) {
    animator->SetSpeed(2);
    animator->SetTrigger("attack");
    StepFrames(1);
    StepSeconds(0.25f);
    // The frame that enters the attack already plays part of it: at speed 2 it adds 2 * FRAME, and
    // the 0.25 s after it add 0.5.
    EXPECT_NEAR(animator->normalizedTime(), 0.5f + 2 * FRAME, 1e-3f);
    EXPECT_EQ(receiver->Count("HitTarget"), 1u);
}

TEST_F(AnimatorTest, RebindReturnsToTheDefaultStateWithDefaultParametersAndItsPose) {
    animator->SetBool("walk", true);
    animator->SetTrigger("attack");
    StepSeconds(0.6f);
    ASSERT_EQ(animator->currentStateName(), "Attack");
    // Attack has no curve for the body, so this position would stay. Rebind has to replace it with
    // Idle's first key without waiting for a frame.
    body->SetLocalPosition({3, 3, 3});
    animator->Rebind();
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_EQ(animator->normalizedTime(), 0);
    EXPECT_FALSE(animator->GetBool("walk"));
    EXPECT_EQ(body->localPosition(), Vector3(0, 0, 0)) << "the default state's first pose, at once";
    // A "walk" or a trigger that had survived Rebind would take the monster out of Idle during
    // this second.
    StepSeconds(1);
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, CopiesShareTheControllerButPlayOnTheirOwn) {
    auto prefab = GameObject::CreateTemplate("Prefab");
    GameObject::Create("Body", prefab->transform());
    prefab->AddComponent<Receiver>();
    prefab->AddComponent<Animator>()->SetController(controller);
    GameObject* first = Platform::Instantiate(*prefab);
    GameObject* second = Platform::Instantiate(*prefab);
    Animator* firstAnimator = first->GetComponent<Animator>();
    Animator* secondAnimator = second->GetComponent<Animator>();
    EXPECT_EQ(firstAnimator->controller(), secondAnimator->controller());
    // Parameters are kept in each animator, so the second copy stays in Idle although both use one
    // controller.
    firstAnimator->SetBool("walk", true);
    StepSeconds(0.25f);
    EXPECT_EQ(firstAnimator->currentStateName(), "Walk");
    EXPECT_EQ(secondAnimator->currentStateName(), "Idle");
    EXPECT_NEAR(second->transform()->Find("Body")->localPosition().y, 0.5f, 0.05f) << "poses its own body";
    EXPECT_EQ(prefab->GetComponent<Animator>()->normalizedTime(), 0) << "the template never plays";

    // A copy of a playing object starts over.
    GameObject* third = Platform::Instantiate(*first);
    EXPECT_EQ(third->GetComponent<Animator>()->currentStateName(), "Idle");
    EXPECT_FALSE(third->GetComponent<Animator>()->GetBool("walk"));
}

TEST_F(AnimatorTest, EventReceiversMayDisableDestroyOrResetTheAnimator) {
    struct Case {
        const char* what;
        std::function<void()> react;
        // The state expected after the frame. Null marks the case in which the monster is gone and
        // its animator must not be read any more.
        const char* stateAfter;
    };
    const Case cases[] = {
        {"disables it", [this] { animator->SetEnabled(false); }, "Attack"},
        {"destroys its object", [this] { Platform::Object::Destroy(monster); }, nullptr},
        {"rebinds it", [this] { animator->Rebind(); }, "Idle"},
        {"adds an animator", [this] { Create("Late")->AddComponent<Animator>()->SetController(controller); }, "Idle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();  // a fresh scene and monster
        int hits = 0;
        receiver->onCall = [&](std::string_view) {
            ++hits;
            c.react();
        };
        scene->clock().SetMaximumDeltaTime(2);
        animator->SetTrigger("attack");
        // One step reaches both the event and the clip's end. An animator disabled by the event
        // must stay in Attack although the way out was due in the same step, and a rebound one
        // must not fire the event again. When another animator is added meanwhile, this one goes
        // on to Idle as usual.
        StepFrames(1, 1.5f);
        EXPECT_EQ(hits, 1);
        if (c.stateAfter == nullptr) {
            EXPECT_EQ(scene->roots().size(), 0u);
            continue;
        }
        EXPECT_EQ(animator->currentStateName(), c.stateAfter);
        // The callback refers to `hits`, which ends with this round, so it is taken off first.
        receiver->onCall = nullptr;
    }
}

TEST_F(AnimatorTest, UnknownParametersAndStatesAreRefusedWithAMessage) {
    // The controller knows its parameters and their kinds from the conditions of its transitions:
    // "flying" occurs in none of them, and "walk" occurs as a bool.
    animator->SetBool("flying", true);
    EXPECT_FALSE(animator->GetBool("flying"));
    EXPECT_TRUE(log.Contains("animator of 'Monster' has no such parameter: 'flying'"));
    animator->SetTrigger("walk");  // a bool, not a trigger
    StepFrames(1);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_FALSE(animator->Play("Sleep"));
    EXPECT_TRUE(animator->Play("Walk"));
    EXPECT_EQ(animator->currentStateName(), "Walk");
    // A transition is refused when its target state does not exist, and also when it uses a known
    // parameter as another kind, here the bool "walk" as a trigger.
    EXPECT_FALSE(controller->AddTransition("Idle", "Sleep", {}));
    EXPECT_FALSE(controller->AddTransition("Idle", "Walk", {AnimatorCondition::Trigger("walk")}));
}

}  // namespace
}  // namespace Orvane::Testing
