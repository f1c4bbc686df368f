/*
 * Checks a horizontal scroll view through its normalized position, its change event, pointer drags
 * and the glide after a release. The fixture builds the view and content, and a listener collects
 * reported positions in a list shared with the tests. Input is queued first and takes effect when
 * a frame is stepped, so the order of queueing and stepping decides what the view sees as motion.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/UiFixture.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiTestDriver.h"

namespace Orvane::Platform {
namespace {

// A view 400 wide onto two pages of 400 (the customization screen's layout), on a half-size screen so that canvas
// units and pixels differ.
class UiScrollRectTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Screen::SetSize(624, 1344);
        RectTransform* canvas = AddCanvas();
        Image* view = AddImage(canvas, "View", {100, 100}, {400, 300});
        view->gameObject()->AddComponent<RectMask2D>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        // The content is pinned to the view's left edge by its own left edge and stretched to the
        // view's height. Its x position therefore runs from 0 at the first page to -400 at the
        // second.
        content = AddElement(view->rectTransform(), "Content", {{0, 0}, {800, 0}, {0, 0}, {0, 1}, {0, 0.5f}});
        scroll->content = content;
        scroll->vertical = false;
        scroll->onValueChanged.Add([this](Vector2 position) { changes.push_back(position.x); });
        // This first frame reports no change, and the event test relies on the list being empty
        // afterwards.
        StepFrames(1);
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<float> changes;
};

TEST_F(UiScrollRectTest, NormalizedPositionPlacesTheContent) {
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
    for (float position : {1.0f, 0.25f, 0.0f}) {
        scroll->SetHorizontalNormalizedPosition(position);
        // The hidden width is 800 - 400, so a position of 0.25 puts the content at -100.
        EXPECT_NEAR(content->anchoredPosition().x, -400 * position, 1e-3f);
        EXPECT_NEAR(scroll->horizontalNormalizedPosition(), position, 1e-5f);
    }
    // Positions past the end are clamped: 3 reads back as 1.
    scroll->SetHorizontalNormalizedPosition(3);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1, 1e-5f);
    // The content fits vertically: that axis reads 0 and does not move.
    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_EQ(content->anchoredPosition().y, 0);
}

TEST_F(UiScrollRectTest, ValueChangedIsRaisedOncePerFrameOfChange) {
    scroll->SetHorizontalNormalizedPosition(0.25f);
    scroll->SetHorizontalNormalizedPosition(0.5f);
    EXPECT_TRUE(changes.empty());
    StepFrames(1);
    // Two settings within one frame give a single event that carries the last value, and frames
    // without movement add none.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NEAR(changes[0], 0.5f, 1e-5f);
    StepFrames(2);
    EXPECT_EQ(changes.size(), 1u);
    // Content that grows changes the position too.
    content->SetSizeDelta({1200, 0});
    StepFrames(1);
    ASSERT_EQ(changes.size(), 2u);
    // The content still stands at -200, but the hidden width is now 1200 - 400, so the position
    // falls from 0.5 to 200 / 800.
    EXPECT_NEAR(changes[1], 0.25f, 1e-5f);
}

TEST_F(UiScrollRectTest, DragSlidesTheContentUpToItsEdge) {
    // With inertia the content would go on moving after the release, and the exact positions below
    // would not hold.
    scroll->inertia = false;
    // 60 pixels to the left are 120 canvas units on this screen.
    UiTestDriver::Drag(*scene, {150, 150}, {90, 170});
    EXPECT_NEAR(content->anchoredPosition().x, -120, 1e-3f);
    EXPECT_EQ(content->anchoredPosition().y, 0);
    // 120 of the 400 hidden units are scrolled away. The 20 pixels of upward movement count for
    // nothing because vertical scrolling is off.
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.3f, 1e-5f);

    // 240 pixels are 480 units, which would take the content from -120 to -600, so it stops at
    // -400.
    UiTestDriver::Drag(*scene, {240, 150}, {0, 150});
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1, 1e-5f);
    // The drag goes on beyond the view.
    UiTestDriver::Drag(*scene, {60, 150}, {400, 150});
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0, 1e-5f);
}

TEST_F(UiScrollRectTest, ReleasedDragGlidesOnAndSlowsDown) {
    Input::QueuePointer(PointerPhase::Down, {200, 150});
    StepFrames(1);
    // Each move gets a frame of its own, so the view sees 10 pixels of movement per frame and has
    // a speed left at the release.
    for (int i = 1; i <= 3; ++i) {
        Input::QueuePointer(PointerPhase::Move, {200.0f - 10 * static_cast<float>(i), 150});
        StepFrames(1);
    }
    Input::QueuePointer(PointerPhase::Up, {170, 150});
    StepFrames(1);
    const float released = scroll->horizontalNormalizedPosition();
    EXPECT_LT(scroll->velocity().x, 0);
    StepFrames(10);
    const float later = scroll->horizontalNormalizedPosition();
    EXPECT_GT(later, released);
    StepSeconds(5);
    // The glide has to end at exactly zero, not just become very slow.
    EXPECT_EQ(scroll->velocity(), Vector2::zero());
    EXPECT_LE(scroll->horizontalNormalizedPosition(), 1);

    // A new press stops a glide at once.
    scroll->SetHorizontalNormalizedPosition(0);
    StepFrames(1);
    Input::QueuePointer(PointerPhase::Down, {200, 150});
    StepFrames(1);
    Input::QueuePointer(PointerPhase::Move, {150, 150});
    StepFrames(1);
    Input::QueuePointer(PointerPhase::Up, {150, 150});
    StepFrames(1);
    // Without a glide at this point, the zero speed after the next press would prove nothing.
    EXPECT_NE(scroll->velocity(), Vector2::zero());
    Input::QueuePointer(PointerPhase::Down, {200, 150});
    StepFrames(1);
    EXPECT_EQ(scroll->velocity(), Vector2::zero());
}

TEST_F(UiScrollRectTest, ButtonInsideTheContentIsClickedOnlyWithoutADrag) {
    auto* button = AddImage(content, "Cell", {20, 20}, {100, 100})->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&clicks] { ++clicks; });
    const Vector2 center = UiTestDriver::CenterOf(*button->GetComponent<RectTransform>());
    // The content follows the pointer, so the release is still over the button. It is the drag
    // that keeps the click from counting.
    UiTestDriver::Drag(*scene, center, center - Vector2{20, 0});
    EXPECT_EQ(clicks, 0);
    EXPECT_LT(content->anchoredPosition().x, 0);
    // The drag has moved the button, so the tap is given its rectangle and not the centre read
    // earlier.
    EXPECT_TRUE(UiTestDriver::Tap(*button->GetComponent<RectTransform>()));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Orvane::Platform
