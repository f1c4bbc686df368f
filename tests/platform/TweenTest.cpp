/*
 * Drives tweens through a scene stepped frame by frame, and checks the values they write, the
 * callbacks they fire and the state their handles report. A test creates objects in the fixture's
 * scene, starts tweens through the Tweens functions, advances time with Play or StepFrames, then
 * reads the transform or component back. Callbacks report through locals captured by reference, so
 * those locals have to outlive the last callback. In-between values are usually checked under
 * Ease::Linear, where the expected number is the start plus the elapsed share of the distance. A
 * frame lasts 1/60 s, so sampled values carry small rounding errors and are compared with
 * tolerances.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Random.h"
#include "platform/math/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "support/SceneFixture.h"

namespace Orvane::Platform {
namespace {

using Testing::SceneFixture;

// A component with a tweenable value, for the getter/setter form.
class Gauge : public Component {
public:
    float fill = 0;
    Color color = Color::white();
};

// The tween manager is a system of the scene, so Manager() works only while `scene` is set. Tests
// that reset the scene must not call it afterwards and check handles instead.
class TweenTest : public SceneFixture {
protected:
    TweenManager& Manager() { return scene->System<TweenManager>(); }
    // Returns the transform rather than the object because the transform is the tween target here,
    // and the same pointer later selects tweens in Kill, Complete and IsTweening.
    Transform* NewObject(const char* name = "object") { return Create(name)->transform(); }
    // Steps whole frames for `seconds` of game time. Tweens made between frames count from the next frame on.
    void Play(float seconds) { StepSeconds(seconds); }
};

// The tolerance applies to each axis on its own, not to the distance between the points. Callers
// widen it for values sampled in the middle of a tween.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(TweenTest, MovesFromTheCurrentValueToTheEnd) {
    Transform* object = NewObject();
    object->SetLocalPosition({2, 0, 0});
    int completed = 0, killed = 0, started = 0;
    Tween tween = Tweens::LocalMove(object, {12, 0, 0}, 1)
                      .SetEase(Ease::Linear)
                      .OnStart([&] { ++started; })
                      .OnComplete([&] { ++completed; })
                      .OnKill([&] { ++killed; });
    EXPECT_TRUE(tween.IsActive());
    // The tween counts as running as soon as it is made, but OnStart waits for the first update
    // and the position is still untouched.
    EXPECT_EQ(Manager().RunningCount(), 1u);
    EXPECT_EQ(started, 0);
    ExpectNear(object->localPosition(), {2, 0, 0});
    // Half of the second has passed on a linear ease: 2 + (12 - 2) * 0.5 = 7.
    Play(0.5f);
    EXPECT_EQ(started, 1);
    ExpectNear(object->localPosition(), {7, 0, 0});
    EXPECT_NEAR(tween.Elapsed(), 0.5f, 1e-4);
    Play(0.5f);
    ExpectNear(object->localPosition(), {12, 0, 0});
    EXPECT_EQ(completed, 1);
    // OnKill also fires when a tween ends by itself, so it can serve as the one cleanup hook for
    // both endings.
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(Manager().RunningCount(), 0u);
    // Time after the end must not fire OnComplete a second time.
    Play(0.5f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    Transform* object = NewObject();
    Tweens::LocalMoveX(object, 10, 1);
    Play(0.5f);
    // OutQuad is 1 - (1 - t)^2, so t = 0.5 gives 0.75 and x = 7.5. A linear default would give 5.
    EXPECT_NEAR(object->localPosition().x, 7.5f, 1e-3);
}

TEST_F(TweenTest, WorldMoveOfAChildAndSingleAxesLeaveTheOtherAxesFree) {
    Transform* parent = NewObject("parent");
    parent->SetPosition({100, 0, 0});
    Transform* child = Create("child", parent)->transform();
    // The end value is in world space. The parent stands at x = 100 without rotation or scale, so
    // world 110 has to come out as local 10.
    Tweens::Move(child, {110, 5, 0}, 1).SetEase(Ease::Linear);
    Transform* other = NewObject("other");
    // Two tweens drive the same transform in the same frames. If either wrote the whole vector
    // from its own start, it would undo the other's axis and the end would not be (4, 0, -4).
    Tweens::MoveX(other, 4, 1).SetEase(Ease::Linear);
    Tweens::MoveZ(other, -4, 1).SetEase(Ease::Linear);
    Play(1);
    ExpectNear(child->position(), {110, 5, 0});
    ExpectNear(child->localPosition(), {10, 5, 0});
    ExpectNear(other->position(), {4, 0, -4});
}

TEST_F(TweenTest, ScaleUniformAndRelative) {
    Transform* object = NewObject();
    object->SetLocalScale({2, 2, 2});
    // SetRelative turns the end value into an offset from the start: 2 + 0.5 = 2.5 on each axis,
    // where an absolute end would be 0.5.
    Tweens::Scale(object, 0.5f, 1).SetRelative().SetEase(Ease::Linear);
    Play(1);
    ExpectNear(object->localScale(), {2.5f, 2.5f, 2.5f});
}

// One row of the loop table: x is sampled at `at` seconds and must equal `expected`, then again
// after both loops, where it must equal `end`.
struct LoopCase {
    const char* name;
    LoopType type;
    float at;
    float expected;
    float end;
};

TEST_F(TweenTest, LoopsRestartYoyoOrIncrement) {
    // At 1.25 s the second 1 s loop is a quarter done. Restart begins again at 0 and gives 2.5,
    // Yoyo runs back from 10 and gives 7.5, Incremental carries on from 10 and gives 12.5. After 2
    // s they stand at 10, 0 and 20.
    const LoopCase cases[] = {
        {"restart", LoopType::Restart, 1.25f, 2.5f, 10},
        {"yoyo", LoopType::Yoyo, 1.25f, 7.5f, 0},
        {"incremental", LoopType::Incremental, 1.25f, 12.5f, 20},
    };
    for (const LoopCase& loop : cases) {
        SCOPED_TRACE(loop.name);
        Transform* object = NewObject();
        // Declared inside the loop so that each case counts from zero.
        int steps = 0, completed = 0;
        Tweens::LocalMoveX(object, 10, 1)
            .SetEase(Ease::Linear)
            .SetLoops(2, loop.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completed; });
            Play(loop.at);
        EXPECT_NEAR(object->localPosition().x, loop.expected, 1e-3);
        EXPECT_EQ(steps, 1);
        // Plays the remaining 0.75 s. The last loop counts as a step too, so OnStepComplete has
        // fired twice while OnComplete has fired once.
        Play(2 - loop.at);
        EXPECT_NEAR(object->localPosition().x, loop.end, 1e-4);
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(TweenTest, InfiniteLoopsRunUntilKilledAndIgnoreComplete) {
    Transform* object = NewObject();
    int completed = 0, killed = 0;
    Tween tween = Tweens::LocalMoveX(object, 10, 1)
                      .SetEase(Ease::Linear)
                      .SetLoops(-1, LoopType::Yoyo)
                      .OnComplete([&] { ++completed; })
                      .OnKill([&] { ++killed; });
    // Ten passes of 1 s are done and the eleventh runs forward again, a quarter in: 10 * 0.25 =
    // 2.5. The looser tolerance below leaves room for rounding over 615 summed frame times.
    Play(10.25f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(tween.CompletedLoops(), 10);
    EXPECT_NEAR(object->localPosition().x, 2.5f, 1e-2);
    EXPECT_TRUE(std::isinf(tween.Duration()));
    // An endless tween has no final value to jump to, so Complete leaves it running, and the call
    // by target reports 0 tweens completed.
    tween.Complete();
    EXPECT_EQ(Tweens::Complete(object), 0);
    EXPECT_TRUE(tween.IsActive());
    // Asking for completion does not block the kill: the tween ends and OnKill fires, but
    // OnComplete stays silent because there was no end to reach.
    tween.Kill(true);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(killed, 1);
}

TEST_F(TweenTest, DelayWaitsThenReadsTheStartValue) {
    Transform* object = NewObject();
    int started = 0;
    Tween tween = Tweens::LocalMoveX(object, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++started; });
    Play(0.25f);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(object->localPosition().x, 0);
    object->SetLocalPosition({4, 0, 0});  // moved during the delay: the tween starts from here
    // The delay runs out exactly here, and OnStart fires in that same frame.
    Play(0.25f);
    EXPECT_EQ(started, 1);
    Play(0.5f);
    // Half of the way from 4 to 10 is 7. A start value read when the tween was made would give 5.
    EXPECT_NEAR(object->localPosition().x, 7, 1e-3);
    // One second has passed since the tween was made, but Elapsed leaves out the 0.5 s of delay.
    EXPECT_NEAR(tween.Elapsed(), 0.5f, 1e-3);
    EXPECT_FLOAT_EQ(tween.Delay(), 0.5f);
}

TEST_F(TweenTest, ZeroDurationCompletesOnItsFirstUpdate) {
    Transform* object = NewObject();
    bool completed = false;
    Tween tween = Tweens::LocalMove(object, {1, 2, 3}, 0).OnComplete([&] { completed = true; });
    // Even with no duration nothing happens inside the creating call, which gives the chained
    // OnComplete time to be attached before the tween ends.
    EXPECT_FALSE(completed);
    StepFrames(1);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(tween.IsActive());
    ExpectNear(object->localPosition(), {1, 2, 3});
}

TEST_F(TweenTest, TimeScaleZeroStopsScaledTweensButNotUnscaledOnes) {
    Transform* scaled = NewObject("scaled");
    Transform* unscaled = NewObject("unscaled");
    Tweens::LocalMoveX(scaled, 10, 1).SetEase(Ease::Linear);
    // SetUpdate(true) puts this tween on unscaled time, so the clock's time scale does not reach
    // it.
    Tweens::LocalMoveX(unscaled, 10, 1).SetEase(Ease::Linear).SetUpdate(true);
    scene->clock().SetTimeScale(0);
    Play(0.5f);
    EXPECT_EQ(scaled->localPosition().x, 0);
    EXPECT_NEAR(unscaled->localPosition().x, 5, 1e-3);
    scene->clock().SetTimeScale(2);
    // Play counts unscaled frame time. At scale 2 these 0.25 s are worth 0.5 s to the scaled
    // tween, which goes from 0 to 5, while the unscaled one moves from 5 to 7.5.
    Play(0.25f);
    EXPECT_NEAR(scaled->localPosition().x, 5, 1e-3);
    EXPECT_NEAR(unscaled->localPosition().x, 7.5f, 1e-3);
}

// One way of ending tweens by target. The operation is a plain function pointer, so its lambda
// cannot capture anything, and it returns how many tweens it affected.
struct EndCase {
    const char* name;
    int (*operation)(Transform*);
    float expectedX;
    int expectedCompletions;
};

TEST_F(TweenTest, KillKillCompleteAndCompleteByTarget) {
    // All three act at half time, where x is 5. A bare kill leaves the object there without
    // OnComplete; the other two jump to 10 and fire OnComplete once.
    const EndCase cases[] = {
        {"kill", [](Transform* t) { return Tweens::Kill(t); }, 5, 0},
        {"kill and complete", [](Transform* t) { return Tweens::Kill(t, true); }, 10, 1},
        {"complete", [](Transform* t) { return Tweens::Complete(t); }, 10, 1},
    };
    for (const EndCase& end : cases) {
        SCOPED_TRACE(end.name);
        Transform* object = NewObject();
        Transform* bystander = NewObject("bystander");
        int completed = 0, killed = 0;
        Tweens::LocalMoveX(object, 10, 1)
            .SetEase(Ease::Linear)
            .OnComplete([&] { ++completed; })
            .OnKill([&] { ++killed; });
        // A tween on another target, to show that the operations select by target and leave the
        // rest running.
        Tween other = Tweens::LocalMoveX(bystander, 10, 1);
            Play(0.5f);
        EXPECT_EQ(end.operation(object), 1);
        EXPECT_NEAR(object->localPosition().x, end.expectedX, 1e-3);
        EXPECT_EQ(completed, end.expectedCompletions);
        // OnKill fires exactly once for each of the three ways to end.
        EXPECT_EQ(killed, 1);
        EXPECT_FALSE(Tweens::IsTweening(object));
        EXPECT_TRUE(other.IsActive());
        // Plays past the original end time: a tween that was still alive would move x or fire
        // OnComplete again.
        Play(1);
        EXPECT_NEAR(object->localPosition().x, end.expectedX, 1e-3);
        EXPECT_EQ(completed, end.expectedCompletions);
    }
}

TEST_F(TweenTest, CompleteByTargetFinishesFiniteTweensAndKeepsEndlessOnes) {
    Transform* object = NewObject();
    bool activated = false;
    // The endless spin shares the target but has no end, so Complete by target skips it and counts
    // only the shrink.
    Tween spin = Tweens::Rotate(object, {0, 360, 0}, 0.3f, RotateMode::FastBeyond360).SetLoops(-1);
    Tween shrink = Tweens::Scale(object, 0.1f, 0.5f).OnComplete([&] { activated = true; });
    // Completed in the frame they were made in, before their first update: start values are read at once.
    EXPECT_EQ(Tweens::Complete(object), 1);
    EXPECT_TRUE(activated);
    ExpectNear(object->localScale(), {0.1f, 0.1f, 0.1f});
    EXPECT_FALSE(shrink.IsActive());
    EXPECT_TRUE(spin.IsActive());
}

TEST_F(TweenTest, CompletingAYoyoWithAnEvenCountEndsOnTheStartValue) {
    Transform* object = NewObject();
    object->SetLocalScale({1.1f, 1.1f, 1.1f});
    // One pass goes from 1.1 to 1 and the second comes back, so the final value is the start.
    // Complete must work out the end of the last loop and not simply write the end value 1.
    Tweens::Scale(object, 1, 0.25f).SetLoops(2, LoopType::Yoyo);
    Play(0.1f);
    EXPECT_LT(object->localScale().x, 1.1f);
    Tweens::Complete(object);
    ExpectNear(object->localScale(), {1.1f, 1.1f, 1.1f});
}

TEST_F(TweenTest, DiesSilentlyWithItsTarget) {
    GameObject* gameObject = Create("doomed");
    Gauge* gauge = gameObject->AddComponent<Gauge>();
    int calls = 0;
    Tween move =
        Tweens::LocalMoveX(gameObject->transform(), 10, 1).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
    // Getter and setter hold a raw pointer to the component. Passing the same component as target
    // is what lets the tween stop before it calls them on a destroyed object.
    Tween fill = Tweens::To(gauge, [gauge] { return gauge->fill; }, [gauge](float v) { gauge->fill = v; }, 1.0f, 1)
                     .OnComplete([&] { ++calls; })
                     .OnKill([&] { ++calls; });
    Play(0.25f);
    Object::Destroy(gameObject);
    StepFrames(2);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fill.IsActive());
    // Death of the target is not a kill: neither OnComplete nor OnKill fires, so callbacks that
    // use the dead object never run.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Manager().RunningCount(), 0u);
    // Handles of dead tweens are harmless.
    move.Kill(true);
    fill.Complete();
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, DiesWithItsLink) {
    Transform* object = NewObject();
    GameObject* linked = Create("linked");
    // The link ties the tween to the life of a second object. Destroying that one ends the tween
    // although its target still exists.
    Tween tween = Tweens::LocalMoveX(object, 10, 1).SetLink(linked);
    StepFrames(1);
    Object::Destroy(linked);
    StepFrames(2);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, KillingItselfInsideOnCompleteIsSafe) {
    Transform* object = NewObject();
    int killed = 0;
    // Declared before it is assigned, because the callback captures the variable by reference and
    // uses the handle stored in it afterwards.
    Tween tween;
    tween = Tweens::LocalMoveX(object, 10, 0.1f)
                .OnComplete([&] {
                    // The tween is already finishing when these calls arrive. None of them may end
                    // it a second time, which would raise `killed` to 2.
                    tween.Kill();
                    Tweens::Kill(object);
                    tween.Complete();
                })
                .OnKill([&] { ++killed; });
    Play(0.2f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(killed, 1);
    EXPECT_NEAR(object->localPosition().x, 10, 1e-4);
}

TEST_F(TweenTest, KillingOtherTweensByTargetFromACallbackIsSafe) {
    Transform* first = NewObject("first");
    Transform* victim = NewObject("victim");
    Transform* last = NewObject("last");
    // The victim has one tween made before the one whose callback kills and one made after it. The
    // kill therefore hits entries on both sides of the tween being updated.
    Tween early = Tweens::LocalMoveX(victim, 10, 1);
    Tweens::LocalMoveX(first, 10, 0.5f).OnUpdate([&] {
        // Under the default OutQuad, x passes 5 at about 0.29 of the 0.5 s. The condition then
        // holds in every later frame, so the kills repeat and find nothing more to end.
        if (first->localPosition().x > 5) {
            Tweens::Kill(victim);
            Tweens::Kill(last, true);
        }
    });
    Tween late = Tweens::LocalMoveX(victim, 10, 1);
    Tween lastTween = Tweens::LocalMoveX(last, 3, 1);
    Play(0.5f);
    EXPECT_FALSE(early.IsActive());
    EXPECT_FALSE(late.IsActive());
    EXPECT_FALSE(lastTween.IsActive());
    EXPECT_NEAR(last->localPosition().x, 3, 1e-4);
    // Remembers where the kill left the victim. The exact comparison after more play proves that
    // nothing writes to it any longer.
    const float x = victim->localPosition().x;
    Play(0.5f);
    EXPECT_EQ(victim->localPosition().x, x);
    EXPECT_EQ(Manager().RunningCount(), 0u);
}

TEST_F(TweenTest, CompletingItselfFromItsOwnUpdateWaitsForTheUpdateToReturn) {
    Transform* object = NewObject();
    int completed = 0;
    Tween tween;
    // The callback asks for completion from inside the tween's own update. Within that same frame
    // the tween lands on 10 and fires OnComplete once, although only 1/60 of its second has
    // passed.
    tween = Tweens::LocalMoveX(object, 10, 1).OnUpdate([&] { tween.Complete(); }).OnComplete([&] { ++completed; });
    StepFrames(1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_NEAR(object->localPosition().x, 10, 1e-4);
}

TEST_F(TweenTest, TweensMadeDuringTheTweenUpdateRunFromTheNextOne) {
    Transform* object = NewObject();
    Tween second;
    // A tween without duration, so its callback runs in the first frame and adds the second tween
    // while the manager is busy updating.
    Tweens::LocalMoveX(object, 1, 0).OnComplete([&] {
        second = Tweens::LocalMoveX(object, 7, 1).SetEase(Ease::Linear);
    });
    StepFrames(1);
    EXPECT_NEAR(object->localPosition().x, 1, 1e-6);  // the new tween has not run yet
    EXPECT_TRUE(second.IsActive());
    EXPECT_EQ(Manager().RunningCount(), 1u);
    StepFrames(1);
    // The second tween read its start as 1 and has run for one frame: 1 + (7 - 1) / 60 = 1.1.
    EXPECT_NEAR(object->localPosition().x, 1 + 6.0f / 60, 1e-4);
}

TEST_F(TweenTest, PauseAndPlay) {
    Transform* object = NewObject();
    Tween tween = Tweens::LocalMoveX(object, 10, 1).SetEase(Ease::Linear);
    Play(0.25f);
    // A paused tween stays active and keeps its place, but its time stands still. The full second
    // below leaves x at 2.5, and the 0.25 s after Play bring it to 5.
    tween.Pause();
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    Play(1);
    EXPECT_NEAR(object->localPosition().x, 2.5f, 1e-3);
    tween.Play();
    Play(0.25f);
    EXPECT_NEAR(object->localPosition().x, 5, 1e-3);
}

TEST_F(TweenTest, ValuesThroughGetterAndSetter) {
    GameObject* gameObject = Create("ui");
    Gauge* gauge = gameObject->AddComponent<Gauge>();
    gauge->fill = 0.2f;
    // The first argument is the target that Kill looks for; the getter supplies the start value
    // and the setter receives each new one. Halfway, `fill` is 0.2 + 0.8 * 0.5 = 0.6.
    Tweens::To(gauge, [gauge] { return gauge->fill; }, [gauge](float v) { gauge->fill = v; }, 1.0f, 1)
        .SetEase(Ease::Linear);
    // The start is white, so halfway red is (1 + 0.7) / 2 = 0.85, green (1 + 0.4) / 2 = 0.7 and
    // blue (1 + 0.9) / 2 = 0.95.
    Tweens::To(gauge, [gauge] { return gauge->color; }, [gauge](const Color& c) { gauge->color = c; },
               Color(0.7f, 0.4f, 0.9f, 1), 1)
        .SetEase(Ease::Linear);
    float counter = 0;
    // Float takes its start value directly and needs no getter. The gauge is only the target here;
    // the value goes to a local.
    Tweens::Float(gauge, 10, 20, 1, [&](float v) { counter = v; }).SetEase(Ease::Linear);
    Play(0.5f);
    EXPECT_NEAR(gauge->fill, 0.6f, 1e-3);
    EXPECT_NEAR(gauge->color.r, 0.85f, 1e-3);
    EXPECT_NEAR(gauge->color.g, 0.7f, 1e-3);
    EXPECT_NEAR(gauge->color.b, 0.95f, 1e-3);
    EXPECT_NEAR(counter, 15, 1e-3);
    // Kill by target finds every tween of the component.
    EXPECT_EQ(Tweens::Kill(gauge), 3);
}

TEST_F(TweenTest, OnKillCanRestoreWhatTheTweenChanged) {
    GameObject* gameObject = Create("button");
    Gauge* image = gameObject->AddComponent<Gauge>();
    // Copied before the tween starts and captured by value below, so the restore does not depend
    // on what the tween has written since.
    const Color remembered = image->color;
    Tweens::To(image, [image] { return image->color; }, [image](const Color& c) { image->color = c; },
               Color(0.7f, 0.4f, 0.9f, 1), 0.5f)
        .SetEase(Ease::InOutQuad)
        .SetLoops(-1, LoopType::Yoyo)
        .OnKill([image, remembered] { image->color = remembered; });
    Play(0.3f);
    EXPECT_NE(image->color, remembered);
    // The color is somewhere between its ends when the kill comes. OnKill runs before Kill returns
    // and after the tween's last write, so the restored color stays.
    Tweens::Kill(image);
    EXPECT_EQ(image->color, remembered);
}

TEST_F(TweenTest, ChangeEndValueKeepsTimeAndEase) {
    Transform* object = NewObject();
    float aim = 10;
    Tween leg;
    // Passes the current `aim` to the tween in every frame. Repeating the same value has to be
    // harmless, as the first quarter shows.
    leg = Tweens::MoveX(object, aim, 1).SetEase(Ease::Linear).OnUpdate([&] { leg.ChangeEndValue(aim); });
    Play(0.25f);
    EXPECT_NEAR(object->position().x, 2.5f, 1e-3);
    aim = 20;
    Play(0.25f);
    EXPECT_NEAR(object->position().x, 10, 1e-3);  // half of the way to the new end
    Play(0.5f);
    EXPECT_NEAR(object->position().x, 20, 1e-3);
    // A refused change is reported as false. Here the tween has already run its full second, and
    // the value is a Vector3 where the calls above passed a float.
    EXPECT_FALSE(leg.ChangeEndValue(Vector3(1, 2, 3)));
}

// The angle is in degrees and has no sign, so it tells how far two rotations are apart but not in
// which direction.
float AngleBetween(const Quaternion& a, const Quaternion& b) { return Quaternion::Angle(a, b); }

TEST_F(TweenTest, RotationShortestPathAndBeyond360) {
    Transform* shortest = NewObject("shortest");
    Transform* spinner = NewObject("spinner");
    Transform* adder = NewObject("adder");
    // The tilt makes the order of rotations matter. An added world-axis turn has to multiply from
    // the left, as in Euler(0, 90, 0) * adderStart below.
    adder->SetRotation(Quaternion::Euler(30, 0, 0));
    const Quaternion adderStart = adder->rotation();
    Tweens::Rotate(shortest, {0, 270, 0}, 1).SetEase(Ease::Linear);
    // In this mode 360 degrees stay a full turn. Taken as an orientation they would equal the
    // start, and the spinner would not move.
    Tween spin = Tweens::LocalRotate(spinner, {0, 360, 0}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Tweens::Rotate(adder, {0, 360, 0}, 1, RotateMode::WorldAxisAdd).SetEase(Ease::Linear).SetLoops(-1);
    Play(0.25f);
    // A quarter of 90 degrees is 22.5; going the long way through 270 would show 67.5.
    EXPECT_NEAR(AngleBetween(shortest->rotation(), Quaternion::identity()), 22.5f, 0.1f);  // -90 the short way
    EXPECT_NEAR(AngleBetween(spinner->localRotation(), Quaternion::Euler(0, 90, 0)), 0, 0.1f);
    EXPECT_NEAR(AngleBetween(adder->rotation(), Quaternion::Euler(0, 90, 0) * adderStart), 0, 0.1f);
    Play(0.25f);
    EXPECT_NEAR(AngleBetween(spinner->localRotation(), Quaternion::identity()), 180, 0.1f);
    // Completes one second. The looping adder has made a full turn and stands on its start again,
    // ready for the next loop.
    Play(0.5f);
    EXPECT_FALSE(spin.IsActive());
    EXPECT_NEAR(AngleBetween(spinner->localRotation(), Quaternion::identity()), 0, 0.1f);
    EXPECT_NEAR(AngleBetween(shortest->rotation(), Quaternion::Euler(0, -90, 0)), 0, 0.1f);
    EXPECT_NEAR(AngleBetween(adder->rotation(), adderStart), 0, 0.1f);
}

TEST_F(TweenTest, FlashYoyoOscillatesWithoutJumps) {
    GameObject* gameObject = Create("meter");
    Gauge* meter = gameObject->AddComponent<Gauge>();
    Tweens::To(meter, [meter] { return meter->fill; }, [meter](float v) { meter->fill = v; }, 1.0f, 1)
        .SetEase(Ease::Flash)
        .SetLoops(-1, LoopType::Yoyo);
    float previous = meter->fill, largestStep = 0, highest = 0;
    // 240 frames are 4 s, or four passes of the 1 s yoyo, so the turning points at both ends are
    // covered.
    for (int i = 0; i < 240; ++i) {
        StepFrames(1);
        largestStep = std::max(largestStep, std::fabs(meter->fill - previous));
        highest = std::max(highest, meter->fill);
        previous = meter->fill;
    }
    EXPECT_NEAR(highest, 1, 0.05f);
    // An even pace would change the value by about 0.017 a frame, and a jump between the ends by
    // 1. The limit lies between them and leaves room for the ease's faster parts.
    EXPECT_LT(largestStep, 0.05f);
}

TEST_F(TweenTest, ShakeEndsExactlyOnTheStartAndFadesOut) {
    Transform* camera = NewObject("camera");
    const Vector3 base{1, 2, 3};
    camera->SetLocalPosition(base);
    bool completed = false;
    Tweens::ShakePosition(camera, 1, 0.5f, 10, 90, true).OnComplete([&] { completed = true; });
    float early = 0, late = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        StepFrames(1);
        const float distance = Vector3::Distance(camera->localPosition(), base);
        // The strength of 0.5 bounds the total offset from the start, not each axis on its own.
        EXPECT_LE(distance, 0.5f + 1e-4f);
        // Compares the first 20 frames with the last 15. The late peak must be less than half the
        // early one, which proves that the shake fades.
        if (frame <= 20) early = std::max(early, distance);
        if (frame > 45) late = std::max(late, distance);
    }
    EXPECT_TRUE(completed);
    // Compared without tolerance: the end has to put back the stored start itself, or repeated
    // shakes would let the camera drift.
    EXPECT_EQ(camera->localPosition(), base);
    EXPECT_GT(early, 0.2f);
    EXPECT_LT(late, early * 0.5f);
}

TEST_F(TweenTest, ShakeRepeatsWithTheSameSeedAndKeepsZeroAxesStill) {
    auto record = [&](uint64_t seed) {
        // Shakes draw from the global Random, so it is seeded just before the tween is made.
        // Anything else drawing in between would change the path.
        Random::InitState(seed);
        Transform* object = NewObject();
        Tweens::ShakePosition(object, 0.2f, Vector3(50, 50, 0), 50, 90, true);
        std::vector<Vector3> path;
        // The shake lasts 0.2 s, which is 12 frames. The two extra frames make sure it is over, so
        // the last point is the start and no old shake draws numbers during the next recording.
        for (int i = 0; i < 14; ++i) {
            StepFrames(1);
            path.push_back(object->localPosition());
            EXPECT_EQ(object->localPosition().z, 0);
        }
        return path;
    };
    // The three recordings run one after the other in this order, and each seeds again, so the
    // second repeats the first.
    const std::vector<Vector3> first = record(7), again = record(7), other = record(8);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    EXPECT_EQ(first.back(), Vector3::zero());
}

TEST_F(TweenTest, ShakeRotationAndScaleReturnToTheirStart) {
    Transform* object = NewObject();
    // Starts away from identity and unit scale, so that returning to the start differs from
    // returning to a default.
    object->SetLocalRotation(Quaternion::Euler(0, 45, 0));
    object->SetLocalScale({2, 2, 2});
    const Quaternion rotation = object->localRotation();
    Tweens::ShakeRotation(object, 0.5f, 30);
    Tweens::ShakeScale(object, 0.5f, 0.3f, 10, 90, false, ShakeRandomness::Harmonic);
    Play(0.25f);
    EXPECT_GT(AngleBetween(object->localRotation(), rotation), 0.01f);
    // Reaches 0.75 s, past the end of both 0.5 s shakes.
    Play(0.5f);
    EXPECT_NEAR(AngleBetween(object->localRotation(), rotation), 0, 1e-3);
    ExpectNear(object->localScale(), {2, 2, 2}, 1e-6f);
}

TEST_F(TweenTest, SequenceOrdersAppendJoinInsertIntervalsAndCallbacks) {
    Transform* object = NewObject();
    std::vector<std::string> events;
    // The move runs from 0 to 1 s and the joined scale starts with it. The interval fills 1 to 1.5
    // s, then comes the callback, and the way back runs from 1.5 to 2.5 s. InsertCallback takes an
    // absolute time and does not move the end.
    Sequence sequence = Tweens::NewSequence()
                            .Append(Tweens::LocalMoveX(object, 1, 1).SetEase(Ease::Linear))
                            .Join(Tweens::Scale(object, 2, 0.5f).SetEase(Ease::Linear))
                            .AppendInterval(0.5f)
                            .AppendCallback([&] { events.push_back("after interval"); })
                            .Append(Tweens::LocalMoveX(object, 0, 1).SetEase(Ease::Linear))
                            .InsertCallback(0.25f, [&] { events.push_back("early"); })
                            .OnComplete([&] { events.push_back("complete"); });
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);
    EXPECT_EQ(Manager().RunningCount(), 1u);  // the nested tweens belong to the sequence
    Play(0.5f);
    EXPECT_NEAR(object->localPosition().x, 0.5f, 1e-3);
    ExpectNear(object->localScale(), {2, 2, 2}, 1e-3f);
    EXPECT_EQ(events, std::vector<std::string>{"early"});
    // At 1.25 s the sequence is inside the interval: x holds its 1 and no callback is due.
    Play(0.75f);
    EXPECT_NEAR(object->localPosition().x, 1, 1e-4);
    EXPECT_EQ(events.size(), 1u);
    // At 2 s the way back is half done, and the callback at 1.5 s has fired.
    Play(0.75f);
    EXPECT_NEAR(object->localPosition().x, 0.5f, 1e-3);
    EXPECT_EQ(events, (std::vector<std::string>{"early", "after interval"}));
    Play(0.5f);
    EXPECT_NEAR(object->localPosition().x, 0, 1e-4);
    EXPECT_EQ(events, (std::vector<std::string>{"early", "after interval", "complete"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, SequencePrependAndInsert) {
    Transform* a = NewObject("a");
    Transform* b = NewObject("b");
    Transform* c = NewObject("c");
    // Prepending shifts what is already there: `a` moves from 0 to 0.5 s for the interval and to
    // 0.75 s for `b`, which takes 0 to 0.25 s. `c` is placed at 2 s, waits 0.25 s and runs until
    // 2.75 s, which is the total duration.
    Sequence sequence = Tweens::NewSequence()
                            .Append(Tweens::LocalMoveX(a, 1, 1).SetEase(Ease::Linear))
                            .PrependInterval(0.5f)
                            .Prepend(Tweens::LocalMoveX(b, 1, 0.25f).SetEase(Ease::Linear))
                            .Insert(2, Tweens::LocalMoveX(c, 1, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f));
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.75f);
    Play(0.25f);
    EXPECT_NEAR(b->localPosition().x, 1, 1e-4);
    EXPECT_EQ(a->localPosition().x, 0);
    Play(1);  // 1.25: a began at 0.75
    EXPECT_NEAR(a->localPosition().x, 0.5f, 1e-3);
    Play(1);  // 2.25: c waits out its own delay
    EXPECT_NEAR(c->localPosition().x, 0, 1e-3);
    Play(0.25f);
    EXPECT_NEAR(c->localPosition().x, 0.5f, 1e-3);
}

TEST_F(TweenTest, SequenceRepeatsFromItsStartWithEaseOverTheWhole) {
    // The tutorial finger: jump to the start point, move to the end point, ease over the whole, forever.
    Transform* finger = NewObject("finger");
    finger->SetLocalPosition({5, 5, 5});
    // The first move has no length and sets the start point again in every loop. The second reads
    // its start after it, so the finger's original (5, 5, 5) has no influence.
    Sequence sequence = Tweens::NewSequence()
                            .Append(Tweens::LocalMove(finger, {0, 0, 0}, 0))
                            .Append(Tweens::LocalMove(finger, {10, 0, 0}, 1).SetEase(Ease::Linear))
                            .SetEase(Ease::InOutQuad)
                            .SetLoops(-1);
    StepFrames(1);
    ExpectNear(finger->localPosition(), {0, 0, 0}, 0.01f);  // jumped to the start point
    // Takes off the frame already stepped, so the total is 0.5 s. InOutQuad maps one half to one
    // half, hence x = 5.
    Play(0.5f - FRAME);
    ExpectNear(finger->localPosition(), {5, 0, 0}, 1e-3f);
    // In its first half InOutQuad is 2 * t^2, so t = 0.25 gives 0.125 and x = 1.25. The sequence's
    // ease bends time for the linear move inside it.
    Play(0.75f);  // 1.25: the second loop, a quarter in
    ExpectNear(finger->localPosition(), {1.25f, 0, 0}, 1e-3f);
    Play(2);
    EXPECT_TRUE(sequence.IsActive());
    EXPECT_EQ(sequence.CompletedLoops(), 3);
    // Killing the finger's tweens finds the sequence through the tweens inside it.
    EXPECT_EQ(Tweens::Kill(finger), 1);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, SequenceYoyoPlaysBackwardsAndCallbacksFireOnEachPass) {
    Transform* object = NewObject();
    int passes = 0, steps = 0;
    Tweens::NewSequence()
        .Append(Tweens::LocalMoveX(object, 10, 1).SetEase(Ease::Linear))
        .InsertCallback(0.5f, [&] { ++passes; })
        .SetLoops(2, LoopType::Yoyo)
        .OnStepComplete([&] { ++steps; });
    // The second pass has run back for 0.25 s, from 10 to 7.5. It meets the callback's mark only
    // at 1.5 s, so `passes` is still 1.
    Play(1.25f);
    EXPECT_NEAR(object->localPosition().x, 7.5f, 1e-3);
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(steps, 1);
    Play(0.75f);
    EXPECT_NEAR(object->localPosition().x, 0, 1e-4);
    EXPECT_EQ(passes, 2);
    EXPECT_EQ(steps, 2);
}

TEST_F(TweenTest, ArrivalBounceSequenceEndsOnTheOriginalScale) {
    Transform* die = NewObject("die");
    die->SetLocalScale({0.5f, 0.5f, 0.5f});
    const float s = 0.5f;
    // One loop takes 0.4 s and goes 0.5, 0.6, 0.4, 0.5. The last step returns to `s`, so the three
    // loops join without a jump.
    Tweens::NewSequence()
        .Append(Tweens::Scale(die, 1.2f * s, 0.1f))
        .Append(Tweens::Scale(die, 0.8f * s, 0.15f))
        .Append(Tweens::Scale(die, s, 0.15f))
        .SetLoops(3);
    Play(0.1f);
    ExpectNear(die->localScale(), {0.6f, 0.6f, 0.6f}, 1e-3f);
    Play(0.4f);  // 0.5: the second loop restarted from the original scale, 0.1 s in
    ExpectNear(die->localScale(), {0.6f, 0.6f, 0.6f}, 1e-3f);
    // Total 1.5 s, past the end of the three loops at 1.2 s.
    Play(1);
    ExpectNear(die->localScale(), {s, s, s}, 1e-4f);
    EXPECT_EQ(Manager().RunningCount(), 0u);
}

TEST_F(TweenTest, NestedSequencesAndCompletingASequence) {
    Transform* object = NewObject();
    std::vector<std::string> events;
    Sequence inner = Tweens::NewSequence()
                         .Append(Tweens::LocalMoveX(object, 1, 1))
                         .AppendCallback([&] { events.push_back("inner"); })
                         .SetLoops(2);
    // The inner sequence counts with both of its loops: 2 * 1 s plus the 1 s move gives 3.
    Sequence outer = Tweens::NewSequence()
                         .Append(inner)
                         .Append(Tweens::LocalMoveY(object, 1, 1).OnComplete([&] { events.push_back("y"); }))
                         .OnComplete([&] { events.push_back("outer"); });
    EXPECT_FLOAT_EQ(outer.Duration(), 3);
    Play(0.5f);
    // At 0.5 s nothing has fired yet. Complete has to play out the rest in timeline order,
    // including the inner callback once for each loop.
    outer.Complete();
    ExpectNear(object->localPosition(), {1, 1, 0});
    EXPECT_EQ(events, (std::vector<std::string>{"inner", "inner", "y", "outer"}));
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenTest, SequenceDiesWithTheTargetOfItsTweens) {
    GameObject* gameObject = Create("finger");
    // The sequence has no target of its own. It ends because the target of a tween inside it is
    // gone, even though it loops endlessly.
    Sequence sequence = Tweens::NewSequence().Append(Tweens::LocalMoveX(gameObject->transform(), 1, 1)).SetLoops(-1);
    Object::Destroy(gameObject);
    StepFrames(2);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(Manager().RunningCount(), 0u);
}

TEST_F(TweenTest, SequenceRefusesStartedOrNestedTweensAndLateEntries) {
    Transform* object = NewObject();
    // Has had its first update when it is offered to the sequence, so Append refuses it and the
    // duration stays 0.
    Tween running = Tweens::LocalMoveX(object, 1, 1);
    StepFrames(1);
    Sequence sequence = Tweens::NewSequence().Append(running);
    EXPECT_FLOAT_EQ(sequence.Duration(), 0);
    Tween fresh = Tweens::LocalMoveY(object, 1, 1);
    sequence.Append(fresh);
    Sequence other = Tweens::NewSequence().Append(fresh).Append(sequence);
    EXPECT_FLOAT_EQ(other.Duration(), 1);  // `fresh` is already in `sequence`, which went in as a whole
    StepFrames(1);
    // The sequence has been updated as part of `other`, so its timeline is closed and neither
    // duration changes.
    sequence.Append(Tweens::LocalMoveZ(object, 1, 1));
    EXPECT_FLOAT_EQ(other.Duration(), 1);
    EXPECT_TRUE(log.Contains("sequence"));
}

TEST_F(TweenTest, HandlesOutliveTheirScene) {
    Transform* object = NewObject();
    int calls = 0;
    Tween tween = Tweens::LocalMoveX(object, 1, 1).OnKill([&] { ++calls; }).OnComplete([&] { ++calls; });
    StepFrames(1);
    // Destroys the manager along with the scene. The handle must notice that, and the calls below
    // must neither reach a dead manager nor fire a callback.
    scene.reset();
    EXPECT_FALSE(tween.IsActive());
    tween.Kill(true);
    tween.Complete();
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, NoSceneGivesAnEmptyHandle) {
    // Owned by the test and not by the scene, so its transform is still a valid target once the
    // scene is gone.
    std::unique_ptr<GameObject> original = GameObject::CreateTemplate("template");
    scene.reset();
    // Without a scene there is no manager to run the tween. The chained setters must accept the
    // empty handle they are called on.
    Tween tween = Tweens::LocalMoveX(original->transform(), 1, 1).SetEase(Ease::Linear).OnComplete([] {});
    EXPECT_FALSE(tween.IsValid());
    EXPECT_FALSE(tween.IsActive());
    tween.Kill();
}

TEST_F(TweenTest, CallbacksThatHoldTheirOwnHandleDoNotLeak) {
    Transform* object = NewObject();
    // A weak pointer watches the core without keeping it alive.
    std::weak_ptr<Detail::TweenCore> watch;
    {
        Tween tween = Tweens::LocalMoveX(object, 1, 0.1f);
        // The callback is stored in the tween and holds a handle to that same tween. Unless
        // callbacks are dropped when the tween ends, this circle could keep the core alive for
        // good.
        tween.OnUpdate([tween]() mutable { tween.ChangeEndValue(1.0f); });
        watch = tween.core();
    }
    Play(0.2f);
    EXPECT_TRUE(watch.expired());
}

TEST_F(TweenTest, TweensStartedInUpdateShowTheirStartValueThatFrame) {
    struct Starter : Component {
        float seen = -1;
        Tween tween;
        void Update() override {
            // The handle stays valid once set, so only one tween is started.
            if (!tween.IsValid()) tween = Tweens::LocalMoveX(transform(), 10, 0.5f).SetEase(Ease::Linear);
        }
        void LateUpdate() override { seen = transform()->localPosition().x; }
    };
    Starter* starter = Create("starter")->AddComponent<Starter>();
    StepFrames(1);
    EXPECT_EQ(starter->seen, 0);
    // 15 frames are 0.25 s, half of the duration. The frame that made the tween does not count, or
    // `seen` would be ahead by one frame.
    StepFrames(15);
    EXPECT_NEAR(starter->seen, 5, 1e-3);
    StepFrames(15);
    EXPECT_NEAR(starter->seen, 10, 1e-4);
    EXPECT_FALSE(starter->tween.IsActive());
}

TEST_F(TweenTest, KillAllAndRunningCount) {
    Transform* a = NewObject("a");
    Transform* b = NewObject("b");
    int killed = 0;
    Tweens::LocalMoveX(a, 1, 1).OnKill([&] { ++killed; });
    Tweens::Scale(b, 2, 1).SetLoops(-1).OnKill([&] { ++killed; });
    Tweens::NewSequence().Append(Tweens::LocalMoveY(a, 1, 1)).Append(Tweens::LocalMoveY(b, 1, 1));
    // Two plain tweens and one sequence; the moves inside the sequence are not counted on their
    // own.
    EXPECT_EQ(Manager().RunningCount(), 3u);
    Play(0.5f);
    EXPECT_EQ(Manager().RunningCount(), 3u);
    EXPECT_TRUE(Manager().IsTweening(b));
    EXPECT_EQ(Manager().KillAll(), 3);
    // KillAll counts three, but the sequence has no OnKill, so only two callbacks fire.
    EXPECT_EQ(killed, 2);
    EXPECT_EQ(Manager().RunningCount(), 0u);
    EXPECT_FALSE(Manager().IsTweening(b));
}

TEST_F(TweenTest, KillAndCompleteASequenceByTheTargetOfATweenInside) {
    Transform* a = NewObject("a");
    Transform* b = NewObject("b");
    bool completed = false;
    Tweens::NewSequence()
        .Append(Tweens::LocalMoveX(a, 1, 1))
        .Append(Tweens::LocalMoveX(b, 1, 1))
        .OnComplete([&] { completed = true; });
    Play(0.5f);
    // The move of `b` has not begun yet, but its target still finds the sequence. The whole
    // sequence is completed, so `a` arrives at its end as well.
    EXPECT_EQ(Tweens::Kill(b, true), 1);
    EXPECT_TRUE(completed);
    EXPECT_NEAR(a->localPosition().x, 1, 1e-5);
    EXPECT_NEAR(b->localPosition().x, 1, 1e-5);
}

TEST_F(TweenTest, ADestructionHookCanKillTheTweensOfItsObject) {
    // Kills by target while its object is being destroyed, when the transform can still be used as
    // the key.
    struct Die : Component {
        void OnDestroy() override { Tweens::Kill(transform()); }
    };
    GameObject* gameObject = Create("die");
    gameObject->AddComponent<Die>();
    int killed = 0;
    // Destroys the object from a tween callback, so the hook's kill is set off by the tween
    // system's own work.
    Tweens::Scale(gameObject->transform(), 0, 0.5f).OnComplete([gameObject] { Object::Destroy(gameObject); });
    Tweens::Rotate(gameObject->transform(), {0, 360, 0}, 1, RotateMode::FastBeyond360)
        .SetLoops(-1)
        .OnKill([&] { ++killed; });
    Play(0.6f);
    EXPECT_EQ(killed, 1);  // killed from the hook, before the object went away
    EXPECT_EQ(Manager().RunningCount(), 0u);
}

TEST_F(TweenTest, AClonedComponentDoesNotControlTheTweensOfItsOriginal) {
    struct Pulse : Component {
        Tween tween;
    };
    GameObject* original = Create("original");
    Pulse* pulse = original->AddComponent<Pulse>();
    pulse->tween = Tweens::Scale(original->transform(), 2, 1).SetLoops(-1, LoopType::Yoyo);
    // Instantiate copies the component, but the handle in the copy comes out empty. Otherwise
    // killing the copy's tween would stop the original's.
    Pulse* copy = Instantiate(*pulse);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->tween.IsValid());
    copy->tween.Kill();
    EXPECT_TRUE(pulse->tween.IsActive());
    Tween plainCopy = pulse->tween;  // outside Instantiate a copy is the same handle
    EXPECT_TRUE(plainCopy == pulse->tween);
}

TEST_F(TweenTest, KillByTargetFromACallbackFindsTweensMadeEarlierInTheFrame) {
    struct Spawner : Component {
        bool spawned = false;
        Tween made;
        void Update() override {
            if (spawned) return;
            spawned = true;
            // Made in Update, so at the time of the watcher's callback in the same frame this
            // tween has not had an update of its own.
            made = Tweens::LocalMoveX(transform(), 10, 1);
        }
    };
    Transform* watcher = NewObject("watcher");
    Spawner* spawner = Create("spawner")->AddComponent<Spawner>();
    Tweens::LocalMoveX(watcher, 10, 1).OnUpdate([&] {
        // Kill has to find tweens that are still waiting for their first update. If it missed this
        // one, `made` would still be active after the frame.
        if (spawner->spawned) Tweens::Kill(spawner->transform());
    });
    StepFrames(1);
    EXPECT_TRUE(spawner->spawned);
    EXPECT_FALSE(spawner->made.IsActive());
    EXPECT_EQ(spawner->transform()->localPosition().x, 0);
}

}  // namespace
}  // namespace Orvane::Platform
