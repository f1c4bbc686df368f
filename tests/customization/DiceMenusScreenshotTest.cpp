#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/RenderPicture.h"
#include "content/MainScene.h"
#include "core/Game.h"
#include "customization/MenuDiceChoice.h"
#include "arena/Rotate.h"
#include "customization/MenuWinUnlock.h"
#include "platform/render/gl/GlBackend.h"
#include "platform/ui/ButtonPress.h"
#include "platform/ui/RectTransform.h"
#include "progression/ADataManager.h"
#include "progression/DataManager.h"
#include "support/RenderedGameFixture.h"

namespace Orvane::Testing {
namespace {

// The dice menus as the player sees them, drawn with OpenGL.
class DiceMenusScreenshotTest : public RenderedGameFixture {
protected:
    static constexpr int WIDTH = 312, HEIGHT = 672;

    DiceMenusScreenshotTest() : RenderedGameFixture(WIDTH, HEIGHT) {}

    // `progressive` turns the progressive unlocking of dice types on before the menus first start.
    void Launch(bool progressive = false) {
        ASSERT_TRUE(Content::MainScene::Build());
        game = NQBehaviour::GAME.Get();
        game->abProgressiveDice = progressive;
        StepFrames(3);
    }
    static std::vector<RenderPicture::Pixel> Samples(const RenderPicture& picture,
                                                     const Platform::RectTransform& rect) {
        const Platform::Rect r = rect.screenRect();
        return picture.Grid(r.x, r.y, r.width, r.height, 12);
    }

    Game* game = nullptr;
};

TEST_F(DiceMenusScreenshotTest, TheDiceChoiceShowsSixDifferentDieModels) {
    if (IsSkipped()) return;
    ADataManager::SetInt(DataManager::LEVEL, 2);
    Launch();
    auto* choice = dynamic_cast<MenuDiceChoice*>(game->menuDiceChoice.Get());
    ASSERT_TRUE(choice != nullptr && choice->gameObject()->activeSelf()) << "level 2 opens it";
    const RenderPicture picture = Frame();
    std::vector<std::vector<RenderPicture::Pixel>> models;
    for (const auto& button : choice->_diceButtons) {
        const auto* model = button->transform()->Find("Model")->GetComponent<Platform::RectTransform>();
        models.push_back(Samples(picture, *model));
        // Something besides the button's own colour: the die.
        const RenderPicture::Pixel corner = models.back().front();
        int drawn = 0;
        for (const RenderPicture::Pixel& p : models.back()) drawn += p.DistanceTo(corner) > 40 ? 1 : 0;
        EXPECT_GT(drawn, 6) << button->Key() << " shows a die";
    }
    for (size_t a = 0; a < models.size(); ++a)
        for (size_t b = a + 1; b < models.size(); ++b)
            EXPECT_GT(RenderPicture::Differing(models[a], models[b]), 4)
                << choice->_diceButtons[a]->Key() << " and " << choice->_diceButtons[b]->Key() << " look alike";
}

TEST_F(DiceMenusScreenshotTest, TheWinScreenShowsTheProgressBarFilledToItsShare) {
    if (IsSkipped()) return;
    Launch();
    game->SetState(Game::States::Playing);
    game->Win();
    StepSeconds(1.2f);
    auto* win = dynamic_cast<MenuWinUnlock*>(game->menuWin.Get());
    ASSERT_NE(win, nullptr);
    ASSERT_FLOAT_EQ(win->_fillImg->fillAmount(), 1);
    // Half the bar: the top half shows the empty background, the bottom half the step's picture in full.
    win->SetUI(win->_fillImg->sprite(), 0.5f);
    StepFrames(2);
    const RenderPicture picture = Frame();
    const Platform::Rect bar = win->_fillImg->GetComponent<Platform::RectTransform>()->screenRect();
    const auto at = [&](float u, float v) {
        return picture.At((bar.x + bar.width * u) / WIDTH, 1 - (bar.y + bar.height * v) / HEIGHT);
    };
    int changed = 0;
    for (float u = 0.3f; u < 0.75f; u += 0.05f) changed += at(u, 0.3f).DistanceTo(at(u, 0.7f)) > 30 ? 1 : 0;
    EXPECT_GT(changed, 2) << "the filled half differs from the empty half";
    EXPECT_EQ(win->_percentTxt->text(), "50%");
}

TEST_F(DiceMenusScreenshotTest, TheNewDiePanelShowsAFaceOfTheUnlockedDieAsItTurns) {
    if (IsSkipped()) return;
    // The D2 one win away from its progressive unlock: a coin, which square on shows only its rim.
    ADataManager::SetInt("D2", -3);
    Launch(true);
    game->SetState(Game::States::Playing);
    game->Win();
    auto* win = dynamic_cast<MenuWinUnlock*>(game->menuWin.Get());
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(win->newDice());
    // The bar fills up to the Bat's step; its claim opens the new-die panel.
    StepSeconds(MenuWinUnlock::TIME_TO_UPDATE * 2 + 0.1f);
    ASSERT_TRUE(Platform::ButtonPress::Press(win->bClaim.Get()));
    ASSERT_TRUE(win->_newDiceUI->activeInHierarchy());
    const auto* model = win->_newDiceUI->transform()->Find("Model")->GetComponent<Platform::RectTransform>();
    ASSERT_NE(model, nullptr);
    // Whatever way it has turned, a face of the die shows its picture: a coin seen square on its rim would show none.
    const Platform::Rect r = model->screenRect();
    for (int eighth = 1; eighth <= 3; ++eighth) {
        SCOPED_TRACE(eighth);
        StepSeconds(Rotate::TURN_TIME / 8);
        const RenderPicture picture = Frame();
        int colourful = 0;
        for (int i = 0; i < 40; ++i)
            for (int j = 0; j < 40; ++j) {
                const RenderPicture::Pixel p = picture.At((r.x + r.width * (static_cast<float>(i) + 0.5f) / 40) / WIDTH,
                                                          1 - (r.y + r.height * (static_cast<float>(j) + 0.5f) / 40) /
                                                                  HEIGHT);
                colourful += std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 80 ? 1 : 0;
            }
        EXPECT_GT(colourful, 12);
    }
}

}  // namespace
}  // namespace Orvane::Testing
