/*
 * Presents a reward and runs its stored action once a rewarded advertisement has been watched.
 * Each button ends in Close, which brings the customization menu back.
 */
#include "menus/MenuReward.h"

#include <string>

#include "core/Game.h"
#include "menus/MenuActions.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AdsManager.h"

namespace Orvane {

void MenuReward::SetViews(Platform::Image* img, Platform::Text* text) {
    _img = img;
    _text = text;
}

void MenuReward::Awake() {
    AMenu::Awake();
    MenuActions::Wire(bReward, this, &MenuReward::OnReward, "bReward");
    MenuActions::Wire(bBack, this, &MenuReward::Close, "bBack");
    MenuActions::Wire(bBackground, this, &MenuReward::Close, "bBackground");
}

void MenuReward::SetMenuReward(Platform::Sprite* sprite, int value, std::function<void()> action) {
    if (_img) _img->SetSprite(sprite);
    // A value of 5 reads "+5"; -1 stands for an unlimited amount.
    if (_text) _text->SetText(value == -1 ? std::string("+∞") : "+" + std::to_string(value));
    _rewardAction = std::move(action);
}

void MenuReward::OnReward() {
    // The advertisement may close after the pop-up did: the reward still comes, from the action stored by then.
    Platform::Ref<MenuReward> self = this;
    GameShell::AdsManager::RequestRewarded([self](bool watched) {
        // The action is tested too, because calling an empty std::function throws.
        if (watched && self && self->_rewardAction) self->_rewardAction();
    });
    // Closes without waiting for the advertisement's outcome, so an unwatched one leaves the
    // player on the customization menu with nothing granted.
    Close();
}

void MenuReward::Close() {
    if (GAME && GAME->menuCustomize) GAME->menuCustomize->gameObject()->SetActive(true);
    gameObject()->SetActive(false);
}

}  // namespace Orvane
