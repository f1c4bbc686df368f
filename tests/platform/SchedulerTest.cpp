/*
 * Steps a scene frame by frame and checks when the Scheduler runs timers, named invocations and
 * routines, and what ends them. The fixture gives each test an owner object with a Thrower; tests
 * schedule work for a component, step, then read counters, journal lines or handles. Expected
 * frame numbers follow from sixty frames per second, so half a second is 30 frames. Many callbacks
 * capture locals by reference, so they have to fire or be cancelled before those locals go out of
 * scope.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Recorder.h"
#include "platform/scene/Scene.h"
#include "platform/time/Scheduler.h"
#include "support/SceneFixture.h"

namespace Orvane::Testing {
namespace {

using Platform::GameObject;
using Platform::Object;
using Platform::Scheduler;
using Platform::TimerHandle;
using Platform::Wait;
using Lines = std::vector<std::string>;

// Answers to the method names "Throw" and "Spawn" and notes the game time of every call.
struct Thrower : Platform::Component {
    std::vector<float> throws;
    int spawns = 0;
    std::function<void(Thrower&)> onThrow;

    // The result tells the caller whether the name was known. Returning false for other names is
    // what the test with an unknown method relies on.
    bool CallMethod(std::string_view name) override {
        if (name == "Spawn") {
            ++spawns;
            return true;
        }
        if (name != "Throw") return false;
        // The time is stored before onThrow runs, so a callback that looks at throws.size()
        // already counts the current call.
        throws.push_back(gameObject()->scene()->clock().time());
        // Calling an empty std::function throws, and most tests leave onThrow unset.
        if (onThrow) onThrow(*this);
        return true;
    }
};

class SchedulerTest : public SceneFixture {
protected:
    void SetUp() override {
        // The base set-up has to come first, because Create and scene belong to the base fixture.
        SceneFixture::SetUp();
        owner = Create("owner");
        thrower = owner->AddComponent<Thrower>();
    }
    Scheduler& scheduler() { return scene->System<Scheduler>(); }

    // Steps until `done` holds; the number of frames it took, or -1 if it did not happen within `limit`.
    int FramesUntil(const std::function<bool()>& done, int limit = 600) {
        // The condition is checked after each step and frames count from 1, so something that
        // already held before the call also yields 1. The default limit of 600 frames is ten
        // seconds.
        for (int frame = 1; frame <= limit; ++frame) {
            StepFrames(1);
            if (done()) return frame;
        }
        return -1;
    }

    // Plain pointers to objects that live in the scene. Once a test destroys owner and steps a
    // frame, neither pointer may be used again.
    GameObject* owner = nullptr;
    Thrower* thrower = nullptr;
    Journal journal;
};

TEST_F(SchedulerTest, ADelayOfZeroNeverFiresInsideTheCall) {
    int fired = 0;
    TimerHandle handle = scheduler().After(*thrower, 0, [&] { ++fired; });
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(handle.IsActive());
    StepFrames(1);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(handle.IsActive());
    handle.Cancel();  // harmless once it has fired

    // Scheduled during Update: after every Update of the frame, before LateUpdate.
    Recorder* recorder = Create("r")->AddComponent<Recorder>(&journal, "r");
    recorder->action = [&](Recorder& self, std::string_view hook) {
        // The first part of the test left fired at 1, so the first Update passes this guard and
        // raises it to 2. Later Updates return here, and the timer is scheduled once.
        if (hook != "Update" || fired != 1) return;
        ++fired;
        scheduler().After(self, 0, [&] {
            journal.lines.push_back("timer");
            // From a callback: the next frame at the earliest.
            scheduler().After(self, 0, [&] { journal.lines.push_back("chained"); });
        });
    };
    StepFrames(1);
    // All start-up hooks fall into this one step. The timer scheduled in Update runs in the same
    // frame, but "chained", scheduled from a callback, is not there yet.
    EXPECT_EQ(journal.Take(), (Lines{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "timer", "r.LateUpdate"}));
    StepFrames(1);
    EXPECT_EQ(journal.Take(), (Lines{"r.Update", "chained", "r.LateUpdate"}));
}

// Waiting starts with the frame after the scheduling one, also for work scheduled between frames.
TEST_F(SchedulerTest, FiresAfterItsDelayInGameTime) {
    struct Case {
        float delay;
        int expectedFrame;
    };
    // A delay that is not a whole number of frames is rounded up: 0.02 seconds is 1.2 frames and
    // fires on frame 2, while exactly 1/60 is already due on frame 1.
    const Case cases[] = {{0, 1}, {1 / 60.0f, 1}, {0.02f, 2}, {0.1f, 6}, {0.5f, 30}, {2, 120}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        bool fired = false;
        scheduler().After(*thrower, c.delay, [&] { fired = true; });
        EXPECT_EQ(FramesUntil([&] { return fired; }), c.expectedFrame);
    }
}

TEST_F(SchedulerTest, TimeScaleZeroStopsGameTimeWaitsButNotRealTimeOnes) {
    struct Case {
        float timeScale;
        bool unscaled;
        int expectedFrame;  // -1: not within ten seconds
    };
    // At scale 0.5 a frame adds 1/120 second of game time, so 0.5 seconds takes 60 frames. The
    // unscaled rows stay at 30 whatever the scale is.
    const Case cases[] = {{1, false, 30}, {0.5f, false, 60}, {0, false, -1}, {0, true, 30}, {0.5f, true, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.timeScale << (c.unscaled ? ", real time" : ", game time"));
        scene->clock().SetTimeScale(c.timeScale);
        bool fired = false;
        scheduler().After(
            *thrower, 0.5f, [&] { fired = true; }, c.unscaled);
        EXPECT_EQ(FramesUntil([&] { return fired; }), c.expectedFrame);
        scene->clock().SetTimeScale(1);
        // Applies to the row with scale 0 in game time. None of its delay passed during the 600
        // frozen frames, so the full 30 frames are still to come. Waiting for it here also keeps
        // the callback from outliving the local it captures.
        if (!fired) {
            EXPECT_EQ(FramesUntil([&] { return fired; }), 30) << "the wait resumes with the time scale";
        }
    }
}

TEST_F(SchedulerTest, CancelledByHandleDeactivationOrDestruction) {
    struct Case {
        const char* name;
        std::function<void(std::vector<TimerHandle>& handles, GameObject* object, Thrower* component)> act;
    };
    const std::vector<Case> cases = {
        {"handles",
         [](std::vector<TimerHandle>& handles, GameObject*, Thrower*) {
             for (TimerHandle& handle : handles) handle.Cancel();
         }},
        {"object deactivated",
         [](std::vector<TimerHandle>&, GameObject* object, Thrower*) { object->SetActive(false); }},
        {"deactivated and reactivated in the same frame",
         [](std::vector<TimerHandle>&, GameObject* object, Thrower*) {
             // The object is active again before the next step, so a check made once per frame
             // would miss this; the deactivation itself has to cancel.
             object->SetActive(false);
             object->SetActive(true);
         }},
        {"parent deactivated", [](std::vector<TimerHandle>&, GameObject* object,
                                  Thrower*) { object->transform()->parent()->gameObject()->SetActive(false); }},
        {"moved under an inactive parent and back",
         [this](std::vector<TimerHandle>&, GameObject* object, Thrower*) {
             GameObject* parking = Create("parking");
             parking->SetActive(false);
             Platform::Transform* home = object->transform()->parent();
             // The object's own active flag is untouched here. It becomes inactive through its new
             // parent, and that is enough to cancel, even though it returns home at once.
             object->transform()->SetParent(parking->transform());
             object->transform()->SetParent(home);
         }},
        {"component destroyed",
         [](std::vector<TimerHandle>&, GameObject*, Thrower* component) { Object::Destroy(component); }},
        {"object destroyed", [](std::vector<TimerHandle>&, GameObject* object, Thrower*) { Object::Destroy(object); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* parent = Create("parent");
        GameObject* object = Create("timed", parent->transform());
        Thrower* component = object->AddComponent<Thrower>();
        bool fired = false;
        // One timer runs on game time and one on real time, so each cause of cancellation is
        // checked against both kinds.
        std::vector<TimerHandle> handles = {scheduler().After(*component, 0.1f, [&] { fired = true; }),
                                            scheduler().After(
                                                *component, 0.1f, [&] { fired = true; }, true)};
        // Two frames are 1/30 second, well short of 0.1, so both timers are still waiting when the
        // case acts.
        StepFrames(2);
        c.act(handles, object, component);
        // Destruction takes effect at the end of the frame, the rest at once.
        EXPECT_EQ(FramesUntil([&] { return !handles[0].IsActive() && !handles[1].IsActive(); }, 1), 1);
        // A second is far beyond the delay, so a timer that merely reported itself inactive would
        // have fired by now.
        StepSeconds(1);
        EXPECT_FALSE(fired);
        Object::Destroy(parent);
        StepFrames(1);
    }
    // The scene is shared by all cases, so an entry left behind by one of them would show up here.
    EXPECT_EQ(scheduler().PendingCount(), 0u);
}

TEST_F(SchedulerTest, HandleReportsDeactivationAtOnceAndDisablingDoesNotCancel) {
    TimerHandle handle = scheduler().After(*thrower, 0.1f, [] {});
    owner->SetActive(false);
    EXPECT_FALSE(handle.IsActive());
    owner->SetActive(true);
    EXPECT_FALSE(handle.IsActive()) << "a deactivation counts even when the owner is back";

    GameObject* asleep = Create("inactive");
    asleep->SetActive(false);
    int fired = 0;
    // Scheduling for an inactive owner gives back a handle that is already inactive. Its callback
    // shares fired with the one below, so the final count of 1 also shows that this one did not
    // run.
    EXPECT_FALSE(scheduler().After(*asleep->AddComponent<Thrower>(), 0, [&] { ++fired; }).IsActive());

    thrower->SetEnabled(false);
    scheduler().After(*thrower, 0.05f, [&] { ++fired; });
    StepSeconds(0.5f);
    EXPECT_EQ(fired, 1) << "only deactivation and destruction cancel; a disabled owner still gets its callback";
}

TEST_F(SchedulerTest, RepeatingInvocationsByName) {
    // The first call comes after 1 second and the next ones 9 seconds apart, at 1, 10 and 19. The
    // fourth would be at 28, beyond the 20 seconds played.
    scheduler().InvokeRepeating(*thrower, "Throw", 1, 9);
    scheduler().Invoke(*thrower, "Spawn", 0.5f);
    EXPECT_TRUE(scheduler().IsInvoking(*thrower, "Throw"));
    StepSeconds(20);
    ASSERT_EQ(thrower->throws.size(), 3u);
    const float expected[] = {1, 10, 19};
    // A call lands on a frame, not on the exact second, so the times may be off by up to one and a
    // half frames.
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(thrower->throws[i], expected[i], 1.5f / 60.0f);
    EXPECT_EQ(thrower->spawns, 1);
    EXPECT_FALSE(scheduler().IsInvoking(*thrower, "Spawn"));

    scheduler().InvokeRepeating(*thrower, "Spawn", 0, 1);
    // Cancelling by name leaves the other invocations of the same component running.
    scheduler().CancelInvoke(*thrower, "Throw");
    EXPECT_FALSE(scheduler().IsInvoking(*thrower, "Throw"));
    EXPECT_TRUE(scheduler().IsInvoking(*thrower, "Spawn"));
    StepSeconds(10);
    EXPECT_EQ(thrower->throws.size(), 3u);
    // The single call from before counts one, and ten seconds at one call per second add the rest.
    // A lower bound avoids depending on the frame in which the last call falls.
    EXPECT_GE(thrower->spawns, 10);
    // Without a name, the invocations of the component are cancelled whatever method they call.
    scheduler().CancelInvoke(*thrower);
    EXPECT_FALSE(scheduler().IsInvoking(*thrower, "Spawn"));
}

TEST_F(SchedulerTest, CancelInvokeFromInsideTheInvokedMethod) {
    thrower->onThrow = [this](Thrower& self) {
        // The scheduler is still inside the second call when the entry is cancelled, and it must
        // not queue a third afterwards.
        if (self.throws.size() == 2) scheduler().CancelInvoke(self);
    };
    scheduler().InvokeRepeating(*thrower, "Throw", 0.1f, 0.1f);
    StepSeconds(2);
    EXPECT_EQ(thrower->throws.size(), 2u);

    // Cancelling and starting again from inside: the new invocation runs on.
    thrower->throws.clear();
    thrower->onThrow = [this](Thrower& self) {
        // Restarts on the first call alone; the calls of the new invocation see a size of 2 or
        // more and return.
        if (self.throws.size() != 1) return;
        scheduler().CancelInvoke(self, "Throw");
        scheduler().InvokeRepeating(self, "Throw", 0.5f, 0.5f);
    };
    scheduler().InvokeRepeating(*thrower, "Throw", 0.1f, 0.1f);
    StepSeconds(1.7f);
    EXPECT_EQ(thrower->throws.size(), 4u);  // at 0.1, then 0.6, 1.1, 1.6
}

TEST_F(SchedulerTest, InvocationsOutliveDeactivationButNotDestructionOrTimeScaleZero) {
    scheduler().InvokeRepeating(*thrower, "Spawn", 0.1f, 0.1f);
    // Unlike timers made with After, invocations by name go on while their owner is inactive.
    owner->SetActive(false);
    // Calls fall at 0.1, 0.2, 0.3, 0.4 and 0.5. Stopping halfway to the sixth keeps rounding of
    // the frame times from changing the count.
    StepSeconds(0.55f);
    EXPECT_EQ(thrower->spawns, 5);
    scene->clock().SetTimeScale(0);
    StepSeconds(1);
    EXPECT_EQ(thrower->spawns, 5);
    // Game time has to run again before the owner is destroyed, or a surviving invocation would be
    // hidden by the frozen clock.
    scene->clock().SetTimeScale(1);
    Object::Destroy(owner);
    StepSeconds(1);
    EXPECT_EQ(scheduler().PendingCount(), 0u);
}

TEST_F(SchedulerTest, AnUnknownMethodNameIsReportedAndDropped) {
    scheduler().InvokeRepeating(*thrower, "ThrowMonsterDiceRandom", 0, 1);
    // At one call per second this leaves time for several attempts, so a single log entry shows
    // that the invocation was dropped after the first.
    StepSeconds(3);
    EXPECT_EQ(log.Count("ThrowMonsterDiceRandom"), 1u);
    EXPECT_FALSE(scheduler().IsInvoking(*thrower, "ThrowMonsterDiceRandom"));
}

TEST_F(SchedulerTest, RoutinesWaitForTheNextFrameTheEndOfTheFrameOrSeconds) {
    Recorder* recorder = Create("r")->AddComponent<Recorder>(&journal, "r");
    StepFrames(1);
    // Discards the start-up hooks so that the order checked below begins with the routines.
    journal.Take();

    int nextFrameSteps = 0;
    scheduler().StartRoutine(*recorder, [&] {
        journal.lines.push_back("next");
        // The first step runs inside StartRoutine and the other two in the next two frames; the
        // third returns Done and ends the routine.
        return ++nextFrameSteps < 3 ? Wait::NextFrame() : Wait::Done();
    });
    int endOfFrameSteps = 0;
    TimerHandle endOfFrame = scheduler().StartRoutine(*recorder, [&] {
        journal.lines.push_back("end");
        ++endOfFrameSteps;
        return Wait::EndOfFrame();
    });
    EXPECT_EQ(journal.Take(), (Lines{"next", "end"})) << "the first step runs at once";
    StepFrames(1);
    // A routine waiting for the next frame resumes between Update and LateUpdate, and one waiting
    // for the end of the frame after LateUpdate.
    EXPECT_EQ(journal.Take(), (Lines{"r.Update", "next", "r.LateUpdate", "end"}));
    StepFrames(4);
    EXPECT_EQ(nextFrameSteps, 3);
    // One step at the start plus one for each of the five frames stepped since.
    EXPECT_EQ(endOfFrameSteps, 6) << "once per frame";
    endOfFrame.Cancel();
    StepFrames(1);
    EXPECT_EQ(endOfFrameSteps, 6);

    struct Case {
        Wait wait;
        float timeScale;
        int expectedFrame;
    };
    const Case cases[] = {{Wait::Seconds(0.5f), 1, 30},
                          {Wait::Seconds(0.5f), 0.5f, 60},
                          {Wait::Seconds(0.5f), 0, -1},
                          {Wait::SecondsRealtime(0.5f), 0, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeScale);
        scene->clock().SetTimeScale(c.timeScale);
        bool resumed = false;
        bool waiting = true;
        TimerHandle handle = scheduler().StartRoutine(*recorder, [&] {
            // The first step runs at once and returns the wait under test; the second step is
            // reached only when that wait is over.
            if (waiting) {
                waiting = false;
                return c.wait;
            }
            resumed = true;
            return Wait::Done();
        });
        EXPECT_EQ(FramesUntil([&] { return resumed; }, 200), c.expectedFrame);
        // With scale 0 the game-time routine is still waiting here. It captures locals of this
        // loop round, so it has to be gone before the next round begins.
        handle.Cancel();
    }
}

TEST_F(SchedulerTest, RoutinesEndWithTheirOwnerAndCanBeStoppedFromAStep) {
    int steps = 0;
    TimerHandle routine = scheduler().StartRoutine(*thrower, [&] {
        ++steps;
        return Wait::NextFrame();
    });
    StepFrames(2);
    owner->SetActive(false);
    EXPECT_FALSE(routine.IsActive());
    owner->SetActive(true);
    StepFrames(2);
    // One step at the start and one in each of the first two frames. Reactivating the owner does
    // not revive the routine.
    EXPECT_EQ(steps, 3);

    // A step that stops every routine of its owner, including ones already due in the same pass.
    int others = 0;
    for (int i = 0; i < 3; ++i)
        scheduler().StartRoutine(*thrower, [&] {
            ++others;
            return Wait::NextFrame();
        });
    int stopperSteps = 0;
    scheduler().StartRoutine(*thrower, [&] {
        // The stopper's second step happens in the first frame after the start. The step then
        // returns NextFrame, but the routine has been stopped, so stopperSteps stays at 2.
        if (++stopperSteps == 2) scheduler().StopRoutines(*thrower);
        return Wait::NextFrame();
    });
    // Started after the stopper and due in the same frame, so this routine is stopped before its
    // second step and adds just its first one to others.
    scheduler().StartRoutine(*thrower, [&] {
        ++others;
        return Wait::NextFrame();
    });
    StepFrames(3);
    EXPECT_EQ(stopperSteps, 2);
    EXPECT_EQ(others, 4 + 3) << "started (4), one more step each for the three before the stopper, none after";
    EXPECT_EQ(scheduler().PendingCount(), 0u);

    // A routine may start routines from its steps.
    int children = 0;
    scheduler().StartRoutine(*thrower, [&] {
        scheduler().StartRoutine(*thrower, [&] {
            ++children;
            return Wait::Done();
        });
        // The child's first step has already run inside StartRoutine, so children is up to date
        // here. The outer steps leave it at 1, 2 and 3, and the third returns Done.
        return children < 3 ? Wait::NextFrame() : Wait::Done();
    });
    StepFrames(5);
    EXPECT_EQ(children, 3);
}

}  // namespace
}  // namespace Orvane::Testing
