/*
 * Fills the menu with random locked bonuses and unlocks the one whose rewarded advertisement was
 * watched. Display reaches SetupUI through BonusMenu::Display, a button press leads to Reward, and
 * a watched advertisement leads on to OnClickBonus, which fades the no-thanks button and then
 * hides the menu. Hide is the shared way out: it brings the play button back and tells the game
 * that the offer is closed.
 */
#include "menus/BMReward.h"

#include "core/Game.h"
#include "menus/BonusModule.h"
#include "platform/base/Random.h"
#include "platform/tween/Tweens.h"
#include "progression/DataManager.h"
#include "services/AdsManager.h"

namespace Orvane {

void BMReward::ShowPlayButton(bool shown) {
    const Game* game = GAME.Get();
    if (game != nullptr && game->menuHome && game->menuHome->bPlay) game->menuHome->bPlay->gameObject()->SetActive(shown);
}

Platform::Image* BMReward::NoThanksImage() const {
    return bNoThanks ? bNoThanks->GetComponent<Platform::Image>() : nullptr;
}

void BMReward::Display() {
    ShowPlayButton(false);
    if (bNoThanks) bNoThanks->gameObject()->SetActive(true);
    BonusMenu::Display();
    // An earlier reward may have left the button faded to 0 or still fading, so the tween is
    // stopped before the alpha is restored.
    if (Platform::Image* image = NoThanksImage()) {
        Platform::Tweens::Kill(image);
        image->color.a = 1;
    }
    // Tested after the base Display, because its SetupUI refreshes the list of bonuses allowed on
    // this map, from which the active ones are read.
    const int level = DATAMANAGER ? DATAMANAGER->GetLevel() : DataManager::DEFAULT_LEVEL;
    if (level == 1 || !BonusModule::GetActiveBonuses().empty()) Hide();
}

void BMReward::Hide() {
    BonusMenu::Hide();
    ShowPlayButton(true);
    if (GAME) GAME->HomeOfferClosed();
}

void BMReward::SetupUI() {
    BonusMenu::SetupUI();
    std::vector<Bonus*> locked = BonusModule::GetInactiveBonuses();
    if (locked.empty()) {
        Hide();
        return;
    }
    // Each pick is erased from the list, so no entry is offered twice: with three locked, the
    // draws are from 3 and then from 2. A single locked bonus ends the loop after one.
    for (int i = 0; i < OFFERED && !locked.empty(); ++i) {
        const auto pick = static_cast<size_t>(Platform::Random::Range(0, static_cast<int>(locked.size())));
        BonusButton* button = AddBonusBtn(locked[pick]);
        if (button != nullptr && button->bActivate) {
            Platform::Ref<BonusButton> offered = button;
            button->bActivate->onClick.Add([this, offered] { Reward(offered); });
        }
        locked.erase(locked.begin() + static_cast<std::ptrdiff_t>(pick));
    }
}

void BMReward::Reward(const Platform::Ref<BonusButton>& button) {
    Platform::Ref<BMReward> self = this;
    // The answer can come after the menu or the button is gone, hence the references checked here.
    // An unwatched advertisement changes nothing and leaves the menu open.
    GameShell::AdsManager::RequestRewarded([self, button](bool watched) {
        if (!watched || !self || !button) return;
        button->UnlockBonus(self->persistence);
        if (Platform::Image* image = button->GetComponent<Platform::Image>()) image->color = UNLOCKED_COLOR;
        self->OnClickBonus();
    });
}

void BMReward::OnClickBonus() {
    Platform::Image* image = NoThanksImage();
    if (!bNoThanks || !bNoThanks->gameObject()->activeInHierarchy() || image == nullptr) return;
    Platform::Ref<BMReward> self = this;
    Platform::Ref<Platform::Image> faded = image;
    Platform::Tweens::To(
        image, [faded] { return faded->color.a; }, [faded](float alpha) { faded->color.a = alpha; }, 0.0f,
        NO_THANKS_FADE)
        .SetEase(Platform::Ease::Linear)
        .OnComplete([self] {
            if (!self) return;
            if (self->bNoThanks) self->bNoThanks->gameObject()->SetActive(false);
            // Nothing is left to take on the card, and it would cover what lies beneath: it goes with its no thanks.
            self->Hide();
        });
}

}  // namespace Orvane
