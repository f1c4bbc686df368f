#pragma once

#include "platform/events/Event.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"

namespace Orvane::Platform {

// A control that raises onClick when clicked while interactable. It tints its target graphic (by default the
// graphic on its own object) while pressed or not interactable; the graphic's own colour stays as it is, so tweens
// and code may keep changing it.
class Button : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    struct ColorBlock {
        Color normalColor = Color::white();
        Color pressedColor{0.78f, 0.78f, 0.78f, 1};
        Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    };

    Event<> onClick;
    Ref<Graphic> targetGraphic;

    const ColorBlock& colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);

    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool IsPressed() const { return _pressed; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override { ApplyTint(); }
    void OnDisable() override;

private:
    void ApplyTint();

    ColorBlock _colors;
    bool _interactable = true;
    bool _pressed = false;
};

}  // namespace Orvane::Platform
