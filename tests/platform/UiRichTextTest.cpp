/*
 * Checks colour markup in two stages. Parsing splits a string into plain text and a list of
 * optional colours, one for each codepoint that is drawn; a label then lays out the plain text and
 * writes those colours into its mesh vertices. Spaces and line breaks have no entry in the list,
 * so it lines up with the glyphs and not with the characters of the text.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiMesh.h"
#include "support/SceneFixture.h"

namespace Orvane::Platform {
namespace {

TEST(UiRichTextTest, ColourRunsAreTakenOutAndEachDrawnCodepointKeepsItsRunsColour) {
    const Color gold{1, 0.8f, 0.2f, 1};
    const Color red{1, 0, 0, 0.5f};
    struct Case {
        const char* text;
        const char* plain;
        std::vector<std::optional<Color>> colors;
    };
    // "ab cd" has five characters but four colours, because the space is skipped. The accented
    // letter takes two bytes and still counts once. Closing an inner run returns to the outer
    // colour, and a run left open lasts to the end. Markup that is malformed or closes nothing
    // stays as text: "<color=#GG0000>a</color>" keeps its 24 characters without a colour.
    const std::vector<Case> cases = {
        {"ab", "ab", {std::nullopt, std::nullopt}},
        {"a<color=#FFCC33>b c</color>d", "ab cd", {std::nullopt, gold, gold, std::nullopt}},
        {"<color=#FFCC33>a<color=#FF000080>b</color>c</color>", "abc", {gold, red, gold}},
        {"<color=#FFCC33>é\nx", "é\nx", {gold, gold}},
        {"<color=#GG0000>a</color>", "<color=#GG0000>a</color>", std::vector<std::optional<Color>>(24, std::nullopt)},
        {"a</color>", "a</color>", std::vector<std::optional<Color>>(9, std::nullopt)},
        {"<color=#FFCC33 never closed", "<color=#FFCC33 never closed", std::vector<std::optional<Color>>(25, std::nullopt)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const RichText parsed = RichText::Parse(c.text);
        EXPECT_EQ(parsed.plain, c.plain);
        // The loop indexes both lists, so a difference in length has to end the test here.
        ASSERT_EQ(parsed.colors.size(), c.colors.size());
        for (size_t i = 0; i < c.colors.size(); ++i) {
            ASSERT_EQ(parsed.colors[i].has_value(), c.colors[i].has_value()) << i;
            if (c.colors[i]) {
                // Two hex digits can't hold each fraction exactly: 80 reads as 128 / 255, about
                // 0.502, against the expected 0.5.
                EXPECT_NEAR(parsed.colors[i]->r, c.colors[i]->r, 0.01f);
                EXPECT_NEAR(parsed.colors[i]->g, c.colors[i]->g, 0.01f);
                EXPECT_NEAR(parsed.colors[i]->b, c.colors[i]->b, 0.01f);
                EXPECT_NEAR(parsed.colors[i]->a, c.colors[i]->a, 0.01f);
            }
        }
    }
}

class UiRichLabelTest : public Testing::SceneFixture {};

TEST_F(UiRichLabelTest, ARichLabelLaysOutLikeItsPlainTextAndDrawsItsRunInItsColour) {
    // The colour and the rich flag are set before the text. White is the colour that glyphs
    // outside a run fall back to.
    const auto label = [this](const std::string& text, bool rich) {
        auto* rect = Create("Label")->AddComponent<RectTransform>();
        rect->SetSizeDelta({800, 100});
        auto* t = rect->gameObject()->AddComponent<Text>();
        t->color = Color::white();
        t->richText = rich;
        t->SetText(text);
        return t;
    };
    Text* rich = label("ab <color=#FF0000>cd</color>", true);
    Text* plain = label("ab cd", false);
    ASSERT_FALSE(rich->layout().glyphs.empty());
    EXPECT_EQ(rich->layout().size.x, plain->layout().size.x);
    EXPECT_EQ(rich->layout().glyphs.size(), 4u);

    UiMesh mesh;
    rich->PopulateMesh(mesh, rich->GetComponent<RectTransform>()->rect(), 1);
    ASSERT_EQ(mesh.vertices().size(), 16u) << "four glyphs of four corners";
    for (size_t glyph = 0; glyph < 4; ++glyph) {
        // A glyph owns four vertices in a row, so its first one is at glyph * 4. Green tells the
        // colours apart: 1 in white for "a" and "b", 0 in red for "c" and "d".
        const Color& drawn = mesh.vertices()[glyph * 4].color;
        EXPECT_EQ(drawn.g, glyph < 2 ? 1.0f : 0.0f) << "glyph " << glyph;
    }
    Text* markupShown = label("ab <color=#FF0000>cd</color>", false);
    EXPECT_GT(markupShown->layout().glyphs.size(), 4u) << "a plain label shows the markup as written";
}

}  // namespace
}  // namespace Orvane::Platform
