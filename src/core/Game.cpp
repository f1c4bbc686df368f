/*
 * Moves the game from state to state: SetState records the new state, raises the event, then does
 * the work of the state entered, which swaps the menus, reports to the service layer and, on Home,
 * rebuilds the arena. Win and Lose feed the outcome of a game into it. On Home the code also
 * chooses between the play button and the bonus reel, and holds the dice choice back while an
 * offer covers the screen. Menus and managers are tested before use, so a scene may lack some of
 * them.
 */
#include "core/Game.h"

#include "core/ResourcesManager.h"
#include "customization/MenuDiceChoice.h"
#include "dice/Character.h"
#include "dice/Player.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "progression/FeaturesUnlock.h"
#include "progression/DataManager.h"
#include "progression/GameSaver.h"
#include "services/NQManager.h"

namespace Orvane {

void Game::Start() {
    if (menuCustomize) menuCustomize->Init();
    SetState(States::Home);
    if (_unlock) _unlock->SetEnabled(true);
    if (menuCustomize) menuCustomize->LoadData();
    GameSaver::OnBeforeSave.Add(this, &Game::SaveCustomization);
}

void Game::OnDestroy() {
    NQBehaviour::OnDestroy();
    GameSaver::OnBeforeSave.Remove(this, &Game::SaveCustomization);
}

void Game::SaveCustomization() {
    if (menuCustomize) menuCustomize->SaveData();
}

Orvane::FeaturesUnlock* Game::FeaturesUnlock() const { return dynamic_cast<Orvane::FeaturesUnlock*>(_unlock.Get()); }

void Game::SetState(States value) {
    if (value == _state) return;
    // Stored before the event is raised, so a listener that reads state() sees the new value.
    _state = value;
    _onStateChange.Raise(value);
    switch (value) {
        case States::Home: EnterHome(); break;
        case States::Playing:
            if (NQMANAGER) NQMANAGER->OnGameStarted(DATAMANAGER ? DATAMANAGER->GetLevel() : DataManager::DEFAULT_LEVEL);
            HideAllMenus();
            if (menuGame) menuGame->Display();
            break;
        case States::Lose:
            if (NQMANAGER) NQMANAGER->OnGameFinished(false, 0);
            HideAllMenus();
            if (menuLose) menuLose->Display();
            break;
        case States::Win: EnterWin(); break;
        case States::None: break;
    }
}

void Game::EnterHome() {
    // A dice choice still waiting from an earlier Home would otherwise open on this one.
    _diceChoiceWaiting = false;
    HideAllMenus();
    if (menuHome) menuHome->Display();
    Reset();
    const int level = DATAMANAGER ? DATAMANAGER->GetLevel() : DataManager::DEFAULT_LEVEL;
    // Must come before DisplayDiceChoice, which looks at whether the reel or the offer is active.
    // On level 2 the play button shows and the dice choice opens at once; on level 4 the reel
    // comes up first and the choice waits for it.
    ShowPlayOrBonusReel(level);
    if (level % 2 == 0) DisplayDiceChoice();
}

bool Game::HomeOfferShown() const {
    return (menuDiceBonusRoll && menuDiceBonusRoll->gameObject()->activeInHierarchy()) ||
           (menuBonusReward && menuBonusReward->gameObject()->activeInHierarchy());
}

void Game::DisplayDiceChoice() {
    if (!menuDiceChoice) return;
    if (HomeOfferShown()) {
        _diceChoiceWaiting = true;
        return;
    }
    menuDiceChoice->Display();
}

void Game::HomeOfferClosed() {
    if (!_diceChoiceWaiting) return;
    // Cleared before the new attempt, because DisplayDiceChoice sets it again if another offer is
    // still up. Outside Home the waiting choice is dropped.
    _diceChoiceWaiting = false;
    if (_state == States::Home) DisplayDiceChoice();
}

void Game::ShowPlayOrBonusReel(int level) {
    const Character* character = PLAYER ? PLAYER->character.Get() : nullptr;
    const bool bonusPending = character != nullptr && character->HasBonusRunning();
    const bool showPlay = level < 3 || bonusPending;
    // One flag drives both, so the reel and the play button do not show together. Level 5 shows
    // the reel, unless the character has a bonus running.
    if (menuDiceBonusRoll) menuDiceBonusRoll->gameObject()->SetActive(!showPlay);
    if (menuHome && menuHome->bPlay) menuHome->bPlay->gameObject()->SetActive(showPlay);
    // From level 3 every Home offers something: the reel, or while its die runs, the timed bonuses.
    if (showPlay && level >= 3 && menuBonusReward) menuBonusReward->Display();
}

void Game::EnterWin() {
    // GetMap returns the kept template as long as there is one, so without this the next Home
    // would rebuild the level just won. Lose leaves it in place, and the same map comes back.
    if (RESOURCESMANAGER) RESOURCESMANAGER->SetMapLast(nullptr);
    // Counted at the level just won, before it advances.
    if (NQMANAGER) NQMANAGER->OnGameFinished(true, 0);
    // Test scenes may stand a plain menu in for the dice choice.
    if (auto* diceChoice = dynamic_cast<MenuDiceChoice*>(menuDiceChoice.Get())) diceChoice->GainXp();
    if (DATAMANAGER) DATAMANAGER->NextLevel();
    HideAllMenus();
    if (menuWin) menuWin->Display();
}

void Game::Win() {
    if (GAME && GAME->state() == States::Playing) GAME->SetState(States::Win);
}

void Game::Lose() {
    if (GAME && GAME->state() == States::Playing) GAME->SetState(States::Lose);
}

void Game::HideAllMenus() {
    for (AMenu* menu : {static_cast<AMenu*>(menuHome.Get()), static_cast<AMenu*>(menuGame.Get()),
                        static_cast<AMenu*>(menuLose.Get()), static_cast<AMenu*>(menuWin.Get()),
                        static_cast<AMenu*>(menuCustomize.Get()), static_cast<AMenu*>(menuReward.Get()),
                        menuDiceChoice.Get(), menuBonusReward.Get()}) {
        if (menu != nullptr) menu->Hide();
    }
}

void Game::Reset() {
    if (_map) Platform::Object::Destroy(_map->gameObject());
    // The old map is let go before the new template is looked up, so when none is found map() is
    // null.
    _map.Reset();
    Map* levelTemplate = RESOURCESMANAGER ? RESOURCESMANAGER->GetMap() : nullptr;
    if (levelTemplate == nullptr) {
        Platform::Log::Error("game", "no level template to build the arena from");
        return;
    }
    _map = Platform::Instantiate(*levelTemplate, transform());
}

}  // namespace Orvane
