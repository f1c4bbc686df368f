/*
 * Answers the offer over many calls, one per frame, keeping its progress in two fields that are
 * cleared whenever the offer is not showing.
 */
#include "app/BonusOfferChoice.h"

#include "core/Game.h"
#include "menus/BMReward.h"
#include "platform/base/Random.h"
#include "platform/ui/ButtonPress.h"

namespace Orvane::App {

bool BonusOfferChoice::Press() {
    const Game* game = NQBehaviour::GAME.Get();
    const auto* offer = game != nullptr ? dynamic_cast<BMReward*>(game->menuBonusReward.Get()) : nullptr;
    const bool waiting = offer != nullptr && offer->gameObject()->activeInHierarchy() && offer->bNoThanks &&
                         offer->bNoThanks->gameObject()->activeInHierarchy();
    if (!waiting) {
        _decided = false;
        _waiting = 0;
        return false;
    }
    // Each waiting call counts down and presses nothing. After the last one _decided is still set,
    // so the next call goes straight to the no thanks.
    if (_waiting > 0) {
        --_waiting;
        return true;
    }
    // The chance is drawn once per offer; drawing on every frame would make acceptance almost
    // certain.
    if (!_decided) {
        _decided = true;
        if (Platform::Random::Value() < ACCEPT_CHANCE && !offer->bonusBtn().empty()) {
            const BonusButton* choice = offer->bonusBtn()[static_cast<size_t>(
                Platform::Random::Range(0, static_cast<int>(offer->bonusBtn().size())))].Get();
            if (choice != nullptr && Platform::ButtonPress::Press(choice->bActivate.Get())) {
                _waiting = AD_WAIT_PRESSES;
                return true;
            }
        }
    }
    // Taken or not, the no thanks ends the offer; after a reward it fades out by itself first.
    Platform::ButtonPress::Press(offer->bNoThanks.Get());
    return true;
}

}  // namespace Orvane::App
