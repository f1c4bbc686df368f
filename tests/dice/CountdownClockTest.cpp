/*
 * Checks a repeating clock that counts game time and raises OnTick once its period has passed. The
 * fixture puts the game in Playing, because the clock stands still in other states, and counts
 * ticks through a handler. Tests then set a period, step frames of chosen length and compare the
 * elapsed time, the ratio and the tick count.
 */
#include <gtest/gtest.h>

#include "dice/Clock.h"
#include "dice/ClockFill.h"
#include "platform/ui/Image.h"
#include "support/GameSceneFixture.h"

namespace Orvane::Testing {
namespace {

class CountdownClockTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        RegisterMaps(1);
        BuildServices(1);
        clock = Create("Clock")->AddComponent<Clock>();
        clock->OnTick.Add([this] { ++ticks; });
        StepFrames(1);
        game->SetState(Game::States::Playing);
    }

    Clock* clock = nullptr;
    int ticks = 0;
};

TEST_F(CountdownClockTest, TicksOncePerPeriodCarryingTheOvershoot) {
    clock->SetTime(0.5f, true);
    StepFrames(1, 0.3f);
    EXPECT_EQ(ticks, 0);
    StepFrames(1, 0.3f);
    EXPECT_EQ(ticks, 1);
    // Two frames of 0.3 s make 0.6 s; the tick takes away the period of 0.5 and keeps the
    // remaining 0.1.
    EXPECT_NEAR(clock->timePast(), 0.1f, 1e-5f);

    clock->SetTime(0.1f, true);
    StepFrames(1, 0.25f);
    EXPECT_EQ(ticks, 2) << "one tick per frame however long the frame";
    EXPECT_NEAR(clock->timePast(), 0.15f, 1e-4f);
    // The long frame left 0.15 s on a period of 0.1, so even a frame of no length ticks again and
    // leaves 0.05.
    StepFrames(1, 0.0f);
    EXPECT_EQ(ticks, 3) << "the surplus ticks on the next frame";
    EXPECT_NEAR(clock->timePast(), 0.05f, 1e-4f);
}

TEST_F(CountdownClockTest, SetTimeCarriesTheElapsedFractionUnlessReset) {
    struct Case {
        const char* name;
        float period;
        float elapsed;
        bool reset;
        float expected;
    };
    // Without a reset the elapsed share is kept, not the seconds: 2 of 5 s is 0.4, which becomes 4
    // of 10 s. A period of 0 has no share to carry, so the clock starts from 0.
    const Case cases[] = {
        {"carried over", 5, 2, false, 4},
        {"reset", 5, 2, true, 0},
        {"from an idle clock", 0, 2, false, 0},
    };
    for (const Case& c : cases) {
        clock->SetTime(c.period, true);
        clock->Advance(c.elapsed);
        clock->SetTime(10, c.reset);
        EXPECT_NEAR(clock->timePast(), c.expected, 1e-5f) << c.name;
        EXPECT_NEAR(clock->timeRemaining(), 10 - c.expected, 1e-5f) << c.name;
        EXPECT_TRUE(clock->IsRunning()) << c.name;
    }
}

TEST_F(CountdownClockTest, AdvancesOnlyWhileRunningPlayingAndTiming) {
    clock->SetTime(0, true);
    clock->Advance(3);
    StepSeconds(1);
    EXPECT_EQ(ticks, 0) << "a period of 0 never ticks";
    EXPECT_EQ(clock->Ratio(), 0);
    EXPECT_EQ(clock->timeRemaining(), 0);

    clock->SetTime(1, true);
    clock->Stop();
    StepSeconds(2);
    EXPECT_EQ(ticks, 0) << "stopped";
    clock->Resume();
    // Had the 2 stopped seconds counted, the clock would have ticked; instead the ratio shows only
    // the half second since Resume.
    StepSeconds(0.5f);
    EXPECT_NEAR(clock->Ratio(), 0.5f, 0.02f);

    game->SetState(Game::States::Lose);
    StepSeconds(2);
    EXPECT_EQ(ticks, 0) << "menus do not count";
    EXPECT_NEAR(clock->Ratio(), 0.5f, 0.02f);

    clock->Stop(true);
    EXPECT_EQ(clock->timePast(), 0);
}

TEST_F(CountdownClockTest, TheMultiplierRescalesThePeriodAfterEarlierHandlersSawTheTick) {
    float periodSeenByFirstHandler = 0;
    clock->OnTick.RemoveAll();
    auto* late = Create("Late")->AddComponent<Clock>();
    // Elapsed plus remaining time is the current period. The handler still sees 1, and after the
    // tick the multiplier of 2 has made it 2.
    late->OnTick.Add([&] { periodSeenByFirstHandler = late->timeRemaining() + late->timePast(); });
    late->SetTimeMultiplier(2);
    late->SetTime(1, true);
    StepSeconds(1.1f);
    EXPECT_NEAR(periodSeenByFirstHandler, 1, 0.05f);
    EXPECT_NEAR(late->timeRemaining() + late->timePast(), 2, 1e-4f);
}

TEST_F(CountdownClockTest, ClockFillShowsTheRatio) {
    auto* image = Create("Fill")->AddComponent<Platform::Image>();
    auto* fill = Create("ClockFill")->AddComponent<ClockFill>();
    fill->SetFillImg(image);
    fill->SetClock(clock);
    clock->SetTime(4, true);
    StepSeconds(1);
    EXPECT_NEAR(image->fillAmount(), 0.25f, 0.01f);
}

}  // namespace
}  // namespace Orvane::Testing
