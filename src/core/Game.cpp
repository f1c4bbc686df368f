#include "core/Game.h"

#include "core/ResourcesManager.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "progression/DataManager.h"

namespace Orvane {

void Game::Start() {
    SetState(States::Home);
    if (_unlock) _unlock->SetEnabled(true);
}

void Game::SetState(States value) {
    if (value == _state) return;
    _state = value;
    _onStateChange.Raise(value);
    switch (value) {
        case States::Home: EnterHome(); break;
        case States::Playing:
            HideAllMenus();
            if (menuGame) menuGame->Display();
            break;
        case States::Lose:
            HideAllMenus();
            if (menuLose) menuLose->Display();
            break;
        case States::Win: EnterWin(); break;
        case States::None: break;
    }
}

void Game::EnterHome() {
    HideAllMenus();
    if (menuHome) menuHome->Display();
    Reset();
    const int level = DATAMANAGER ? DATAMANAGER->GetLevel() : DataManager::DEFAULT_LEVEL;
    if (menuDiceBonusRoll) menuDiceBonusRoll->gameObject()->SetActive(level >= 3);
    if (level % 2 == 0 && menuDiceChoice) menuDiceChoice->Display();
}

void Game::EnterWin() {
    if (RESOURCESMANAGER) RESOURCESMANAGER->SetMapLast(nullptr);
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
    for (const Platform::Ref<AMenu>* menu :
         {&menuHome, &menuGame, &menuLose, &menuWin, &menuCustomize, &menuReward, &menuDiceChoice}) {
        if (*menu) (*menu)->Hide();
    }
}

void Game::Reset() {
    if (_map) Platform::Object::Destroy(_map->gameObject());
    _map.Reset();
    Map* levelTemplate = RESOURCESMANAGER ? RESOURCESMANAGER->GetMap() : nullptr;
    if (levelTemplate == nullptr) {
        Platform::Log::Error("game", "no level template to build the arena from");
        return;
    }
    _map = Platform::Instantiate(*levelTemplate, transform());
}

}  // namespace Orvane
