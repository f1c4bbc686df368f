/*
 * Checks where layout groups put their children, measured as screen rectangles after a layout
 * pass. The fixture places one group box, each test adds a layout component to it, and AddChildren
 * supplies the elements to be arranged. Settings changed between cases show up only after the next
 * UpdateLayout or frame. Rows are filled from the top while y grows upwards, so later grid rows
 * have smaller y values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/NearlyEqual.h"
#include "platform/UiFixture.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"

namespace Orvane::Platform {
namespace {

// Groups sit at (100, 200) with a size of 500 × 300 on the reference screen.
class UiLayoutGroupTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = AddCanvas();
        group = AddBox(canvas, "Group", {100, 200}, {500, 300});
    }
    std::vector<RectTransform*> AddChildren(const std::vector<Vector2>& sizes) {
        std::vector<RectTransform*> children;
        // The centred position given here does not last: the group's layout pass moves the
        // children.
        for (const Vector2& size : sizes) children.push_back(AddElement(group, "Child", {{0, 0}, size}));
        return children;
    }

    RectTransform* canvas = nullptr;
    RectTransform* group = nullptr;
};

// The padded area runs from x = 110 to 570 and from y = 215 to 495. At the upper left the second
// child starts at 110 + 100 + 20 = 230, and its bottom is at 495 - 80 = 415. In the middle, the
// 460 wide area leaves 280 spare, half of it to the left, so the row starts at 250. Vertically
// each child is aligned by its own height: around y = 355 they start at 330 and 315.
TEST_F(UiLayoutGroupTest, HorizontalGroupRowsChildrenUpByAlignment) {
    struct Case {
        TextAnchor alignment;
        Rect first, second;
    };
    // Padding left 10, right 30, top 5, bottom 15; spacing 20; children 100 × 50 and 60 × 80. The row is 180 wide.
    const Case cases[] = {
        {TextAnchor::UpperLeft, {110, 445, 100, 50}, {230, 415, 60, 80}},
        {TextAnchor::MiddleCenter, {250, 330, 100, 50}, {370, 315, 60, 80}},
        {TextAnchor::LowerRight, {390, 215, 100, 50}, {510, 215, 60, 80}},
    };
    auto* layout = group->gameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->padding = {10, 30, 5, 15};
    layout->spacing = 20;
    const std::vector<RectTransform*> children = AddChildren({{100, 50}, {60, 80}});
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        layout->childAlignment = c.alignment;
        ui().UpdateLayout();
        EXPECT_TRUE(NearRect(children[0]->screenRect(), c.first));
        EXPECT_TRUE(NearRect(children[1]->screenRect(), c.second));
    }
}

TEST_F(UiLayoutGroupTest, HorizontalGroupSkipsInactiveChildrenAndPlacesNewOnesEachFrame) {
    auto* layout = group->gameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = 10;
    std::vector<RectTransform*> children = AddChildren({{50, 50}, {50, 50}, {50, 50}});
    children[1]->gameObject()->SetActive(false);
    StepFrames(1);
    // The inactive child leaves no gap: the third one follows the first at 50 + 10 from the
    // group's edge.
    EXPECT_NEAR(children[2]->screenRect().x, 100 + 60, 1e-3f);
    // Its pivot in the lower right corner: that is where its Transform ends up.
    children.push_back(AddElement(group, "Late", {{0, 0}, {50, 50}, {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}}));
    StepFrames(1);
    // The new child takes the third visible place, 2 × (50 + 10) from the left. Its top touches
    // the group's top at 500, so y is 450.
    EXPECT_TRUE(NearRect(children[3]->screenRect(), {100 + 120, 450, 50, 50}));
    // The group places the rectangle, not the pivot: the right edge is 120 + 50 = 170 from the
    // group's left.
    EXPECT_TRUE(Testing::Near(children[3]->transform()->position(), {100 + 170, 450, 0}));
}

// Four columns need 430 of the padded 480, five would need 540. The first row lies at 500 - 10 -
// 80 = 410 and the second 100 lower. A fixed row count sets the columns by rounding up: five
// children in two rows make three columns. A single row keeps all five even though the last one,
// from 550 to 650, runs past the group's edge at 600.
TEST_F(UiLayoutGroupTest, GridFillsRowsOfCells) {
    struct Case {
        const char* name;
        GridLayoutGroup::Constraint constraint;
        int count;
        std::vector<Vector2> expectedOrigins;  // of the five children
    };
    // Cells 100 × 80, spacing 10 × 20, padding 10 all round; the padded width takes four columns.
    const Case cases[] = {
        {"flexible", GridLayoutGroup::Constraint::Flexible, 0,
         {{110, 410}, {220, 410}, {330, 410}, {440, 410}, {110, 310}}},
        {"three columns", GridLayoutGroup::Constraint::FixedColumnCount, 3,
         {{110, 410}, {220, 410}, {330, 410}, {110, 310}, {220, 310}}},
        {"two rows", GridLayoutGroup::Constraint::FixedRowCount, 2,
         {{110, 410}, {220, 410}, {330, 410}, {110, 310}, {220, 310}}},
        {"one row", GridLayoutGroup::Constraint::FixedRowCount, 1,
         {{110, 410}, {220, 410}, {330, 410}, {440, 410}, {550, 410}}},
    };
    auto* grid = group->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 80};
    grid->spacing = {10, 20};
    grid->padding = {10, 10, 10, 10};
    // The children's own size of 10 × 10 is ignored; every one is expected at the cell size.
    const std::vector<RectTransform*> children = AddChildren({{10, 10}, {10, 10}, {10, 10}, {10, 10}, {10, 10}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid->constraint = c.constraint;
        grid->constraintCount = c.count;
        ui().UpdateLayout();
        for (size_t i = 0; i < children.size(); ++i)
            EXPECT_TRUE(NearRect(children[i]->screenRect(),
                                 {c.expectedOrigins[i].x, c.expectedOrigins[i].y, 100, 80}));
    }
}

TEST_F(UiLayoutGroupTest, GridBlockIsAlignedInThePaddedArea) {
    auto* grid = group->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 100};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    grid->childAlignment = TextAnchor::MiddleCenter;
    const std::vector<RectTransform*> children = AddChildren({{10, 10}, {10, 10}, {10, 10}});
    ui().UpdateLayout();
    // A block of 200 × 200 centred in 500 × 300.
    EXPECT_TRUE(NearRect(children[0]->screenRect(), {250, 350, 100, 100}));
    // The third child starts the second row at the block's left edge: the block is centred as a
    // whole, and a row that is not full is not centred by itself.
    EXPECT_TRUE(NearRect(children[2]->screenRect(), {250, 250, 100, 100}));
}

}  // namespace
}  // namespace Orvane::Platform
