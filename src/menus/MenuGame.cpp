/*
 * Leads the back button Home through an interstitial, and each time the menu is enabled starts the
 * tutorial finger on level 1 or stops it on other levels.
 */
#include "menus/MenuGame.h"

#include "menus/MenuActions.h"
#include "progression/DataManager.h"

namespace Orvane {

void MenuGame::Start() { MenuActions::Wire(bBack, this, &MenuGame::OnBack, "bBack"); }

void MenuGame::OnEnable() {
    if (!tuto) return;
    // Without a data manager, the default level decides.
    const int level = DATAMANAGER ? DATAMANAGER->GetLevel() : DataManager::DEFAULT_LEVEL;
    if (level == 1) {
        tuto->gameObject()->SetActive(true);
        tuto->SetSequence();
    } else {
        tuto->StopEverything();
    }
}

void MenuGame::OnBack() { MenuActions::ExitThroughInterstitial(Game::States::Home); }

}  // namespace Orvane
