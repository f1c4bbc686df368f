/*
 * Gives the menus their shared button sound, log lines and way out through an interstitial.
 */
#include "menus/MenuActions.h"

#include "platform/base/Log.h"
#include "services/AdsManager.h"
#include "services/SoundManager.h"

namespace Orvane {

void MenuActions::ExitThroughInterstitial(Game::States state) {
    // The state is captured by value because the callback may run after this call has returned.
    GameShell::AdsManager::RequestInterstitial(
        [state]() {
            // GAME is tested when the callback runs, not at the press, so a game gone by then is
            // left alone.
            if (NQBehaviour::GAME) NQBehaviour::GAME->SetState(state);
        },
        -1, false);
}

void MenuActions::PlayButtonSound() { GameShell::SoundManager::Effect("UIButton", 1.5f); }

void MenuActions::LogNotAvailable(const std::string& what) {
    Platform::Log::Debug("menus", what + " is not in the game yet: the button does nothing");
}

void MenuActions::LogMissing(const Platform::Component& menu, const char* field) {
    Platform::Log::Error("menus", menu.gameObject()->name() + ": " + field + " is not set in the scene");
}

}  // namespace Orvane
