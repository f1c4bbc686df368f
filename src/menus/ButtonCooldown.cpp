/*
 * Locks a button after a press and unlocks it when the time is up. OnClickCooldown locks, dims and
 * sets _time to 0; Update counts up to _cooldown and, on the next frame after reaching it, undoes
 * the dimming and unlocks. ResetCooldown moves _time to the end and leaves the unlocking to that
 * same branch of Update.
 */
#include "menus/ButtonCooldown.h"

#include "platform/time/Time.h"

namespace Orvane {

void ButtonCooldown::Awake() {
    NQBehaviour::Awake();
    if (_resetOnStateChange && GAME) GAME->onStateChange().Add(this, &ButtonCooldown::ResetCooldown);
}

void ButtonCooldown::OnDestroy() {
    NQBehaviour::OnDestroy();
    if (GAME) GAME->onStateChange().Remove(this, &ButtonCooldown::ResetCooldown);
}

void ButtonCooldown::Start() {
    _button = GetComponent<Platform::Button>();
    SetClickable(true);
    // Starts as already elapsed, so that Update does not run a fill before the first press.
    _time = _cooldown;
}

void ButtonCooldown::SetClickable(bool clickable) {
    if (!_button) return;
    _button->SetInteractable(clickable);
    if (Platform::Graphic* graphic = _button->targetGraphic.Get()) graphic->raycastTarget = clickable;
}

void ButtonCooldown::OnClickCooldown() {
    SetClickable(false);
    _coolingDown = true;
    _time = 0;
    // This division is matched by one multiplication in Update: an alpha of 0.9 falls to 0.6 and
    // returns to 0.9. The method must therefore run once per cooldown, since a second call would
    // dim twice and be restored once.
    for (const Platform::Ref<Platform::Image>& image : _imagesTransparent)
        if (image) image->color.a /= DIM;
}

void ButtonCooldown::ResetCooldown(Game::States) {
    _time = _cooldown;
    for (const Platform::Ref<Platform::Image>& image : _imagesFill)
        if (image) image->SetFillAmount(1);
}

void ButtonCooldown::Update() {
    if (_time < _cooldown) {
        _time += Platform::Time::deltaTime();
        for (const Platform::Ref<Platform::Image>& image : _imagesFill)
            if (image) image->SetFillAmount(_time / _cooldown);
        return;
    }
    if (!_coolingDown) return;
    for (const Platform::Ref<Platform::Image>& image : _imagesTransparent)
        if (image) image->color.a *= DIM;
    _coolingDown = false;
    SetClickable(true);
}

}  // namespace Orvane
