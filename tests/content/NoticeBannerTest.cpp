/*
 * Checks how a posted PlayerNotice reaches the banner in the main scene: it appears on the next
 * frame, a tap on its band closes it, and a later notice brings it back with only the new text.
 * Notices can be posted before the scene is built, so they are kept outside it.
 */
#include <gtest/gtest.h>

#include "content/MainScene.h"
#include "content/NoticeBanner.h"
#include "platform/base/PlayerNotice.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestDriver.h"
#include "support/GameSceneFixture.h"

namespace Orvane::Content {
namespace {

class NoticeBannerTest : public Testing::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        // Notices outlive a scene, so they are cleared both before and after each test to keep one
        // test's message from showing in another.
        Platform::PlayerNotice::Clear();
    }
    void TearDown() override {
        GameSceneFixture::TearDown();
        Platform::PlayerNotice::Clear();
    }

    NoticeBanner* Banner() const { return Platform::Scene::Active()->FindObjectOfType<NoticeBanner>(); }
    // Nothing is checked for null on the way, so the main scene must be built and the banner found
    // before this is called.
    const Platform::RectTransform& Band() const {
        return *Banner()->transform()->Find("Band")->gameObject()->GetComponent<Platform::RectTransform>();
    }
};

TEST_F(NoticeBannerTest, ANoticePostedBeforeOrDuringPlayShowsOverTheMenusUntilTapped) {
    Platform::PlayerNotice::Post("prefs", "Progress is not being saved: the disk is full.");
    ASSERT_TRUE(MainScene::Build());
    StepFrames(1);
    ASSERT_NE(Banner(), nullptr);
    ASSERT_TRUE(Banner()->IsShown()) << "posted before the scene existed";
    EXPECT_NE(Banner()->label()->text().find("the disk is full"), std::string::npos);

    ASSERT_TRUE(Platform::UiTestDriver::Tap(Band())) << "nothing covers it";
    StepFrames(1);
    EXPECT_FALSE(Banner()->IsShown());
    StepFrames(5);
    EXPECT_FALSE(Banner()->IsShown()) << "a closed notice stays closed";

    Platform::PlayerNotice::Post("save", "The saved customization cannot be read.");
    StepFrames(1);
    ASSERT_TRUE(Banner()->IsShown());
    EXPECT_EQ(Banner()->label()->text().find("the disk is full"), std::string::npos) << "only what is new";
    EXPECT_NE(Banner()->label()->text().find("customization"), std::string::npos);
}

TEST_F(NoticeBannerTest, WithNothingToTellThereIsNoBanner) {
    ASSERT_TRUE(MainScene::Build());
    StepFrames(3);
    ASSERT_NE(Banner(), nullptr);
    EXPECT_FALSE(Banner()->IsShown());
}

}  // namespace
}  // namespace Orvane::Content
