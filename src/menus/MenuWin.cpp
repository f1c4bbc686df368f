/*
 * Wires the next button to return Home through an interstitial. Start goes through the virtual
 * SetNextButton, so a derived menu can change the wiring alone.
 */
#include "menus/MenuWin.h"

#include "menus/MenuActions.h"

namespace Orvane {

void MenuWin::Start() { SetNextButton(bNext.Get()); }

void MenuWin::SetNextButton(Platform::Button* b) {
    MenuActions::Wire(Platform::Ref<Platform::Button>(b), this, &MenuWin::OnNext, "bNext");
}

void MenuWin::OnNext() { MenuActions::ExitThroughInterstitial(Game::States::Home); }

}  // namespace Orvane
