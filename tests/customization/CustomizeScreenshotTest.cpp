/*
 * Looks at the pixels of the customization screen to check that cells, icons and dice are really
 * drawn where they are laid out. SetUp builds the scene and opens the screen, then each test takes
 * a Frame, turns layout rectangles into sampling areas and counts how many samples are near or far
 * from a known colour. Shares and counts are used in place of exact pictures, so small differences
 * in drawing do not matter. One test covers both pages as they start, the other compares the die
 * before and after a drop.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/RenderPicture.h"
#include "content/MainScene.h"
#include "core/Game.h"
#include "customization/MenuCustomize.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTestDriver.h"
#include "progression/ADataManager.h"
#include "progression/DataManager.h"
#include "progression/MonsterDatas.h"
#include "customization/CustomizeFixture.h"
#include "dice/Face.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "support/RenderedGameFixture.h"

namespace Orvane::Testing {
namespace {

// The customization screen drawn by the game's OpenGL backend, opened and paged with taps.
class CustomizeScreenshotTest : public RenderedGameFixture {
protected:
    static constexpr int WIDTH = 312, HEIGHT = 672;

    CustomizeScreenshotTest() : RenderedGameFixture(WIDTH, HEIGHT) {}

    // The unlock level has to be stored before the scene is built, and the frames stepped after
    // the build come before the menu is looked up and opened.
    void SetUp() override {
        RenderedGameFixture::SetUp();
        // The base may have skipped or failed, and then there is nothing to draw with. A return
        // inside the base only leaves the base, so it is checked again here.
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
    // Scales each channel from 0..1 to 0..255 and rounds to the nearest: 0.5 gives 127.5 and so
    // 128. Nothing is clamped.
    static RenderPicture::Pixel PixelOf(const Platform::Color& c) {
        return {static_cast<int>(std::lround(255 * c.r)), static_cast<int>(std::lround(255 * c.g)),
                static_cast<int>(std::lround(255 * c.b))};
    }
    // The cell shows where it is laid out: its tile down its left edge, and an icon unlike the tile in its middle.
    static void ExpectDrawn(const RenderPicture& picture, const DragDrop& cell) {
        const Platform::Rect r = cell.GetComponent<Platform::RectTransform>()->screenRect();
        const float x0 = r.xMin() / WIDTH, w = r.width / WIDTH;
        // Screen rectangles count y upward from the bottom, while the picture's shares count down
        // from the top. A cell at y 168 with height 84 ends at 252, so its top is 1 - 252 / 672 =
        // 0.625 and its height 0.125.
        const float yTop = 1 - (r.y + r.height) / HEIGHT, h = r.height / HEIGHT;
        // A cell partly beyond the left or right edge would be sampled in the wrong place. A
        // failure leaves only this helper, and the caller goes on with the next cell.
        ASSERT_GT(x0, 0);
        ASSERT_LT(x0 + w, 1);
        const RenderPicture::Pixel tile = PixelOf(cell.image->color);
        // The strip runs from 1% to 6% of the width, clear of the middle where the icon is. At
        // least four fifths of it must be close to the tile's colour.
        EXPECT_GT(picture.Share(x0 + 0.01f * w, x0 + 0.06f * w, yTop + 0.4f * h, yTop + 0.6f * h,
                                [&](const RenderPicture::Pixel& p) { return p.DistanceTo(tile) <= 12; }),
                  0.8f)
            << "the tile";
        // The limit is 25 here against 12 for the tile, so a shade in between counts neither as
        // tile nor as icon.
        EXPECT_GT(picture.Share(x0 + 0.3f * w, x0 + 0.7f * w, yTop + 0.15f * h, yTop + 0.5f * h,
                                [&](const RenderPicture::Pixel& p) { return p.DistanceTo(tile) > 25; }),
                  0.3f)
            << "the icon";
    }
    template <class Panel>
    void ExpectPanelDrawn(const RenderPicture& picture, const Panel& panel) {
        int faces = 0;
        for (const auto& face : panel.Equiped()) {
            // The panel also holds cells for faces that the current die lacks. They are inactive
            // and skipped, and the number in the trace counts the visible ones only.
            if (!face->gameObject()->activeSelf()) continue;
            SCOPED_TRACE("face " + std::to_string(faces++));
            ExpectDrawn(picture, *face);
        }
        // Also catches a panel with no active face, for which the loop would have checked nothing.
        EXPECT_EQ(faces, 6);
        int item = 0;
        for (const auto& cell : panel.Unequiped()) {
            SCOPED_TRACE("item " + std::to_string(item++));
            ExpectDrawn(picture, *cell);
        }
    }

    // The picture of the page's die: a grid of 31 × 31 samples over its rectangle.
    template <class Panel>
    static std::vector<RenderPicture::Pixel> PreviewSamples(const RenderPicture& picture, const Panel& panel) {
        const Platform::Rect r = panel.transform()->Find("Preview")->template GetComponent<Platform::RectTransform>()
                                     ->screenRect();
        // The 32 yields 31 samples a side, the row length that ExpectDieDrawn uses for its index;
        // the two must change together.
        return picture.Grid(r.x, r.y, r.width, r.height, 32);
    }
    // A die, not the screen's background: the middle of the picture is mostly something else.
    template <class Panel>
    static void ExpectDieDrawn(const RenderPicture& picture, const Panel& panel) {
        const Platform::Transform* screen = NQBehaviour::GAME->menuCustomize->transform();
        const RenderPicture::Pixel background =
            PixelOf(screen->Find("Background")->GetComponent<Platform::Image>()->color);
        const std::vector<RenderPicture::Pixel> samples = PreviewSamples(picture, panel);
        int middle = 0, die = 0;
        for (int i = 0; i < 31; ++i)
            for (int j = 0; j < 31; ++j) {
                // Keeps rows and columns 11 to 19, a block of 9 × 9 = 81 samples. The block is the
                // same in both directions, so it does not matter which index is the row.
                if (i < 11 || i > 19 || j < 11 || j > 19) continue;
                ++middle;
                die += samples[static_cast<size_t>(i * 31 + j)].DistanceTo(background) > 25 ? 1 : 0;
            }
        // Half of 81 is 40 in whole numbers, so at least 41 samples must differ from the
        // background.
        EXPECT_GT(die, middle / 2) << "the die shows in the middle of its picture";
    }
    MenuCustomize* menu = nullptr;
};

TEST_F(CustomizeScreenshotTest, BothPagesShowTheirFacesAndInventory) {
    {
        SCOPED_TRACE("monster page");
        ExpectPanelDrawn(Frame(), *menu->MonsterPanel());
        ExpectDieDrawn(Frame(), *menu->MonsterPanel());
    }
    ASSERT_TRUE(Platform::UiTestDriver::Tap(*menu->next()->GetComponent<Platform::RectTransform>()));
    // The glide to the page takes MenuCustomize::PAGE_TWEEN.
    StepSeconds(0.3f);
    SCOPED_TRACE("buff page");
    ExpectPanelDrawn(Frame(), *menu->BuffPanel());
    ExpectDieDrawn(Frame(), *menu->BuffPanel());
}

// Drops an item on the face that the camera sees best and compares the die's picture before and
// after. The die has to keep its pose in between, or its turning alone would change the picture.
TEST_F(CustomizeScreenshotTest, ADropShowsOnThePageDieAtOnce) {
    CustomizeMonster* panel = menu->MonsterPanel();
    const Dice* die = panel->RenderDice();
    const Platform::Vector3 center = die->transform()->position();
    // The die's parent carries the stage camera, so its position is the point the die is seen
    // from.
    const Platform::Vector3 eye = die->transform()->parent()->position();
    // The face turned most toward the camera now gets another item: the free slime, or the free goblin for a slime.
    size_t facing = 0;
    // The dot product of two unit vectors is never below -1, so the first face always replaces
    // this value.
    float best = -2;
    for (size_t k = 0; k < die->Faces().size(); ++k) {
        const float toward = Platform::Vector3::Dot((die->Faces()[k]->transform()->position() - center).normalized(),
                                                    (eye - center).normalized());
        if (toward > best) best = toward, facing = k;
    }
    // The value is the cosine of the angle to the camera, so the face must be within about 53
    // degrees. A cube seen exactly corner on would reach only 0.577 and fail here.
    ASSERT_GT(best, 0.6f);
    const Datas<MonsterData>& catalog = *Datas<MonsterData>::Instance();
    // The panel gives the face's sprite, and the catalog finds the item from it. Knowing the item
    // lets the next step pick a different one, without which the picture would not change.
    const MonsterData* record = catalog.GetData(panel->GetFaceSprite(static_cast<int>(facing)));
    ASSERT_NE(record, nullptr);
    const DragDrop* item =
        catalog.GetData(record->Key() == Keys::SLIME ? Keys::GOBLIN : Keys::SLIME)->Dragdrop<DragDrop>();
    const Platform::Quaternion pose = die->transform()->rotation();
    const std::vector<RenderPicture::Pixel> before = PreviewSamples(Frame(), *panel);

    const DragDrop* face = panel->Equiped()[facing].Get();
    Platform::UiTestDriver::Drag(*scene,
                                 Platform::UiTestDriver::CenterOf(*item->GetComponent<Platform::RectTransform>()),
                                 Platform::UiTestDriver::CenterOf(*face->GetComponent<Platform::RectTransform>()), 6);
    // If the drop had been refused, an unchanged picture would be blamed on the drawing.
    ASSERT_EQ(panel->GetFaceSprite(static_cast<int>(facing)), item->icon->sprite()) << "the drop took";
    // The next frame with game time stopped: the die has not turned, only the face's picture can differ.
    Platform::Time::SetTimeScale(0);
    StepFrames(1);
    // Time runs again before the next assertion, so a failure there does not leave it stopped for
    // later tests.
    Platform::Time::SetTimeScale(1);
    ASSERT_LT(Platform::Quaternion::Angle(die->transform()->rotation(), pose), 0.01f);
    const std::vector<RenderPicture::Pixel> after = PreviewSamples(Frame(), *panel);
    // The picture has 31 × 31 = 961 samples, and 961 / 50 is 19, so at least 20 of them must
    // differ.
    EXPECT_GT(RenderPicture::Differing(before, after), static_cast<int>(before.size()) / 50) << "the new face shows";
}

}  // namespace
}  // namespace Orvane::Testing
