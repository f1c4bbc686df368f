/*
 * Keeps two flags, interactable and pressed, and derives the tint of the target graphic from them.
 * Pointer events and setters change the flags and then call ApplyTint, so the look follows the
 * state.
 */
#include "platform/ui/Button.h"

#include "platform/scene/GameObject.h"

namespace Orvane::Platform {

void Button::Awake() {
    // A graphic assigned beforehand is kept.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Button::OnDisable() {
    // Without this a button disabled while held would look pressed when OnEnable tints it again.
    _pressed = false;
    if (Graphic* graphic = targetGraphic.Get()) graphic->SetTint(Color::white());
}

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) _pressed = false;
    if (isActiveAndEnabled()) ApplyTint();
}

void Button::SetColors(const ColorBlock& colors) {
    _colors = colors;
    if (isActiveAndEnabled()) ApplyTint();
}

void Button::ApplyTint() {
    Graphic* graphic = targetGraphic.Get();
    if (graphic == nullptr) return;
    // Disabled wins over pressed.
    graphic->SetTint(!_interactable ? _colors.disabledColor : _pressed ? _colors.pressedColor : _colors.normalColor);
}

void Button::OnPointerDown(PointerEventData& eventData) {
    if (!_interactable) return;
    _pressed = true;
    ApplyTint();
}

void Button::OnPointerUp(PointerEventData& eventData) {
    _pressed = false;
    ApplyTint();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    // Checked again here because a handler may have disabled the button since the press.
    if (_interactable && isActiveAndEnabled()) onClick.Raise();
}

}  // namespace Orvane::Platform
