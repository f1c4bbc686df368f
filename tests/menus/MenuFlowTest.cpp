/*
 * Plays the real main scene through its buttons and checks the game state, the level and the set
 * of visible menus after each step. The first test goes round the loop three times, by a win, a
 * loss and the back button, and closes the dice choice after each return home. The second checks
 * that the interface leaves touches on the arena free and that the tutorial finger moves. The
 * third goes through every translated label in the scene. The expected level and the open dice
 * choice depend on the steps before them, so the order of the presses matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/MainScene.h"
#include "customization/MenuDiceChoice.h"
#include "customization/MenuWinUnlock.h"
#include "dice/Dice.h"
#include "dice/Character.h"
#include "menus/MenuFixture.h"
#include "support/ScreensShown.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestDriver.h"
#include "services/I18nElement.h"

namespace Orvane::Testing {
namespace {

using States = Game::States;

// The real main scene past its first frame, driven only through the menus' buttons.
class MenuFlowTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        Platform::Screen::SetSize(Platform::Screen::REFERENCE_WIDTH, Platform::Screen::REFERENCE_HEIGHT);
        AdServices::Start(data.path());
        ASSERT_TRUE(Content::MainScene::Build());
        StepFrames(1);
        // The scene brings its own game, which is picked up from the global once the first frame
        // has run.
        game = NQBehaviour::GAME.Get();
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(game->state(), States::Home);
    }

    // Lets a person see the screen, then taps the button.
    void PressAfterAMoment(const Platform::Ref<Platform::Button>& button) {
        StepSeconds(0.5f);
        ASSERT_TRUE(Platform::ButtonPress::Press(button.Get()));
    }
    // On even levels the dice choice opens over the home screen; a person closes it to reach the play button.
    void CloseTheDiceChoice() {
        // The names come in the order of the list in Shown(), not in the order the menus were
        // opened, so the home menu stands first.
        EXPECT_EQ(Shown(), (std::vector<std::string>{"MenuHome", "MenuDiceChoice"}));
        // The game holds this menu as a plain AMenu; the cast is needed to reach its close button.
        auto* choice = dynamic_cast<MenuDiceChoice*>(game->menuDiceChoice.Get());
        ASSERT_NE(choice, nullptr);
        PressAfterAMoment(choice->_close);
        EXPECT_EQ(Shown(), std::vector<std::string>{"MenuHome"});
    }
    // The menus shown, by object name.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        // Each entry is dereferenced without a null check, so all six menus must be set on the
        // game before this is called.
        for (const AMenu* menu : {static_cast<AMenu*>(game->menuHome.Get()), static_cast<AMenu*>(game->menuGame.Get()),
                                  static_cast<AMenu*>(game->menuLose.Get()), static_cast<AMenu*>(game->menuWin.Get()),
                                  static_cast<AMenu*>(game->menuReward.Get()), game->menuDiceChoice.Get()})
            if (menu->gameObject()->activeSelf()) shown.push_back(menu->gameObject()->name());
        return shown;
    }

    Game* game = nullptr;
};

TEST_F(MenuFlowTest, GamesStartWithThePlayButtonAndEndThroughTheWinAndLoseMenusBackHome) {
    ASSERT_TRUE(game->menuHome && game->menuGame && game->menuLose && game->menuWin && game->menuReward);
    EXPECT_EQ(Shown(), std::vector<std::string>{"MenuHome"});
    EXPECT_TRUE(game->menuHome->bPlay->gameObject()->activeSelf());

    PressAfterAMoment(game->menuHome->bPlay);
    EXPECT_EQ(game->state(), States::Playing);
    EXPECT_EQ(Shown(), std::vector<std::string>{"MenuGame"});
    StepSeconds(1);
    game->Win();
    EXPECT_EQ(Shown(), std::vector<std::string>{"MenuWin"});
    EXPECT_FALSE(Platform::ButtonPress::Press(game->menuWin->bNext.Get())) << "not wired before its first frame";
    EXPECT_EQ(game->state(), States::Win);
    // The first win reaches the first unlock step: once the bar has filled, claim is the way out.
    auto* win = dynamic_cast<MenuWinUnlock*>(game->menuWin.Get());
    ASSERT_NE(win, nullptr);
    // Twice the update time leaves the bar room to fill completely; before that the claim button
    // cannot be counted on.
    StepSeconds(MenuWinUnlock::TIME_TO_UPDATE * 2);
    EXPECT_FALSE(win->bNext->gameObject()->activeSelf());
    PressAfterAMoment(win->bClaim);
    EXPECT_EQ(game->state(), States::Home);
    // The win has brought the level to 2, an even number, and neither the loss nor the abandoned
    // game below changes it. That is why the dice choice opens on all three returns home.
    EXPECT_EQ(NQBehaviour::DATAMANAGER->GetLevel(), 2);
    CloseTheDiceChoice();

    PressAfterAMoment(game->menuHome->bPlay);
    EXPECT_EQ(game->state(), States::Playing);
    game->Lose();
    EXPECT_EQ(Shown(), std::vector<std::string>{"MenuLose"});
    PressAfterAMoment(game->menuLose->bRetry);
    EXPECT_EQ(game->state(), States::Home);
    CloseTheDiceChoice();

    PressAfterAMoment(game->menuHome->bPlay);
    PressAfterAMoment(game->menuGame->bBack);
    EXPECT_EQ(game->state(), States::Home);
    EXPECT_EQ(NQBehaviour::DATAMANAGER->GetLevel(), 2) << "abandoning keeps the level";
    CloseTheDiceChoice();
}

TEST_F(MenuFlowTest, WhilePlayingTouchesOnTheArenaReachTheGameAndTheFirstLevelShowsTheTutorialFinger) {
    PressAfterAMoment(game->menuHome->bPlay);
    StepFrames(5);
    Platform::EventSystem& events = scene->System<Platform::EventSystem>();
    const Character* character = NQBehaviour::PLAYER->character.Get();
    const Platform::Vector3 die =
        NQBehaviour::CAM->nqCamera->WorldToScreenPoint(character->LeftHand()->DiceHeld()->transform()->position());
    // The first point is the middle of a 1248 by 2688 screen; the second is the die in the
    // character's left hand, projected from the world to the screen. An empty raycast result means
    // the touch is left to the game.
    for (const Platform::Vector2 point : {Platform::Vector2{624, 1344}, Platform::Vector2{die.x, die.y}})
        EXPECT_FALSE(events.RaycastTop(point).gameObject) << "nothing of the interface over the arena or the dice";

    ASSERT_TRUE(game->menuGame->tuto);
    EXPECT_TRUE(game->menuGame->tuto->gameObject()->activeInHierarchy());
    // Taken while the finger is already moving, so the check below measures the distance covered
    // in the next half second, not from the finger's first point.
    const Platform::Vector3 start = game->menuGame->tuto->transform()->position();
    StepSeconds(0.5f);
    EXPECT_GT(game->menuGame->tuto->transform()->position().y, start.y + 100) << "moving up from the held die";
}

TEST_F(MenuFlowTest, EveryLabelOfTheMenusShowsItsEnglishText) {
    // The labels of the settings panel and the consent screen translate themselves when first shown.
    ASSERT_TRUE(ShowHiddenScreens([this] { StepFrames(1); }));
    size_t labels = 0;
    for (const GameShell::I18nElement* element : scene->FindObjectsOfType<GameShell::I18nElement>(true)) {
        ++labels;
        const Platform::Text* text = element->GetComponent<Platform::Text>();
        EXPECT_FALSE(element->key().empty());
        // A label that still shows its key was not translated, so the key itself serves as the
        // sign of a missing text.
        EXPECT_NE(text->text(), element->key()) << "no English text for " << element->key();
    }
    // The parts listed in the message add up to 85 with two customization pages of 4 labels: 26 up
    // to the customization menu, 8 for the pages, then 1 + 3 + 3 + 7 + 17 + 20. Adding or removing
    // a label in any menu changes this number.
    EXPECT_EQ(labels, 85u) << "home 5, in-game 2 (with the tutorial's words), lose 2, win 8 (result 2, unlock panel 4, "
                              "new-die panel 2), reward 3, customization 6 (with the tutorial's words) and 4 on each "
                              "page, the player's marker, bonus reel 3, bonus offer 3, settings 7, consent 4 + 6 + 7, "
                              "dice choice 20 (title, close, and per type its badge, padlock and evolve button)";
    EXPECT_FALSE(log.Contains("Couldn't find"));
}

}  // namespace
}  // namespace Orvane::Testing
