/*
 * Opens and closes the bonus-dice offer together with its reel, and grants the selected die after
 * a watched advertisement. Claiming and declining both end by deactivating the object, and
 * OnDisable does the shared closing work.
 */
#include "menus/UI_BonusDiceManager.h"

#include "core/Game.h"
#include "dice/Character.h"
#include "dice/Player.h"
#include "menus/UI_BonusDiceRoller.h"
#include "services/AdsManager.h"

namespace Orvane {

void UI_BonusDiceManager::OnEnable() {
    if (_bonusDiceRoller) _bonusDiceRoller->gameObject()->SetActive(true);
}

void UI_BonusDiceManager::OnDisable() {
    if (_bonusDiceRoller) _bonusDiceRoller->gameObject()->SetActive(false);
    // Done here so that a claim, which only deactivates the object, brings the play button back
    // too.
    ShowPlayButton();
    if (GAME) GAME->HomeOfferClosed();
}

void UI_BonusDiceManager::ShowPlayButton() {
    const Game* game = GAME.Get();
    if (game != nullptr && game->menuHome && game->menuHome->bPlay) game->menuHome->bPlay->gameObject()->SetActive(true);
}

void UI_BonusDiceManager::ClaimRewarded() {
    Platform::Ref<UI_BonusDiceManager> self = this;
    GameShell::AdsManager::RequestRewarded([self](bool watched) {
        if (!watched || !self || !self->_bonusDiceRoller) return;
        DiceDataAsset* data = self->_bonusDiceRoller->SelectedData();
        Character* character = PLAYER ? PLAYER->character.Get() : nullptr;
        // SelectedData is null until the reel has delivered a die. In that case, or without a
        // character, nothing is granted and the menu stays open.
        if (data == nullptr || character == nullptr) return;
        character->SetBonusDiceMonster(data, BONUS_GAMES);
        self->gameObject()->SetActive(false);
    });
}

void UI_BonusDiceManager::OnNoThanksClick() {
    gameObject()->SetActive(false);
    ShowPlayButton();
}

}  // namespace Orvane
