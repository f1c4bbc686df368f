/*
 * Finds the one button that moves the game on from its present screen and presses it, at most one
 * for each call. What to press is worked out afresh from the game's state each time, so a call
 * that finds no button can simply be repeated on a later frame. Only the bonus reel and offer
 * choices are kept between calls, which is why one driver has to serve the whole run.
 */
#include "app/GameDriver.h"

#include "app/BonusOfferChoice.h"
#include "app/BonusReelChoice.h"
#include "core/Game.h"
#include "customization/MenuDiceChoice.h"
#include "customization/MenuWinUnlock.h"
#include "menus/MenuGame.h"
#include "menus/MenuHome.h"
#include "menus/MenuLose.h"
#include "menus/MenuWin.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/ui/ButtonPress.h"
#include "services/AdsManager.h"

namespace Orvane::App {

namespace {
// Pressing the button of the type already selected leaves the choice as it was. When no button
// carries that key, the close button is the way out.
void PressSelectedType(const MenuDiceChoice& choice) {
    for (const Platform::Ref<DiceButton>& button : choice._diceButtons)
        if (button && button->Key() == choice.selectedDice()) {
            Platform::ButtonPress::Press(button.Get());
            return;
        }
    Platform::ButtonPress::Press(choice._close.Get());
}

// A button that is there but inactive, itself or through a parent, counts as not shown, just like
// a null reference.
bool Shown(const Platform::Ref<Platform::Button>& button) { return button && button->gameObject()->activeInHierarchy(); }

// The win screen offers one way out at a time, once its bar has filled: next, claim (a step reached), or the new die.
void PressWayOutOfWin(const Game& game) {
    const MenuWin* menu = game.menuWin.Get();
    if (menu == nullptr) return;
    // The win menu may be of the unlocking kind, whose two extra buttons come before next. Each
    // branch returns after its press, so a single call cannot press two.
    if (const auto* unlock = dynamic_cast<const MenuWinUnlock*>(menu)) {
        for (const Platform::Ref<Platform::Button>& button : {unlock->bGet, unlock->bClaim})
            if (Shown(button)) {
                Platform::ButtonPress::Press(button.Get());
                return;
            }
    }
    if (Shown(menu->bNext)) Platform::ButtonPress::Press(menu->bNext.Get());
}

// Presses the menus' buttons at their places on screen, as a person's taps would.
class MenuDriver final : public GameDriver {
public:
    void PressPlay() override {
        // The bonus screens come first, and a press they use up ends the call. When the reel takes
        // it, the offer is not asked until a later press.
        if (_reel.Press() || _offer.Press()) return;
        Game* game = NQBehaviour::GAME.Get();
        if (game == nullptr) return;
        // The dice choice covers the home screen on even levels: keep the type in use, as a person in a hurry does.
        if (auto* choice = dynamic_cast<MenuDiceChoice*>(game->menuDiceChoice.Get());
            choice != nullptr && choice->gameObject()->activeInHierarchy()) {
            PressSelectedType(*choice);
            return;
        }
        if (game->menuHome) Platform::ButtonPress::Press(game->menuHome->bPlay.Get());
    }

    void PressHome() override {
        Game* game = NQBehaviour::GAME.Get();
        if (game == nullptr) return;
        // In any other state, Home included, the call does nothing.
        switch (game->state()) {
            case Game::States::Win:
                PressWayOutOfWin(*game);
                break;
            case Game::States::Lose:
                if (game->menuLose) Platform::ButtonPress::Press(game->menuLose->bRetry.Get());
                break;
            case Game::States::Playing:
                if (game->menuGame) Platform::ButtonPress::Press(game->menuGame->bBack.Get());
                break;
            default:
                break;
        }
    }

    bool PressThroughAdvertisement() override {
        const GameShell::AdsManager* ads = GameShell::AdsManager::Current();
        const auto* network = ads != nullptr ? dynamic_cast<Platform::LocalAdNetwork*>(ads->mediation.Get()) : nullptr;
        if (network == nullptr || network->showing() == Platform::LocalAdNetwork::Showing::None) return false;
        // Anything but a rewarded advertisement counts as watched at once. For a rewarded one
        // without its reward yet, nothing is pressed but the answer is still true, which tells the
        // caller that the screen is covered.
        const bool watched = network->showing() != Platform::LocalAdNetwork::Showing::Rewarded || network->rewardEarned();
        if (watched) Platform::ButtonPress::Press(network->closeButton());
        return true;
    }

private:
    BonusReelChoice _reel;
    BonusOfferChoice _offer;
};
}  // namespace

std::unique_ptr<GameDriver> MakeGameDriver() { return std::make_unique<MenuDriver>(); }

}  // namespace Orvane::App
