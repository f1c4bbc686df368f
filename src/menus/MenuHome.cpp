/*
 * Wires the four buttons of the home screen and runs the pulse of the customize button. The
 * _newPower flag links the two: OnEnable starts the pulse when the flag is set, and pressing play
 * or customize ends the pulse and clears the flag. LateUpdate runs the connection check on frames
 * where no full-screen advertisement is visible.
 */
#include "menus/MenuHome.h"

#include "core/Game.h"
#include "menus/MenuActions.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "services/AdsManager.h"
#include "services/IConnectionCheck.h"
#include "services/SettingManager.h"

namespace Orvane {

using Platform::Image;

void MenuHome::Start() {
    MenuActions::Wire(bPlay, this, &MenuHome::OnPlay, "bPlay");
    MenuActions::Wire(bSetting, this, &MenuHome::OnSetting, "bSetting");
    MenuActions::Wire(bCustom, this, &MenuHome::OnCustom, "bCustom");
    MenuActions::Wire(bChoice, this, &MenuHome::OnChoice, "bChoice");
}

void MenuHome::OnEnable() {
    if (_newPower) FeedbackCustomButton(true);
}

void MenuHome::LateUpdate() {
    if (!GameShell::AdsManager::AnyFullScreenVisible()) GameShell::IConnectionCheck::Check();
}

Image* MenuHome::CustomImage() const { return bCustom ? bCustom->GetComponent<Image>() : nullptr; }

void MenuHome::FeedbackCustomButton(bool value) {
    if (!bCustom) return;
    Platform::Transform* button = bCustom->transform();
    Image* image = CustomImage();
    // A pulse already running would hand its half-tinted colour to the new one as the colour to restore.
    Platform::Tweens::Kill(button);
    // The scale tween belongs to the transform and the colour tween to the image, so stopping the
    // pulse takes two kills.
    if (image != nullptr) Platform::Tweens::Kill(image);
    if (!value) {
        // Only the scale is reset by hand; the colour comes back through the OnKill callback of
        // the colour tween.
        button->SetLocalScale(Platform::Vector3::one());
        return;
    }
    Platform::Tweens::Scale(button, PULSE_SCALE, PULSE_DURATION)
        .SetEase(Platform::Ease::InOutQuad)
        .SetLoops(-1, Platform::LoopType::Yoyo);
    if (image == nullptr) return;
    // Read after the kill above, so this is the button's resting colour and not a tint from an
    // earlier pulse.
    const Platform::Color remembered = image->color;
    // The callbacks outlive this call, so they hold a Ref, which OnKill can test before it writes
    // the colour back.
    Platform::Ref<Image> target = image;
    Platform::Tweens::To(
        image, [target]() { return target->color; }, [target](const Platform::Color& c) { target->color = c; },
        PULSE_COLOR, PULSE_DURATION)
        .SetEase(Platform::Ease::InOutQuad)
        .SetLoops(-1, Platform::LoopType::Yoyo)
        .OnKill([target, remembered]() {
            if (target) target->color = remembered;
        });
}

void MenuHome::ClearFeedback() {
    // Without a new power, the button's tweens and scale are left untouched.
    if (!_newPower) return;
    FeedbackCustomButton(false);
    _newPower = false;
}

void MenuHome::OnPlay() {
    ClearFeedback();
    MenuActions::ExitThroughInterstitial(Game::States::Playing);
}

void MenuHome::SayNotAvailable(const std::string& what, const char* key) {
    MenuActions::LogNotAvailable(what);
    if (notice) notice->Show(key);
}

void MenuHome::OnSetting() {
    GameShell::SettingManager* settings = GameShell::SettingManager::Current();
    if (settings == nullptr) {
        MenuActions::LogNotAvailable("the settings panel");
        return;
    }
    settings->Show();
}

void MenuHome::OnCustom() {
    // Comes before the menu check, so the press ends the pulse even when there is no customization
    // menu to open.
    ClearFeedback();
    AMenu* customize = GAME ? GAME->menuCustomize.Get() : nullptr;
    if (customize == nullptr) {
        MenuActions::LogNotAvailable("the customization menu");
        return;
    }
    customize->Display();
    Hide();
}

void MenuHome::OnChoice() {
    // Unlike the settings and customize buttons, this one also tells the player through the notice
    // when its menu is missing.
    if (!GAME || !GAME->menuDiceChoice) {
        SayNotAvailable("the dice-choice menu", DICE_MISSING_KEY);
        return;
    }
    GAME->DisplayDiceChoice();
}

}  // namespace Orvane
