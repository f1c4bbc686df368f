/*
 * Checks how the clock turns frame lengths into game time, unscaled time and fixed steps of 0.02
 * seconds. The first tests drive a Clock directly through BeginFrame, TakeFixedStep and
 * EndFixedSteps. The last one steps a scene and reads the same values through the static Time
 * functions from inside a component's callbacks.
 */
#include <gtest/gtest.h>

#include "platform/time/Clock.h"
#include "platform/time/Time.h"
#include "support/SceneFixture.h"

namespace Orvane::Testing {
namespace {

using Platform::Clock;

// Plays whole frames in the order the clock needs: begin, take steps until none is due, then end
// them so that the frame's own delta and time are restored. Returns the steps of all frames
// together.
int RunFrames(Clock& clock, int frames, float delta) {
    int steps = 0;
    for (int i = 0; i < frames; ++i) {
        clock.BeginFrame(delta);
        while (clock.TakeFixedStep()) ++steps;
        clock.EndFixedSteps();
    }
    return steps;
}

TEST(ClockTest, FixedStepsFollowGameTime) {
    struct Case {
        float timeScale;
        float frameDelta;
        int frames;
        int expectedSteps;
    };
    // Expected steps are frames * delta * scale / 0.02: 60 frames of 1/60 at half scale give 0.5 /
    // 0.02 = 25. The counts must match exactly, so rounding in 1/60 may not gain or lose a step,
    // even over 3600 frames.
    const Case cases[] = {
        {1, 1 / 60.0f, 60, 50},  {1, 1 / 30.0f, 30, 50}, {1, 1 / 60.0f, 3600, 3000}, {0.5f, 1 / 60.0f, 60, 25},
        {2, 1 / 60.0f, 60, 100}, {0, 1 / 60.0f, 600, 0}, {1, 0.02f, 50, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.timeScale << ", " << c.frames << " frames of "
                                        << c.frameDelta);
        Clock clock;
        clock.SetTimeScale(c.timeScale);
        EXPECT_EQ(RunFrames(clock, c.frames, c.frameDelta), c.expectedSteps);
        EXPECT_NEAR(clock.time(), c.frames * c.frameDelta * c.timeScale, 1e-3);
        EXPECT_NEAR(clock.unscaledTime(), c.frames * c.frameDelta, 1e-3);
    }
}

TEST(ClockTest, LongFramesAreClampedInGameTimeOnly) {
    struct Case {
        float timeScale;
        float expectedDelta;
        int expectedSteps;
    };
    // The one-second frame is cut to 1/3 before scaling, so half speed yields 1/6 and not 1/3.
    // Steps round down: 0.333 / 0.02 gives 16 and 0.167 / 0.02 gives 8.
    const Case cases[] = {{1, 1 / 3.0f, 16}, {0.5f, 1 / 6.0f, 8}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeScale);
        Clock clock;
        clock.SetTimeScale(c.timeScale);
        EXPECT_EQ(RunFrames(clock, 1, 1.0f), c.expectedSteps);
        EXPECT_NEAR(clock.deltaTime(), c.expectedDelta, 1e-6);
        EXPECT_FLOAT_EQ(clock.unscaledDeltaTime(), 1.0f);
        EXPECT_FLOAT_EQ(clock.unscaledTime(), 1.0f);
        EXPECT_NEAR(clock.time(), c.expectedDelta, 1e-6);
    }
}

TEST(ClockTest, FixedStepReadsTheFixedDeltaAndRefusesNegativeInput) {
    Clock clock;
    clock.BeginFrame(0.05f);
    EXPECT_EQ(clock.frameCount(), 1);
    ASSERT_TRUE(clock.TakeFixedStep());
    EXPECT_FLOAT_EQ(clock.deltaTime(), 0.02f);
    // Inside a step, time() is the time of that step, not the end of the frame.
    EXPECT_FLOAT_EQ(clock.time(), 0.02f);
    EXPECT_TRUE(clock.inFixedStep());
    ASSERT_TRUE(clock.TakeFixedStep());
    // Two steps use 0.04 of the 0.05 seconds, and the remaining 0.01 is too short for a third.
    EXPECT_FALSE(clock.TakeFixedStep());
    clock.EndFixedSteps();
    EXPECT_FLOAT_EQ(clock.deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(clock.time(), 0.05f);

    clock.SetTimeScale(-2);
    EXPECT_EQ(clock.timeScale(), 0);
    clock.SetTimeScale(1);
    clock.BeginFrame(-1);
    EXPECT_EQ(clock.unscaledDeltaTime(), 0);
    // The negative frame counted as zero, so the total stays where the first frame left it.
    EXPECT_FLOAT_EQ(clock.unscaledTime(), 0.05f);
}

struct TimeProbe : Platform::Component {
    // Starts at -1, which no expected delta equals, so a callback that never ran fails the test.
    float updateDelta = -1, fixedDelta = -1, unscaledDelta = -1;

protected:
    void FixedUpdate() override { fixedDelta = Platform::Time::deltaTime(); }
    void Update() override {
        updateDelta = Platform::Time::deltaTime();
        unscaledDelta = Platform::Time::unscaledDeltaTime();
    }
};

class TimeTest : public SceneFixture {};

TEST_F(TimeTest, TimeReadsTheActiveSceneClock) {
    auto* probe = Create("probe")->AddComponent<TimeProbe>();
    Platform::Time::SetTimeScale(0.5f);
    EXPECT_FLOAT_EQ(scene->clock().timeScale(), 0.5f);
    // Each frame adds 0.05 * 0.5 = 0.025 of game time, enough for a fixed step in the first frame.
    // The scale changes how often steps come, not their 0.02 length.
    StepFrames(3, 0.05f);
    EXPECT_FLOAT_EQ(probe->updateDelta, 0.025f);
    EXPECT_FLOAT_EQ(probe->fixedDelta, 0.02f);
    EXPECT_FLOAT_EQ(probe->unscaledDelta, 0.05f);
    EXPECT_EQ(Platform::Time::frameCount(), 3);
    EXPECT_NEAR(Platform::Time::time(), 0.075f, 1e-6);
}

}  // namespace
}  // namespace Orvane::Testing
