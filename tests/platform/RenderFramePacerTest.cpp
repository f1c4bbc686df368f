#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/render/FramePacer.h"

namespace Orvane::Platform {
namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A wait for events in which none ever comes (`eventAfter` < 0) or one comes after that many milliseconds.
FramePacer::EventWait Events(int eventAfter, int& calls) {
    // The counter is held by reference and must outlive the returned function.
    return [eventAfter, &calls](int milliseconds) {
        ++calls;
        EXPECT_GT(milliseconds, 0);
        // The delay starts again on each call. With an event after 2 ms, a 200 ms wait ends after
        // 2 and reports it, while a 1 ms wait runs out and reports none.
        const bool comes = eventAfter >= 0 && eventAfter < milliseconds;
        std::this_thread::sleep_for(std::chrono::milliseconds(comes ? eventAfter : milliseconds));
        return comes;
    };
}

TEST(RenderFramePacerTest, FramesLastTheirPeriodUnlessAnEventCutsThemShortToOneDisplayPeriod) {
    constexpr int DISPLAY = 60, SLOW = 5;  // 16.7 and 200 ms
    struct Case {
        const char* name;
        int rate;
        int eventAfter;
        double atLeast, below;  // milliseconds, with room for a busy machine
    };
    const Case cases[] = {
        {"the slow rate", SLOW, -1, 195, 400},
        {"an event", SLOW, 2, 16, 120},
        {"the display's rate", DISPLAY, -1, 16, 120},
        {"faster than the display", 1000, -1, 16, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FramePacer pacer(DISPLAY);
        int calls = 0;
        pacer.Wait(c.rate, Events(c.eventAfter, calls));
        EXPECT_EQ(calls, 0) << "the first frame does not wait";
        const Clock::time_point start = Clock::now();
        pacer.Wait(c.rate, Events(c.eventAfter, calls));
        // For the event case this is at least 16 ms, not 2: the event shortens the frame to a
        // display period, not to nothing.
        const double elapsed = MillisecondsSince(start);
        EXPECT_GE(elapsed, c.atLeast);
        EXPECT_LT(elapsed, c.below);
        EXPECT_GE(calls, 1);
    }
}

TEST(RenderFramePacerTest, ALateFrameIsNotMadeUpForByRushingTheNext) {
    FramePacer pacer(60);
    int calls = 0;
    pacer.Wait(20, Events(-1, calls));
    std::this_thread::sleep_for(std::chrono::milliseconds(120));  // a frame that took far longer than its 50 ms
    pacer.Wait(20, Events(-1, calls));
    EXPECT_EQ(calls, 0) << "already late: no wait";
    const Clock::time_point start = Clock::now();
    pacer.Wait(20, Events(-1, calls));
    // With fixed deadlines at 50 and 100 ms this wait, starting at 120, would return at once.
    EXPECT_GE(MillisecondsSince(start), 45) << "the next frame gets its whole period";
}

TEST(RenderFramePacerTest, NoDisplayRateMeansSixty) {
    EXPECT_EQ(FramePacer(0).displayRate(), 60);
    EXPECT_EQ(FramePacer(-5).displayRate(), 60);
    EXPECT_EQ(FramePacer(144).displayRate(), 144);
}

}  // namespace
}  // namespace Orvane::Platform
