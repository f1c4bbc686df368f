/*
 * Works through the bonus dice reel as a small state machine, one step per call: tap the reel,
 * wait for the claim button, then claim or decline. Each call returns true while the menu is open,
 * and a closed menu puts the machine back to its first step.
 */
#include "app/BonusReelChoice.h"

#include "core/Game.h"
#include "menus/UI_BonusDiceManager.h"
#include "menus/UI_BonusDiceRoller.h"
#include "platform/base/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonPress.h"
#include "services/AdsManager.h"

namespace Orvane::App {

namespace {
Platform::Button* NoThanksOf(const UI_BonusDiceManager& menu) {
    for (Platform::Button* button : menu.gameObject()->GetComponentsInChildren<Platform::Button>(false))
        if (button->gameObject()->name() == "NoThanks") return button;
    return nullptr;
}
}  // namespace

bool BonusReelChoice::Press() {
    const Game* game = NQBehaviour::GAME.Get();
    const auto* menu = game != nullptr ? dynamic_cast<UI_BonusDiceManager*>(game->menuDiceBonusRoll.Get()) : nullptr;
    if (menu == nullptr || !menu->gameObject()->activeInHierarchy() || !menu->_bonusDiceRoller) {
        _step = Step::Tap;
        return false;
    }
    UI_BonusDiceRoller& reel = *menu->_bonusDiceRoller;
    // A reel not yet clicked means a new roll, so the steps restart even if no call saw the menu
    // closed in between.
    if (!reel.HasBeenClicked()) _step = Step::Tap;
    switch (_step) {
        case Step::Tap:
            if (Platform::ButtonPress::Press(reel.GetComponent<Platform::Button>())) _step = Step::Decide;
            return true;
        case Step::Decide: {
            Platform::GameObject* claim = reel._buttonClaim.Get();
            if (claim == nullptr || !claim->activeInHierarchy()) return true;  // still rolling
            // The claim is pressed only when the draw succeeds. A failed draw or a press that did
            // not take falls through to the no thanks in the same call.
            if (Platform::Random::Value() < CLAIM_CHANCE &&
                Platform::ButtonPress::Press(claim->GetComponent<Platform::Button>())) {
                _step = Step::Claimed;
                _sawAdvertisement = false;
                _waited = 0;
                return true;
            }
            _step = Step::Done;
            [[fallthrough]];
        }
        case Step::Done:
            Platform::ButtonPress::Press(NoThanksOf(*menu));
            return true;
        case Step::Claimed:
            if (GameShell::AdsManager::AnyFullScreenVisible()) _sawAdvertisement = true;
            // Calls are counted only until an advertisement is seen; after that, or once the count
            // runs out, every call presses no thanks.
            if (!_sawAdvertisement && ++_waited < AD_WAIT_PRESSES) return true;
            // After a claim the menu closes by itself once the advertisement rewarded it; still here means it did not.
            Platform::ButtonPress::Press(NoThanksOf(*menu));
            return true;
    }
    return true;
}

}  // namespace Orvane::App
