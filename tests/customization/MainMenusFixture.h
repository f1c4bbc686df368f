#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "content/MainScene.h"
#include "core/Game.h"
#include "customization/MenuDiceChoice.h"
#include "customization/MenuWinUnlock.h"
#include "dice/Character.h"
#include "dice/Player.h"
#include "platform/render/Screen.h"
#include "progression/ADataManager.h"
#include "platform/ui/ButtonPress.h"
#include "support/AdServices.h"
#include "support/GameSceneFixture.h"

namespace Orvane::Testing {

// The real main scene on the reference screen with the local advertisement network ready, past its first frame (the
// home screen). Restart() builds it again over the same progress store, as a new launch does.
class MainMenusFixture : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        Platform::Screen::SetSize(Platform::Screen::REFERENCE_WIDTH, Platform::Screen::REFERENCE_HEIGHT);
    }

    // `progressive` turns the progressive unlocking of dice types on before the menus first start.
    void Launch(bool progressive = false) {
        ASSERT_TRUE(Content::MainScene::Build());
        AdServices::Start(data.path());
        game = NQBehaviour::GAME.Get();
        ASSERT_NE(game, nullptr);
        game->abProgressiveDice = progressive;
        StepFrames(1);
        choice = dynamic_cast<MenuDiceChoice*>(game->menuDiceChoice.Get());
        win = dynamic_cast<MenuWinUnlock*>(game->menuWin.Get());
        ASSERT_NE(choice, nullptr);
        StepFrames(1);
    }
    void Restart(bool progressive = false) {
        scene = std::make_unique<Platform::Scene>();
        Platform::Resources::Clear();
        Platform::Preferences::Shared().Close();
        Platform::Preferences::Shared().Open(data.path());
        Launch(progressive);
    }

    static void Press(const Platform::Ref<Platform::Button>& button) {
        ASSERT_TRUE(Platform::ButtonPress::Press(button.Get()));
    }
    // Presses a button that asks for a rewarded advertisement, then watches it to its end or closes it early.
    void PressAndWatch(const Platform::Ref<Platform::Button>& button, bool toTheEnd) {
        Press(button);
        StepFrames(1);
        ASSERT_TRUE(GameShell::AdsManager::AnyFullScreenVisible()) << "a rewarded advertisement is on screen";
        if (toTheEnd) StepSeconds(1.1f);
        AdServices::Close();
        StepFrames(1);
    }
    DiceButton* TypeButton(const std::string& key) const {
        for (const Platform::Ref<DiceButton>& button : choice->_diceButtons)
            if (button->Key() == key) return button.Get();
        return nullptr;
    }
    Platform::Button* EvolveButton(const std::string& key) const {
        for (size_t i = 0; i < choice->_diceButtons.size(); ++i)
            if (choice->_diceButtons[i]->Key() == key) return choice->_evolveButtons[i].Get();
        return nullptr;
    }
    Character* character() const { return NQBehaviour::PLAYER->character.Get(); }
    // The progress store's dice entries, also before the scene exists.
    static int Stored(const std::string& key) { return ADataManager::GetInt(key, -1); }
    static void Store(const std::string& key, int value) { ADataManager::SetInt(key, value); }
    // From level 3 the bonus reel comes first at Home and the dice choice waits for it: its no thanks lets it in.
    void TurnDownBonusReel() {
        Platform::GameObject* reel = game->menuDiceBonusRoll->gameObject();
        if (!reel->activeInHierarchy()) return;
        for (Platform::Button* button : reel->GetComponentsInChildren<Platform::Button>(false))
            if (button->gameObject()->name() == "NoThanks") {
                ASSERT_GE(TimeUntil([button] { return Platform::ButtonPress::Press(button); }, 2), 0);
            }
        StepFrames(1);
        ASSERT_FALSE(reel->activeInHierarchy());
    }
    // A game won at once, from the home screen.
    void WinAGame() {
        game->SetState(Game::States::Playing);
        game->Win();
    }

    Game* game = nullptr;
    MenuDiceChoice* choice = nullptr;
    MenuWinUnlock* win = nullptr;
};

}  // namespace Orvane::Testing
