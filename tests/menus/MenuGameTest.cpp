/*
 * Checks two things menus do by themselves: the in-game menu runs its tutorial finger on the first
 * level and not on the second, and the win menu passes its next button to an overridable method at
 * its first start. The fixture builds a bare in-game menu by hand, sets its references and then
 * runs one frame, so that the menu starts with everything in place.
 */
#include <gtest/gtest.h>

#include "menus/MenuFixture.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace Orvane::Testing {
namespace {

// The in-game menu with a tutorial finger between two points on screen.
class MenuGameTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        menu = Create("MenuGame")->AddComponent<MenuGame>();
        Platform::GameObject* finger = Create("Finger", menu->transform());
        // Starts switched off, so a finger seen active later was switched on by the menu.
        finger->SetActive(false);
        auto* tuto = finger->AddComponent<TutoFinger>();
        tuto->SetPoints(Point("Start", {200, 300}), nullptr, Point("End", {600, 1400}));
        menu->tuto = tuto;
        menu->bBack = Create("Back", menu->transform())->AddComponent<Platform::Button>();
        game->menuGame = menu;
        StepFrames(1);
    }
    Platform::Transform* Point(const char* name, Platform::Vector2 screen) {
        Platform::GameObject* point = Create(name);
        point->AddComponent<Platform::RectTransform>();
        point->transform()->SetPosition({screen.x, screen.y, 0});
        return point->transform();
    }
    // An active finger that stands still does not count as shown; a tween must be running on its
    // transform as well.
    bool FingerShown() const {
        return menu->tuto->gameObject()->activeSelf() && Platform::Tweens::IsTweening(menu->tuto->transform());
    }

    MenuGame* menu = nullptr;
};

TEST_F(MenuGameTest, TheTutorialFingerMimesAThrowOnTheFirstLevelOnly) {
    game->SetState(Game::States::Playing);
    StepFrames(10);
    EXPECT_TRUE(FingerShown());
    // The start point has y 300 and the end point y 1400, so a larger y means the throw is under
    // way.
    EXPECT_GT(menu->tuto->transform()->position().y, 300) << "on its way up the screen";

    game->Win();
    // One win moves the level from 1 to 2, which makes the next game the one without a finger.
    ASSERT_EQ(dataManager->GetLevel(), 2);
    game->SetState(Game::States::Home);
    game->SetState(Game::States::Playing);
    StepFrames(1);
    EXPECT_FALSE(menu->tuto->gameObject()->activeSelf());
    EXPECT_FALSE(Platform::Tweens::IsTweening(menu->tuto->transform()));
}

// A win menu that wires its next button its own way, as the win-unlock menu does.
class OwnNextButton : public MenuWin {
public:
    Platform::Button* wired = nullptr;

protected:
    // Does not call the base method, so the button gets no click listener; the zero count in the
    // test rests on this.
    void SetNextButton(Platform::Button* b) override { wired = b; }
};

TEST_F(MenuGameTest, TheWinMenusFirstStartHandsItsNextButtonToTheOverridableWiring) {
    Platform::GameObject* object = Create("Win");
    auto* win = object->AddComponent<OwnNextButton>();
    auto* next = Create("Next", object->transform())->AddComponent<Platform::Button>();
    // Set before the first frame, because the first start is when the button is handed over.
    win->bNext = next;
    EXPECT_EQ(win->wired, nullptr) << "not before the first start";
    StepFrames(1);
    EXPECT_EQ(win->wired, next);
    EXPECT_EQ(next->onClick.Count(), 0u) << "the base wiring is replaced";
}

}  // namespace
}  // namespace Orvane::Testing
