/*
 * Checks how UI rectangles become screen pixels: the canvas sets a scale, anchors pick points in
 * the parent's rectangle, and position, size and pivot are laid out from there. The tests build a
 * canvas, hang elements on it and compare screen rectangles or transform positions with worked
 * figures. Changes to an element's size, offsets or transform can be read back at once, but a new
 * screen size shows only after a layout pass.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/NearlyEqual.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/UiFixture.h"

namespace Orvane::Platform {
namespace {

using UiRectTransformTest = UiFixture;

// A layout lists position, size, lower anchor, upper anchor and pivot. Rows that stop early get
// the centre for whatever they leave out.
TEST_F(UiRectTransformTest, ScreenRectFollowsAnchorsPivotAndCanvasScale) {
    struct Case {
        const char* name;
        int screenWidth, screenHeight;
        float match;
        Layout layout;
        Rect expected;
    };
    // In "stretched with margins" the anchors span 1248 by 2688 and the negative size takes off
    // 100 and 200, leaving 1148 by 2488 with half of each cut on either side. In "half screen,
    // upper right" the scale is 0.5, so the right edge lies 5 pixels in from 624 and the left edge
    // 100 further, at 519. The blended row mixes the scales 1 and 0.5 geometrically: sqrt(1 *
    // 0.5), about 0.707.
    const Case cases[] = {
        {"centred", 1248, 2688, 0, {{0, 0}, {100, 100}}, {574, 1294, 100, 100}},
        {"lower left corner", 1248, 2688, 0, {{10, 20}, {200, 100}, {0, 0}, {0, 0}, {0, 0}}, {10, 20, 200, 100}},
        {"upper right corner", 1248, 2688, 0, {{-10, -20}, {200, 100}, {1, 1}, {1, 1}, {1, 1}},
         {1038, 2568, 200, 100}},
        {"stretched with margins", 1248, 2688, 0, {{0, 0}, {-100, -200}, {0, 0}, {1, 1}}, {50, 100, 1148, 2488}},
        {"top band", 1248, 2688, 0, {{0, 0}, {0, 150}, {0, 1}, {1, 1}, {0.5f, 1}}, {0, 2538, 1248, 150}},
        {"pivot off centre", 1248, 2688, 0, {{0, 0}, {100, 40}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}},
         {624, 1304, 100, 40}},
        {"half screen, centred", 624, 1344, 0, {{0, 0}, {100, 100}}, {287, 647, 50, 50}},
        {"half screen, upper right", 624, 1344, 0, {{-10, -20}, {200, 100}, {1, 1}, {1, 1}, {1, 1}},
         {519, 1284, 100, 50}},
        // Wider than the reference: matching the width keeps scale 1, matching the height halves it.
        {"wide, match width", 1248, 1344, 0, {{-10, -20}, {200, 100}, {1, 1}, {1, 1}, {1, 1}},
         {1038, 1224, 200, 100}},
        {"wide, match height", 1248, 1344, 1, {{-10, -20}, {200, 100}, {1, 1}, {1, 1}, {1, 1}},
         {1143, 1284, 100, 50}},
        {"wide, blended", 1248, 1344, 0.5f, {{0, 0}, {100, 100}},
         {624 - 50 * std::sqrt(0.5f), 672 - 50 * std::sqrt(0.5f), 100 * std::sqrt(0.5f), 100 * std::sqrt(0.5f)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetSize(c.screenWidth, c.screenHeight);
        RectTransform* canvas = AddCanvas();
        canvas->GetComponent<Canvas>()->matchWidthOrHeight = c.match;
        RectTransform* element = AddElement(canvas, "Element", c.layout);
        // The match value was set after the canvas was added, so a layout pass runs before the
        // rectangle is read.
        ui().UpdateLayout();
        EXPECT_TRUE(NearRect(element->screenRect(), c.expected, 1e-2f));
        // Each row builds its own canvas, so the old one goes, and a frame passes, before the next
        // row resizes the screen.
        Object::Destroy(canvas->gameObject());
        StepFrames(1);
    }
}

TEST_F(UiRectTransformTest, ChildIsPlacedInItsParentsRectangle) {
    RectTransform* canvas = AddCanvas();
    RectTransform* panel = AddBox(canvas, "Panel", {100, 200}, {400, 300});
    // Anchor and pivot are both the lower right corner. The panel's is at (500, 200), so the box
    // ends at x 490 and starts at 440, with its bottom at 210.
    RectTransform* corner = AddElement(panel, "Corner", {{-10, 10}, {50, 50}, {1, 0}, {1, 0}, {1, 0}});
    RectTransform* filling = AddElement(panel, "Filling", {{0, 0}, {-20, -20}, {0, 0}, {1, 1}});

    EXPECT_TRUE(NearRect(corner->screenRect(), {440, 210, 50, 50}));
    EXPECT_TRUE(NearRect(filling->screenRect(), {110, 210, 380, 280}));

    // The children keep to their anchors when the parent grows.
    panel->SetSizeDelta({600, 300});
    // The panel grows from its lower left corner: its right edge moves from 500 to 700 and takes
    // the corner box along by 200, while the filling keeps its margin of 10 and widens from 380 to
    // 580.
    EXPECT_TRUE(NearRect(corner->screenRect(), {640, 210, 50, 50}));
    EXPECT_TRUE(NearRect(filling->screenRect(), {110, 210, 580, 280}));
}

TEST_F(UiRectTransformTest, TransformPositionIsThePivotsScreenPointBothWays) {
    Screen::SetSize(624, 1344);
    RectTransform* canvas = AddCanvas();
    RectTransform* panel = AddBox(canvas, "Panel", {100, 200}, {400, 300});
    RectTransform* element = AddElement(panel, "Element", {{20, 30}, {100, 100}, {0, 0}, {0, 0}, {0.5f, 0.5f}});

    // In canvas units the pivot is at (100 + 20, 200 + 30). The half-size screen turns (120, 230)
    // into (60, 115).
    EXPECT_TRUE(Testing::Near(element->transform()->position(), {60, 115, 0}));
    // Something else moves the Transform (a tween, a drag ghost): the layout follows.
    element->transform()->SetPosition({300, 400, 0});
    EXPECT_TRUE(Testing::Near({element->screenCenter().x, element->screenCenter().y, 0}, {300, 400, 0}));
    // Canvas units are half a pixel here; the panel's pivot is its lower left corner, on screen at (50, 100).
    EXPECT_NEAR(element->anchoredPosition().x, (300 - 50) * 2.0f, 1e-3f);
    EXPECT_NEAR(element->anchoredPosition().y, (400 - 100) * 2.0f, 1e-3f);
    // ...and keeps that place when the layout changes next.
    element->SetSizeDelta({40, 40});
    // The pivot is the element's centre, so a new size spreads evenly around it and the position
    // stays.
    EXPECT_TRUE(Testing::Near(element->transform()->position(), {300, 400, 0}));

    // A new parent that keeps the world position keeps the element where it is on screen.
    RectTransform* other = AddBox(canvas, "Other", {600, 900}, {100, 100});
    element->transform()->SetParent(other->transform(), true);
    ui().UpdateLayout();
    EXPECT_TRUE(Testing::Near(element->transform()->position(), {300, 400, 0}));
    // The lower left corner of "Other" is at pixel (300, 450), so the kept point is 0 across and
    // 50 pixels below it, which makes -100 canvas units.
    EXPECT_NEAR(element->anchoredPosition().x, 0, 1e-3f);
    EXPECT_NEAR(element->anchoredPosition().y, (400 - 450) * 2.0f, 1e-3f);
}

TEST_F(UiRectTransformTest, OffsetsMoveTheCornersOfAStretchedRectangle) {
    RectTransform* canvas = AddCanvas();
    RectTransform* panel = AddBox(canvas, "Panel", {0, 0}, {1000, 500});
    RectTransform* inset = AddElement(panel, "Inset", {{0, 0}, {0, 0}, {0, 0}, {1, 1}});
    inset->SetOffsetMin({10, 20});
    inset->SetOffsetMax({-30, -40});
    // The offsets shift the lower left corner to (10, 20) and the upper right from (1000, 500) to
    // (970, 460), which leaves 960 by 440.
    EXPECT_TRUE(NearRect(inset->screenRect(), {10, 20, 960, 440}));
    EXPECT_EQ(inset->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(inset->offsetMax(), Vector2(-30, -40));

    // The anchors still span 1000, so a width of 100 has to come from a negative size delta, not
    // from moved anchors.
    inset->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_NEAR(inset->rect().width, 100, 1e-3f);
}

TEST_F(UiRectTransformTest, ScreenResizeTakesEffectAtTheNextLayoutUpdate) {
    RectTransform* canvas = AddCanvas();
    RectTransform* corner = AddElement(canvas, "Corner", {{0, 0}, {100, 100}, {1, 1}, {1, 1}, {1, 1}});
    Screen::SetSize(624, 1344);
    // The old scale still holds here: 1248 - 100 and 2688 - 100. The frame that follows halves the
    // box and puts it against the new corner.
    EXPECT_TRUE(NearRect(corner->screenRect(), {1148, 2588, 100, 100}));
    StepFrames(1);
    EXPECT_TRUE(NearRect(corner->screenRect(), {574, 1294, 50, 50}));
    EXPECT_EQ(UiTestDriver::CenterOf(*corner), Vector2(599, 1319));
}

TEST_F(UiRectTransformTest, WorldSpaceCanvasShowsThroughItsCamera) {
    GameObject* eye = Create("Camera");
    eye->transform()->SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<Camera>();
    GameObject* bar = Create("Bar");
    // Canvas units count as world units in this mode, so the scale brings the 100 by 20 box down
    // to 1 by 0.2 in front of the camera.
    bar->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
    auto* root = bar->AddComponent<RectTransform>();
    auto* canvas = bar->AddComponent<Canvas>();
    canvas->renderMode = Canvas::RenderMode::WorldSpace;
    RectTransform* fill = AddElement(root, "Fill", {{0, 0}, {100, 20}});
    ui().UpdateLayout();

    const Vector3 expected = camera->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(fill->screenCenter().x, expected.x, 1e-2f);
    EXPECT_NEAR(fill->screenCenter().y, expected.y, 1e-2f);
    EXPECT_GT(fill->screenRect().width, fill->screenRect().height);

    // Behind the camera it shows nowhere.
    bar->transform()->SetPosition({0, 0, -20});
    // The camera stands at z -10 and the bar is now at -20. The empty rectangle is read without
    // another layout pass.
    EXPECT_EQ(fill->screenRect(), Rect{});
}

}  // namespace
}  // namespace Orvane::Platform
