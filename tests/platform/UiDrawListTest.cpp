/*
 * Checks the geometry that images produce and the way it is gathered into draw commands. Tests of
 * a single shape call MeshOf, which fills a mesh in the image's local space without going through
 * the draw list. The others build a tree and read BuildDrawList, whose commands refer to ranges of
 * one shared index array, which in turn points into one shared vertex array. Areas, bounds and
 * texture coordinates are compared as fractions of the rectangle where the shape is a partial
 * fill.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/UiFixture.h"
#include "platform/resources/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/UiMesh.h"

namespace Orvane::Platform {
namespace {

// Fills four bytes per pixel with 255, so a 4 × 4 sprite takes 64 bytes. The caller owns the
// sprite and gives images a raw pointer, so it has to stay alive while they are used.
std::unique_ptr<Sprite> MakeSprite(const char* name, int width = 4, int height = 4) {
    return std::make_unique<Sprite>(name, width, height,
                                    std::vector<uint8_t>(static_cast<size_t>(width * height * 4), 255));
}

// Half the cross product of two edges. The absolute value makes the result independent of the
// winding order.
float TriangleArea(Vector2 a, Vector2 b, Vector2 c) {
    return std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
}

// Adds up the triangles named by each three indices. Overlapping triangles would count twice, so a
// matching area also speaks against overlaps. Writing the bound as k + 2 < size keeps an empty
// mesh from wrapping the unsigned subtraction that size - 2 would need.
float MeshArea(const UiMesh& mesh) {
    float area = 0;
    const auto& v = mesh.vertices();
    const auto& i = mesh.indices();
    for (size_t k = 0; k + 2 < i.size(); k += 3)
        area += TriangleArea(v[i[k]].position, v[i[k + 1]].position, v[i[k + 2]].position);
    return area;
}

class UiDrawListTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = AddCanvas();
    }
    // The image's mesh in its own local space.
    UiMesh MeshOf(Image& image) {
        UiMesh mesh;
        image.PopulateMesh(mesh, image.rectTransform()->rect(), 1);
        return mesh;
    }

    RectTransform* canvas = nullptr;
};

TEST_F(UiDrawListTest, ImageIsAQuadInScreenPixels) {
    // On this screen a canvas unit is half a pixel: the box at (100, 200) of 300 × 100 becomes the
    // pixels from (50, 100) to (200, 150).
    Screen::SetSize(624, 1344);
    auto sprite = MakeSprite("Icon");
    Image* image = AddImage(canvas, "Icon", {100, 200}, {300, 100});
    image->SetSprite(sprite.get());
    image->color = {1, 0.5f, 0.25f, 1};
    auto* button = image->gameObject()->AddComponent<Button>();
    Button::ColorBlock colors;
    // The button's tint multiplies the image's own colour: (1, 0.5, 0.25) times (0.5, 1, 1) gives
    // the (0.5, 0.5, 0.25) expected at every vertex.
    colors.normalColor = {0.5f, 1, 1, 1};
    button->SetColors(colors);
    StepFrames(1);

    const UiDrawList& list = ui().BuildDrawList();
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].texture.sprite, sprite.get());
    EXPECT_FALSE(list.commands[0].clip.has_value());
    EXPECT_EQ(list.indices, (std::vector<uint32_t>{0, 1, 2, 2, 3, 0}));
    // Corners run from lower left to upper left, upper right and lower right. The v coordinate
    // runs against y, so the lower left corner has v = 1.
    const Vector2 positions[4] = {{50, 100}, {50, 150}, {200, 150}, {200, 100}};
    const Vector2 uvs[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    ASSERT_EQ(list.vertices.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list.vertices[i].position, positions[i]);
        EXPECT_EQ(list.vertices[i].uv, uvs[i]);
        EXPECT_EQ(list.vertices[i].color, Color(0.5f, 0.5f, 0.25f, 1));
    }
}

// Each case checks the area, the bounds and the texture coordinates, since area alone would not
// tell which sector was kept. Clockwise from the top, a quarter runs from twelve to three o'clock
// and keeps the upper right quadrant, 5000 of 20000 square units. From the bottom, clockwise leads
// to the lower left quadrant and counter-clockwise to the lower right one. Half a turn clockwise
// from the left passes over the top and keeps the upper half.
TEST_F(UiDrawListTest, RadialFillCutsASectorAroundTheCentre) {
    struct Case {
        const char* name;
        float amount;
        int origin;  // bottom, right, top, left
        bool clockwise;
        float areaShare;
        Rect bounds;  // of the vertices, as fractions of the rectangle
    };
    const Case cases[] = {
        {"empty", 0, 2, true, 0, {}},
        {"quarter from the top, clockwise", 0.25f, 2, true, 0.25f, {0.5f, 0.5f, 0.5f, 0.5f}},
        {"quarter from the bottom, clockwise", 0.25f, 0, true, 0.25f, {0, 0, 0.5f, 0.5f}},
        {"quarter from the bottom, counter-clockwise", 0.25f, 0, false, 0.25f, {0.5f, 0, 0.5f, 0.5f}},
        {"half from the left, clockwise", 0.5f, 3, true, 0.5f, {0, 0.5f, 1, 0.5f}},
        {"full", 1, 2, true, 1, {0, 0, 1, 1}},
    };
    // Wider than tall: a quarter of the turn covers a quarter of the area only because it spans a corner.
    Image* image = AddImage(canvas, "Clock", {0, 0}, {200, 100});
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Radial360;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        image->SetFillAmount(c.amount);
        const UiMesh mesh = MeshOf(*image);
        EXPECT_NEAR(MeshArea(mesh), 200 * 100 * c.areaShare, 1e-2f);
        // An empty mesh has no vertices to measure, and the bounds below would stay at their
        // inverted starting values.
        if (c.amount == 0) {
            EXPECT_TRUE(mesh.empty());
            continue;
        }
        const Rect local = image->rectTransform()->rect();
        // Starts inside out, so that the first vertex with shares between 0 and 1 sets both ends.
        Vector2 min{1, 1}, max{0, 0};
        for (const UiVertex& vertex : mesh.vertices()) {
            const Vector2 share{(vertex.position.x - local.x) / local.width,
                                (vertex.position.y - local.y) / local.height};
            min = {std::min(min.x, share.x), std::min(min.y, share.y)};
            max = {std::max(max.x, share.x), std::max(max.y, share.y)};
            // Texture coordinates follow the position within the whole rectangle: a partial fill
            // cuts the sprite and does not squeeze it into the sector.
            EXPECT_NEAR(vertex.uv.x, share.x, 1e-5f);
            EXPECT_NEAR(vertex.uv.y, 1 - share.y, 1e-5f);
        }
        EXPECT_TRUE(NearRect(Rect::MinMax(min, max), c.bounds, 1e-4f));
    }
}

// Origin 0 grows from the left or the bottom, origin 1 from the right or the top. With an amount
// of 0.3, origin 1 therefore starts at 0.7 and ends at the far edge.
TEST_F(UiDrawListTest, LinearFillGrowsFromItsEdge) {
    struct Case {
        Image::FillMethod method;
        int origin;
        Rect expected;  // as fractions of the rectangle
    };
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0, {0, 0, 0.3f, 1}},
        {Image::FillMethod::Horizontal, 1, {0.7f, 0, 0.3f, 1}},
        {Image::FillMethod::Vertical, 0, {0, 0, 1, 0.3f}},
        {Image::FillMethod::Vertical, 1, {0, 0.7f, 1, 0.3f}},
    };
    Image* image = AddImage(canvas, "Bar", {0, 0}, {200, 100});
    image->type = Image::Type::Filled;
    image->SetFillAmount(0.3f);
    for (const Case& c : cases) {
        // Gives each pair of method and origin a number of its own in a failure message.
        SCOPED_TRACE(static_cast<int>(c.method) * 2 + c.origin);
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        const UiMesh mesh = MeshOf(*image);
        ASSERT_EQ(mesh.vertices().size(), 4u);
        const Rect local = image->rectTransform()->rect();
        // Vertices 0 and 2 are opposite corners of the quad, enough to rebuild its rectangle.
        const Vector2 lowerLeft = mesh.vertices()[0].position, upperRight = mesh.vertices()[2].position;
        EXPECT_TRUE(NearRect(Rect::MinMax({(lowerLeft.x - local.x) / 200, (lowerLeft.y - local.y) / 100},
                                          {(upperRight.x - local.x) / 200, (upperRight.y - local.y) / 100}),
                             c.expected, 1e-5f));
        // The upper right corner shows the cut in the texture too: a vertical fill from the bottom
        // ends at y = 0.3 and so at v = 0.7.
        EXPECT_NEAR(mesh.vertices()[2].uv.x, c.expected.xMax(), 1e-5f);
        EXPECT_NEAR(mesh.vertices()[2].uv.y, 1 - c.expected.yMax(), 1e-5f);
    }
}

TEST_F(UiDrawListTest, PreserveAspectFitsTheSpriteByThePivot) {
    auto wide = MakeSprite("Wide", 8, 4);
    // The 2:1 sprite fits the 100 × 100 box at 100 × 50. With the pivot at the middle of the
    // bottom edge, local x runs from -50 to 50 and y starts at 0, so the spare height of 50 is all
    // left above the sprite.
    Image* image = AddElement(canvas, "Portrait", {{0, 0}, {100, 100}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}})
                       ->gameObject()
                       ->AddComponent<Image>();
    image->SetSprite(wide.get());
    image->preserveAspect = true;
    const UiMesh mesh = MeshOf(*image);
    EXPECT_EQ(mesh.vertices()[0].position, Vector2(-50, 0));
    EXPECT_EQ(mesh.vertices()[2].position, Vector2(50, 50));
}

// Five images make four commands. Neighbours in drawing order share a command only if both sprite
// and clip agree, so "Outside" needs its own despite using the same sprite as the viewport's
// children.
TEST_F(UiDrawListTest, CommandsKeepDrawingOrderBatchAndClip) {
    auto a = MakeSprite("A"), b = MakeSprite("B");
    RectTransform* top = AddCanvas("Top", 1);
    RectTransform* viewport = AddBox(canvas, "Viewport", {0, 0}, {500, 500});
    viewport->gameObject()->AddComponent<RectMask2D>();
    viewport->gameObject()->AddComponent<Image>()->SetSprite(a.get());
    AddImage(viewport, "First", {10, 10}, {50, 50})->SetSprite(a.get());
    AddImage(viewport, "Second", {100, 10}, {50, 50})->SetSprite(a.get());
    AddImage(canvas, "Outside", {600, 10}, {50, 50})->SetSprite(a.get());
    AddImage(top, "Overlay", {0, 0}, {50, 50})->SetSprite(b.get());
    StepFrames(1);

    const UiDrawList& list = ui().BuildDrawList();
    ASSERT_EQ(list.commands.size(), 4u);
    // The viewport itself is not clipped; its children are, in one run.
    EXPECT_FALSE(list.commands[0].clip.has_value());
    ASSERT_TRUE(list.commands[1].clip.has_value());
    EXPECT_TRUE(NearRect(*list.commands[1].clip, {0, 0, 500, 500}));
    // Two quads of six indices each: "First" and "Second" merged.
    EXPECT_EQ(list.commands[1].indexCount, 12u);
    EXPECT_FALSE(list.commands[2].clip.has_value());
    EXPECT_EQ(list.commands[2].texture.sprite, a.get());
    // The canvas of higher sort order comes last, over the rest.
    EXPECT_EQ(list.commands[3].texture.sprite, b.get());
    // Follows a command to its geometry: firstIndex selects an entry of the shared index array,
    // and that entry is a position in the whole vertex array, not one relative to the command.
    EXPECT_EQ(list.vertices[list.indices[list.commands[3].firstIndex]].position, Vector2(0, 0));
}

TEST_F(UiDrawListTest, HiddenAndDisabledGraphicsAreNotDrawn) {
    Image* hidden = AddImage(canvas, "Hidden", {0, 0}, {50, 50});
    Image* disabled = AddImage(canvas, "Disabled", {0, 0}, {50, 50});
    AddImage(canvas, "Shown", {0, 0}, {50, 50});
    hidden->gameObject()->SetActive(false);
    disabled->SetEnabled(false);
    // Six indices are one quad, the one of "Shown".
    EXPECT_EQ(ui().BuildDrawList().indices.size(), 6u);
    // Disabling the Canvas component is enough to drop everything under it, though its object
    // stays active.
    canvas->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_TRUE(ui().BuildDrawList().commands.empty());
}

}  // namespace
}  // namespace Orvane::Platform
