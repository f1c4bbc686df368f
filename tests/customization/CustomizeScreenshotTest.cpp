#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/RenderPicture.h"
#include "content/MainScene.h"
#include "core/Game.h"
#include "customization/MenuCustomize.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTestDriver.h"
#include "progression/ADataManager.h"
#include "progression/DataManager.h"
#include "support/RenderedGameFixture.h"

namespace Orvane::Testing {
namespace {

// The customization screen drawn by the game's OpenGL backend, opened and paged with taps.
class CustomizeScreenshotTest : public RenderedGameFixture {
protected:
    static constexpr int WIDTH = 312, HEIGHT = 672;

    CustomizeScreenshotTest() : RenderedGameFixture(WIDTH, HEIGHT) {}

    void SetUp() override {
        RenderedGameFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // A player past every unlock step: no cell is faded by its padlock.
        ADataManager::SetInt(DataManager::UNLOCKLEVEL, 1000);
        ASSERT_TRUE(Content::MainScene::Build());
        StepFrames(2);
        menu = NQBehaviour::GAME->menuCustomize.Get();
        ASSERT_TRUE(Platform::UiTestDriver::Tap(
            *NQBehaviour::GAME->menuHome->bCustom->GetComponent<Platform::RectTransform>()));
        StepFrames(2);
    }
    RenderPicture Frame() const {
        RenderPicture picture;
        EXPECT_TRUE(backend->ReadScreen(picture.width, picture.height, picture.rgba));
        return picture;
    }
    static RenderPicture::Pixel PixelOf(const Platform::Color& c) {
        return {static_cast<int>(std::lround(255 * c.r)), static_cast<int>(std::lround(255 * c.g)),
                static_cast<int>(std::lround(255 * c.b))};
    }
    // The cell shows where it is laid out: its tile down its left edge, and an icon unlike the tile in its middle.
    static void ExpectDrawn(const RenderPicture& picture, const DragDrop& cell) {
        const Platform::Rect r = cell.GetComponent<Platform::RectTransform>()->screenRect();
        const float x0 = r.xMin() / WIDTH, w = r.width / WIDTH;
        const float yTop = 1 - (r.y + r.height) / HEIGHT, h = r.height / HEIGHT;
        ASSERT_GT(x0, 0);
        ASSERT_LT(x0 + w, 1);
        const RenderPicture::Pixel tile = PixelOf(cell.image->color);
        EXPECT_GT(picture.Share(x0 + 0.01f * w, x0 + 0.06f * w, yTop + 0.4f * h, yTop + 0.6f * h,
                                [&](const RenderPicture::Pixel& p) { return p.DistanceTo(tile) <= 12; }),
                  0.8f)
            << "the tile";
        EXPECT_GT(picture.Share(x0 + 0.3f * w, x0 + 0.7f * w, yTop + 0.15f * h, yTop + 0.5f * h,
                                [&](const RenderPicture::Pixel& p) { return p.DistanceTo(tile) > 25; }),
                  0.3f)
            << "the icon";
    }
    template <class Panel>
    void ExpectPanelDrawn(const RenderPicture& picture, const Panel& panel) {
        int faces = 0;
        for (const auto& face : panel.Equiped()) {
            if (!face->gameObject()->activeSelf()) continue;
            SCOPED_TRACE("face " + std::to_string(faces++));
            ExpectDrawn(picture, *face);
        }
        EXPECT_EQ(faces, 6);
        int item = 0;
        for (const auto& cell : panel.Unequiped()) {
            SCOPED_TRACE("item " + std::to_string(item++));
            ExpectDrawn(picture, *cell);
        }
    }

    MenuCustomize* menu = nullptr;
};

TEST_F(CustomizeScreenshotTest, BothPagesShowTheirFacesAndInventory) {
    {
        SCOPED_TRACE("monster page");
        ExpectPanelDrawn(Frame(), *menu->MonsterPanel());
    }
    ASSERT_TRUE(Platform::UiTestDriver::Tap(*menu->next()->GetComponent<Platform::RectTransform>()));
    // The glide to the page takes MenuCustomize::PAGE_TWEEN.
    StepSeconds(0.3f);
    SCOPED_TRACE("buff page");
    ExpectPanelDrawn(Frame(), *menu->BuffPanel());
}

}  // namespace
}  // namespace Orvane::Testing
