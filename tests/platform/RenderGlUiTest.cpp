/*
 * Draws canvas elements through the real backend and checks images, text, masks and clips by
 * sampling and counting pixels. Pure blue stands for untouched background, so whatever differs
 * from it was put there by the UI. With one canvas unit per pixel, the expected counts are simply
 * box areas.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "RenderGlFixture.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FontAtlas.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"

namespace Orvane::Platform {
namespace {

// A screen canvas one reference unit a pixel, over a blue camera background.
class RenderGlUiTest : public RenderGlFixture {
protected:
    void SetUp() override {
        RenderGlFixture::SetUp();
        // GTEST_SKIP leaves only the base SetUp, so this one has to stop by itself before it
        // builds on a missing backend.
        if (IsSkipped()) return;
        Create("Camera")->AddComponent<Camera>()->backgroundColor = Color::blue();
        canvas = AddCanvas();
        canvas->gameObject()->GetComponent<Canvas>()->referenceResolution = {WIDTH, HEIGHT};
    }
    Text* AddLabel(const char* name, Vector2 origin, Vector2 size, const char* text) {
        auto* label = AddBox(canvas, name, origin, size)->gameObject()->AddComponent<Text>();
        label->SetText(text);
        label->color = Color::white();
        label->fontSize = 28;
        return label;
    }
    void DrawFrame() {
        StepFrames(1);
        ASSERT_TRUE(ReadBack());
    }
    // Pixels other than the background in [x0, x1) × [y0, y1).
    int Marked(int x0, int y0, int x1, int y1) const {
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const Pixel p = At(x, y);
                // A difference of one step in one channel is enough, so the faint edges of glyphs
                // count too.
                count += p.r != 0 || p.g != 0 || p.b != 255;
            }
        }
        return count;
    }
    static bool IsBackground(const Pixel& p) { return p.r == 0 && p.g == 0 && p.b == 255; }

    RectTransform* canvas = nullptr;
};

TEST_F(RenderGlUiTest, ImagesTextAndMasksShowWhereTheCanvasPutsThem) {
    AddImage(canvas, "Red", {10, 10}, {60, 40})->color = Color::red();
    AddImage(canvas, "Veil", {100, 10}, {40, 40})->color = {1, 1, 1, 0.5f};
    AddLabel("Label", {10, 200}, {140, 50}, "Dice 42");
    RectTransform* viewport = AddBox(canvas, "Viewport", {10, 100}, {40, 40});
    viewport->gameObject()->AddComponent<RectMask2D>();
    // The content reaches past the viewport on all four sides: on the canvas it spans (0, 90) to
    // (80, 150), while the mask spans (10, 100) to (50, 140). Every edge of the clip is therefore
    // tested.
    AddImage(viewport, "Content", {-10, -10}, {80, 60})->color = Color::green();
    DrawFrame();
    ASSERT_EQ(readWidth, WIDTH);
    ASSERT_EQ(readHeight, HEIGHT);

    const Pixel red = At(40, 30);
    EXPECT_GE(red.r, 250);
    EXPECT_LE(red.g + red.b, 5);
    EXPECT_TRUE(IsBackground(At(72, 30))) << "nothing beside the image";
    // Red and green are 0.5 * 255 + 0.5 * 0 = 127.5, and blue is 255 in both layers.
    const Pixel veiled = At(120, 30);
    EXPECT_NEAR(veiled.r, 128, 3) << "half white over blue";
    EXPECT_NEAR(veiled.g, 128, 3);
    EXPECT_EQ(veiled.b, 255);

    const int inLabel = Marked(10, 200, 150, 250);
    EXPECT_GT(inLabel, 100) << "the label's glyphs";
    // Above y = 150 the label is the only element, so any marked pixel beyond its box would be a
    // stray glyph.
    EXPECT_EQ(Marked(0, 150, WIDTH, HEIGHT) - inLabel, 0) << "no text outside the label";
    int brightest = 0;
    for (int y = 200; y < 250; ++y)
        for (int x = 10; x < 150; ++x) brightest = std::max(brightest, At(x, y).g);
    EXPECT_GT(brightest, 200) << "full coverage shows the label's white";

    const Pixel shown = At(30, 120);
    EXPECT_GE(shown.g, 250);
    EXPECT_LE(shown.r, 5);
    // The area counted is the content's full 80 x 60 box. Unmasked it would give 4800 marked
    // pixels instead of 1600.
    EXPECT_EQ(Marked(0, 90, 80, 150), 40 * 40) << "the content shows only inside its mask";
    EXPECT_EQ(Marked(10, 100, 50, 140), 40 * 40);
    // Four elements make three draws: the two plain images go together, the label uses the font
    // atlas, and the masked image has its own clip.
    EXPECT_EQ(backend->lastFrameStats().uiDrawCalls, 3) << "one draw per texture and clip run";
}

TEST_F(RenderGlUiTest, GlyphsBakedAfterTheFirstFrameReachTheScreen) {
    AddLabel("First", {10, 10}, {140, 50}, "ab");
    DrawFrame();
    EXPECT_GT(Marked(10, 10, 150, 60), 0);
    EXPECT_EQ(Marked(10, 100, 150, 150), 0);

    // The atlas is shared by the whole process, so the second label uses characters the first one
    // lacks. Without new glyphs the version would have no reason to change.
    const uint32_t before = FontAtlas::Shared().version();
    AddLabel("Second", {10, 100}, {140, 50}, "QJ%&");
    DrawFrame();
    ASSERT_NE(FontAtlas::Shared().version(), before) << "the new label baked glyphs";
    EXPECT_GT(Marked(10, 100, 150, 150), 100);
    EXPECT_GT(Marked(10, 10, 150, 60), 0) << "the earlier glyphs are still in the atlas";
}

TEST_F(RenderGlUiTest, ClipsFollowTheViewOfALetterboxedWindow) {
    // The view ends at x = 56 and y = 120, which fits the fixture's 64 x 138 window; the asserts
    // check this against the real drawable size.
    constexpr int VIEW_X = 8, VIEW_Y = 20, VIEW_WIDTH = 48, VIEW_HEIGHT = 100;
    ASSERT_GE(window->drawableWidth(), VIEW_X + VIEW_WIDTH);
    ASSERT_GE(window->drawableHeight(), VIEW_Y + VIEW_HEIGHT);
    backend->SetScreen(window->drawableWidth(), window->drawableHeight(), VIEW_X, VIEW_Y, VIEW_WIDTH, VIEW_HEIGHT);
    Screen::SetSize(VIEW_WIDTH, VIEW_HEIGHT);
    // Matching the resolution to the smaller view keeps one canvas unit equal to one pixel.
    canvas->gameObject()->GetComponent<Canvas>()->referenceResolution = {VIEW_WIDTH, VIEW_HEIGHT};
    RectTransform* viewport = AddBox(canvas, "Viewport", {10, 10}, {20, 20});
    viewport->gameObject()->AddComponent<RectMask2D>();
    AddImage(viewport, "Content", {-10, -10}, {40, 40})->color = Color::green();
    DrawFrame();
    ASSERT_EQ(readWidth, VIEW_WIDTH);
    ASSERT_EQ(readHeight, VIEW_HEIGHT);

    EXPECT_GE(At(20, 20).g, 250);
    // The content covers 0 to 40 on both axes, so only the mask, from 10 to 30, keeps this point
    // and the next one blue.
    EXPECT_TRUE(IsBackground(At(5, 5)));
    EXPECT_TRUE(IsBackground(At(35, 35)));
    // A clip that left out the view's offset would sit 8 and 20 pixels away and fall partly
    // outside the view, giving fewer than 400.
    EXPECT_EQ(Marked(0, 0, VIEW_WIDTH, VIEW_HEIGHT), 20 * 20) << "the mask, placed in the view";
}

}  // namespace
}  // namespace Orvane::Platform
