/*
 * Checks that a text carried by a moving parent is held inside the screen's side edges without
 * losing its place over that parent. The fixture nests the text under a small rect on a canvas and
 * attaches KeepInsideScreen to the text. Each step of the test moves the parent, lets a frame pass
 * and measures the text by its world corners.
 */
#include <gtest/gtest.h>

#include "content/MenuWidgets.h"
#include "core/KeepInsideScreen.h"
#include "core/ScreenAnchor.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/SceneFixture.h"

namespace Orvane::Testing {
namespace {

using Platform::RectTransform;

class KeepInsideScreenTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Platform::Screen::SetSize(624, 1344);
        canvas = Content::MenuWidgets::AddCanvas("Canvas", 0);
        finger = Content::MenuWidgets::AddRect("Finger", *canvas->transform(), {{0.5f, 0.5f}, {10, 10}, 0});
        words = Content::MenuWidgets::AddRect("Words", *finger->transform(), {{0.5f, 0.5f}, {600, 90}, 0});
        words->gameObject()->AddComponent<KeepInsideScreen>();
    }
    void TearDown() override {
        // The screen size is static and outlives the scene, so it is put back here for the tests
        // that run afterwards.
        Platform::Screen::SetSize(Platform::Screen::REFERENCE_WIDTH, Platform::Screen::REFERENCE_HEIGHT);
        SceneFixture::TearDown();
    }
    // Puts the finger at a share of the screen's width, as the tutorial moves it, and lets a frame pass.
    void MoveFingerTo(float share) {
        finger->transform()->SetPosition({share * static_cast<float>(Platform::Screen::width()), 300, 0});
        StepFrames(1);
    }
    float Left() const { return words->GetWorldCorners()[0].x; }
    float Right() const { return words->GetWorldCorners()[2].x; }
    float Center() const { return (Left() + Right()) / 2; }

    RectTransform* canvas = nullptr;
    RectTransform* finger = nullptr;
    RectTransform* words = nullptr;
};

TEST_F(KeepInsideScreenTest, WordsThatFollowAFingerToAnEdgeStayWholeOnScreenAndComeBackWithIt) {
    const float width = static_cast<float>(Platform::Screen::width());
    MoveFingerTo(0.5f);
    const float wordsWidth = Right() - Left();
    ASSERT_GT(wordsWidth, 0);
    // Words wider than the screen could not be whole at either edge, so the checks below depend on
    // this.
    ASSERT_LT(wordsWidth, width);
    EXPECT_NEAR(Center(), width / 2, 0.5f) << "over the finger while it fits";
    // The margin is in canvas units, while the corners are compared with the screen's width in
    // pixels, hence the scale factor.
    const float margin = ScreenAnchor::SIDE_MARGIN * canvas->GetComponent<Platform::Canvas>()->scaleFactor();
    // At 0.1 of a width of 624 the finger stands at x 62.4; at 0.95 it stands at 592.8.
    MoveFingerTo(0.1f);
    EXPECT_NEAR(Left(), margin, 0.5f) << "pushed in from the left edge, a little clear of it";
    MoveFingerTo(0.95f);
    EXPECT_NEAR(Right(), width - margin, 0.5f) << "pushed in from the right edge, a little clear of it";
    MoveFingerTo(0.5f);
    EXPECT_NEAR(Center(), width / 2, 0.5f) << "back over the finger: no drift from the pushes";
}

}  // namespace
}  // namespace Orvane::Testing
