/*
 * Checks text from bytes to drawn quads. Most tests compute a layout straight from the font and
 * look at glyphs, pen positions, line counts and whether the text fits; the last two go through a
 * label on a canvas, whose layout follows its text and size and whose mesh samples the shared
 * glyph atlas. Expected places are derived from the font's own metrics, so they don't depend on
 * one font's measurements.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/UiFixture.h"
#include "platform/ui/Font.h"
#include "platform/ui/FontAtlas.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"

namespace Orvane::Platform {
namespace {

class UiTextTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        font = Font::Get(FontStyle::Normal);
        // The helpers below dereference the font, so a missing one has to stop the test here.
        ASSERT_NE(font, nullptr);
    }
    TextLayout LayOut(const std::string& text, Rect rect, TextSettings settings = {}) const {
        return TextLayout::Compute(*font, text, rect, settings);
    }
    float LineHeight(float size) const {
        // The descent is subtracted because fonts give it as a negative number below the baseline.
        // The sum is in font units until the scale for the size is applied.
        return static_cast<float>(font->ascent() - font->descent() + font->lineGap()) * font->ScaleFor(size);
    }
    // Wide enough to keep the short test strings on one line, so that their natural width can be
    // measured.
    static constexpr Rect WIDE{0, 0, 2000, 500};

    const Font* font = nullptr;
};

TEST_F(UiTextTest, InfinityAndAccentedLettersHaveGlyphs) {
    const TextLayout layout = LayOut("+∞ é", WIDE);
    ASSERT_EQ(layout.glyphs.size(), 3u);
    const char32_t expected[] = {U'+', U'\u221E', U'\u00E9'};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(layout.glyphs[i].codepoint, expected[i]);
        // Glyph 0 is what a font shows for a character it lacks, so any other number means the
        // font really has this one.
        EXPECT_NE(layout.glyphs[i].glyph, 0u);
        EXPECT_GT(layout.glyphs[i].advance, 0);
    }
    // The space between them takes room without a glyph.
    EXPECT_GT(layout.glyphs[2].pen.x - layout.glyphs[1].pen.x, layout.glyphs[1].advance);
}

TEST_F(UiTextTest, BytesThatAreNotUtf8ShowAsReplacementCharacters) {
    // The literal is split because "b" would otherwise be read as another hex digit of the escape.
    // The text ends inside a three-byte sequence, and its two stray bytes give a replacement each:
    // "a", one, "b", two, five glyphs in total.
    const TextLayout layout = LayOut("a\xFF" "b\xE2\x88", WIDE);
    ASSERT_EQ(layout.glyphs.size(), 5u);
    EXPECT_EQ(layout.glyphs[1].codepoint, U'\uFFFD');
    EXPECT_EQ(layout.glyphs[2].codepoint, U'b');
    EXPECT_EQ(layout.glyphs[3].codepoint, U'\uFFFD');
}

TEST_F(UiTextTest, LinesBreakAtSpacesOrWhereTheTextSaysSo) {
    const float twoWords = LayOut("one two", WIDE).size.x;
    struct Case {
        const char* name;
        const char* text;
        bool wrap;
        int lines;
        bool fits;
    };
    // The line is as wide as "one two", so "three" moves down and the text fits. A word that is
    // too wide is broken inside and stays within the line's width, yet it is reported as not
    // fitting.
    const Case cases[] = {
        {"wrapped at a space", "one two three", true, 2, true},
        {"not wrapped", "one two three", false, 1, false},
        {"line break", "one\ntwo", false, 2, true},
        {"word wider than the line", "onetwoone", true, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextSettings settings;
        settings.wrap = c.wrap;
        // One extra unit keeps rounding from pushing the second word off the line.
        const TextLayout layout = LayOut(c.text, {0, 0, twoWords + 1, 500}, settings);
        EXPECT_EQ(layout.lineCount, c.lines);
        EXPECT_EQ(layout.fits, c.fits);
        EXPECT_LE(layout.size.x, c.wrap ? twoWords + 1 : 2000);
    }
    // The second line starts at the left edge, one line lower.
    const TextLayout layout = LayOut("one two three", {0, 0, twoWords + 1, 500});
    // Spaces have no glyph, so "one" and "two" take indices 0 to 5 and "three" begins at 6.
    EXPECT_EQ(layout.glyphs[6].codepoint, U't');
    EXPECT_NEAR(layout.glyphs[6].pen.x, 0, 1e-3f);
    // The y axis points up, so the first line has the larger value. Default settings wrap and use
    // size 40.
    EXPECT_NEAR(layout.glyphs[0].pen.y - layout.glyphs[6].pen.y, LineHeight(40), 1e-3f);
}

TEST_F(UiTextTest, AlignmentPlacesTheLineInTheRectangle) {
    struct Case {
        TextAnchor alignment;
        float left;      // of the line, as a fraction of the free width
        float baseline;  // distance of the baseline below the top, in free heights
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 0},
        {TextAnchor::MiddleCenter, 0.5f, 0.5f},
        {TextAnchor::LowerRight, 1, 1},
    };
    const Rect rect{100, 50, 600, 300};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        TextSettings settings;
        settings.alignment = c.alignment;
        const TextLayout layout = LayOut("Play", rect, settings);
        // Free space is what the line leaves over. The height uses the full line height and not
        // the height of the letters, so the result doesn't depend on which letters are shown.
        const float freeWidth = rect.width - layout.size.x, freeHeight = rect.height - LineHeight(40);
        const float ascent = static_cast<float>(font->ascent()) * font->ScaleFor(40);
        EXPECT_NEAR(layout.glyphs.front().pen.x, rect.x + freeWidth * c.left, 1e-2f);
        // The baseline lies one ascent below the top of the line. For LowerRight the whole free
        // height is added, which puts the bottom of the line on the bottom of the rectangle.
        EXPECT_NEAR(layout.glyphs.front().pen.y, rect.yMax() - ascent - freeHeight * c.baseline, 1e-2f);
    }
}

TEST_F(UiTextTest, BestFitTakesTheLargestSizeThatFits) {
    TextSettings settings;
    settings.bestFit = true;
    settings.minSize = 10;
    settings.maxSize = 120;
    EXPECT_EQ(LayOut("3", {0, 0, 400, 400}, settings).fontSize, 120);
    const Rect small{0, 0, 300, 100};
    const TextLayout shrunk = LayOut("a long label that needs several lines", small, settings);
    EXPECT_LT(shrunk.fontSize, 120);
    EXPECT_GT(shrunk.fontSize, 10);
    EXPECT_TRUE(shrunk.fits);
    // One size larger, with fitting turned off, must overflow; that shows the size found was the
    // largest and not just one that fits.
    settings.fontSize = shrunk.fontSize + 1;
    settings.bestFit = false;
    EXPECT_FALSE(LayOut("a long label that needs several lines", small, settings).fits);
}

TEST_F(UiTextTest, LabelFollowsItsTextAndRectangle) {
    RectTransform* canvas = AddCanvas();
    auto* label = AddBox(canvas, "Label", {0, 0}, {2000, 100})->gameObject()->AddComponent<Text>();
    label->SetText("3/8");
    EXPECT_EQ(label->layout().glyphs.size(), 3u);
    label->SetText("10/8");
    EXPECT_EQ(label->layout().glyphs.size(), 4u);
    EXPECT_EQ(label->layout().lineCount, 1);
    label->SetText("one two");
    // The width leaves no room for "two" beside "one", so the resize alone must cause a new
    // layout.
    label->rectTransform()->SetSizeDelta({LayOut("one", WIDE).size.x + 1, 200});
    EXPECT_EQ(label->layout().lineCount, 2);
}

TEST_F(UiTextTest, LabelDrawsItsGlyphsFromTheAtlas) {
    RectTransform* canvas = AddCanvas();
    auto* label = AddBox(canvas, "Label", {100, 100}, {600, 200})->gameObject()->AddComponent<Text>();
    label->SetText("∞é");
    label->color = Color::white();
    const UiDrawList& list = ui().BuildDrawList();
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].texture.font, &FontAtlas::Shared());
    // Two glyphs of two triangles each make 12 indices, and sharing one texture lets them go in
    // one command.
    EXPECT_EQ(list.commands[0].indexCount, 12u);
    // Each quad samples a patch of the atlas with some coverage, and lies inside the label.
    const FontAtlas& atlas = FontAtlas::Shared();
    for (size_t quad = 0; quad < 2; ++quad) {
        // Corner 0 of a quad is the lower left and corner 2 the upper right.
        const UiVertex& lowerLeft = list.vertices[quad * 4];
        const UiVertex& upperRight = list.vertices[quad * 4 + 2];
        EXPECT_GT(upperRight.position.x, lowerLeft.position.x);
        EXPECT_GT(upperRight.position.y, lowerLeft.position.y);
        EXPECT_TRUE(Rect(100, 100, 600, 200).Contains(lowerLeft.position));
        int covered = 0;
        auto texel = [](float uv) { return static_cast<int>(uv * FontAtlas::SIZE); };
        const int x0 = texel(lowerLeft.uv.x), x1 = texel(upperRight.uv.x);
        // Atlas rows run downwards while the screen's y runs up, so the upper corner gives the
        // first row.
        const int y0 = texel(upperRight.uv.y), y1 = texel(lowerLeft.uv.y);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) covered += atlas.pixels()[static_cast<size_t>(y * FontAtlas::SIZE + x)] > 128;
        // Positions alone would pass with a blank atlas. Counting texels above half coverage shows
        // that a glyph was really drawn there.
        EXPECT_GT(covered, 10);
    }
}

}  // namespace
}  // namespace Orvane::Platform
