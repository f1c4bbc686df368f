/*
 * Wires the retry button to set the Home state through an interstitial, not to start a game
 * directly.
 */
#include "menus/MenuLose.h"

#include "menus/MenuActions.h"

namespace Orvane {

void MenuLose::Start() { MenuActions::Wire(bRetry, this, &MenuLose::OnRetry, "bRetry"); }

void MenuLose::OnRetry() { MenuActions::ExitThroughInterstitial(Game::States::Home); }

}  // namespace Orvane
