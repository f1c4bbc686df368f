/*
 * Checks the graph of frame times without drawing it. A test gives an overlay durations in seconds
 * through Record, then asks for Rects or Texts at a screen size and compares the returned
 * geometry, colours and strings. What comes back depends on the frames recorded before the call,
 * so the order of the Record calls matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/render/FrameTimeOverlay.h"

namespace Orvane::Platform {
namespace {

using Pace = FrameTimeOverlay::Pace;

// The backdrop, then the bars, the two marks and the four swatches of the legend.
constexpr size_t FIXED_RECTS = 1 + 2 + 4;

TEST(RenderOverlayTest, BarsGrowWithFrameTimeAndTakeTheColourOfTheRateTheyKeep) {
    FrameTimeOverlay overlay;
    for (float seconds : {1.0f / 60, 1.0f / 30, 1.0f / 10}) overlay.Record(seconds);
    const std::vector<ScreenRect> rects = overlay.Rects(321, 691);
    // Asserted rather than expected, because the references below reach index 3 and a shorter list
    // would be read past its end.
    ASSERT_EQ(rects.size(), FIXED_RECTS + 3);
    const ScreenRect &fast = rects[1], &slow = rects[2], &slower = rects[3];
    EXPECT_LT(fast.height, slow.height);
    EXPECT_LT(slow.height, slower.height);
    EXPECT_LE(slower.height, rects[0].height) << "a very slow frame stops at the top of the graph";
    EXPECT_GT(fast.color.g, fast.color.r);
    EXPECT_GT(slow.color.r, 0.5f);
    EXPECT_GT(slow.color.g, 0.5f);
    EXPECT_LT(slower.color.g, 0.5f);
    EXPECT_LT(fast.x, slow.x) << "oldest on the left";
    for (const ScreenRect& rect : rects) {
        EXPECT_GE(rect.x, 0);
        EXPECT_LE(rect.x + rect.width, 321);
        EXPECT_GE(rect.y, 0);
        EXPECT_LE(rect.y + rect.height, 691);
    }
}

TEST(RenderOverlayTest, OnlyTheLastFramesAreKept) {
    FrameTimeOverlay overlay;
    // The first 50 records are pushed out and the slow ones are only the first 40, so each bar
    // left stands for a 1/60 s frame.
    for (int i = 0; i < FrameTimeOverlay::HISTORY + 50; ++i) overlay.Record(i < 40 ? 0.1f : 1.0f / 60);
    const std::vector<ScreenRect> rects = overlay.Rects(1248, 2688);
    ASSERT_EQ(rects.size(), FIXED_RECTS + FrameTimeOverlay::HISTORY);
    EXPECT_LT(rects[1].height, rects[0].height / 2) << "the slow frames at the start have scrolled away";
}

TEST(RenderOverlayTest, AFrameSlowedOnPurposeIsToldApartFromASlowOne) {
    struct Case {
        float seconds, paced;
        Pace pace;
    };
    // A paced value of 0 marks a frame that nobody held back. Against 50 ms asked for, 60 ms still
    // counts as on purpose but 200 ms does not.
    const Case cases[] = {
        {1.0f / 60, 0, Pace::OnTime},
        {1.0f / 40, 0, Pace::HalfRate},
        {1.0f / 20, 0, Pace::Slow},
        {1.0f / 20, 1.0f / 20, Pace::SlowedOnPurpose},
        {1.0f / 8, 1.0f / 8, Pace::SlowedOnPurpose},
        {1.0f / 60, 1.0f / 20, Pace::SlowedOnPurpose},  // woken early by an input
        {1.2f / 20, 1.0f / 20, Pace::SlowedOnPurpose},  // woken a little late
        {0.2f, 1.0f / 20, Pace::Slow},
        {1.0f / 20, 1.0f / 60, Pace::Slow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + " paced " + std::to_string(c.paced));
        EXPECT_EQ(FrameTimeOverlay::Classify(c.seconds, c.paced), c.pace);
    }
    FrameTimeOverlay overlay;
    overlay.Record(1.0f / 20, 1.0f / 20);
    const ScreenRect bar = overlay.Rects(802, 1728)[1];
    EXPECT_GT(bar.color.b, bar.color.r + 0.3f) << "blue, not the red of a slow frame";
}

TEST(RenderOverlayTest, TheFiguresGiveMillisecondsFramesPerSecondAndTheWorstFrameNotSlowedOnPurpose) {
    FrameTimeOverlay overlay;
    EXPECT_EQ(overlay.Texts(802, 1728)[0].text, "no frames yet");
    // Paced at its own length, so it must not show up as a worst frame of 125 ms.
    overlay.Record(0.125f, 0.125f);  // a menu at its idle rate, before play
    // These push the menu frame out of the average: (29 x 20 + 40) / 30 = 20.67 ms, and 1000 /
    // 20.67 rounds to 48 fps.
    for (int i = 0; i < FrameTimeOverlay::AVERAGED; ++i) overlay.Record(i == 3 ? 0.040f : 0.020f);
    const std::vector<ScreenText> texts = overlay.Texts(802, 1728);
    ASSERT_FALSE(texts.empty());
    // The average of the last 30 frames: 29 of 20 ms and one of 40 ms.
    EXPECT_EQ(texts[0].text, "20.7 ms  48 fps  worst 40.0 ms");
    std::string all;
    for (const ScreenText& text : texts) {
        // The separator keeps a searched word from matching across the join of two texts.
        all += text.text + "|";
        EXPECT_GT(text.size, 10) << text.text << ": readable at this size";
        EXPECT_GE(text.x, 0);
        EXPECT_LT(text.y + text.size, 1728);
    }
    for (const char* word : {"60 fps", "30 fps", "display rate", "half rate", "slower", "slowed on purpose"})
        EXPECT_NE(all.find(word), std::string::npos) << word;
}

}  // namespace
}  // namespace Orvane::Platform
