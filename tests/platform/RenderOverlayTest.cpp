#include <gtest/gtest.h>

#include "platform/render/FrameTimeOverlay.h"

namespace Orvane::Platform {
namespace {

TEST(RenderOverlayTest, BarsGrowWithFrameTimeAndTakeTheColourOfTheRateTheyKeep) {
    FrameTimeOverlay overlay;
    for (float seconds : {1.0f / 60, 1.0f / 30, 1.0f / 10}) overlay.Record(seconds);
    const std::vector<ScreenRect> rects = overlay.Rects(321, 691);
    // The backdrop, one bar per frame, and the two marks.
    ASSERT_EQ(rects.size(), 1u + 3 + 2);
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
        EXPECT_LE(rect.y + rect.height, 691);
    }
}

TEST(RenderOverlayTest, OnlyTheLastFramesAreKept) {
    FrameTimeOverlay overlay;
    for (int i = 0; i < FrameTimeOverlay::HISTORY + 50; ++i) overlay.Record(i < 40 ? 0.1f : 1.0f / 60);
    const std::vector<ScreenRect> rects = overlay.Rects(1248, 2688);
    ASSERT_EQ(rects.size(), 1u + FrameTimeOverlay::HISTORY + 2);
    EXPECT_LT(rects[1].height, rects[0].height / 2) << "the slow frames at the start have scrolled away";
}

}  // namespace
}  // namespace Orvane::Platform
