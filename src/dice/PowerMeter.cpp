/*
 * Drives the gauge with an endless yoyo tween and reads the power straight from the image's fill.
 */
#include "dice/PowerMeter.h"

#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace Orvane {

using Platform::Image;

void PowerMeter::OnEnable() {
    Image* fill = _fillImg.Get();
    if (fill == nullptr) return;
    // The tween loops forever, so one left from an earlier enable would compete with the new one
    // for the fill.
    Platform::Tweens::Kill(fill);
    fill->SetFillAmount(0);
    _fillTween = Platform::Tweens::To(
                     fill, [fill] { return fill->fillAmount(); }, [fill](float value) { fill->SetFillAmount(value); },
                     1.0f, CYCLE_LENGTH)
                     .SetLoops(-1, Platform::LoopType::Yoyo)
                     .SetEase(Platform::Ease::Flash);
}

float PowerMeter::GetPowerMultiplier() const { return _fillImg ? _fillImg->fillAmount() : 0; }

void PowerMeter::FreezeMeter(float time) {
    _fillTween.Pause();
    // The panel to shake is two levels above the image; without it the freeze still happens, just
    // unshaken.
    Platform::Transform* parent = _fillImg ? _fillImg->transform()->parent() : nullptr;
    if (Platform::Transform* panel = parent != nullptr ? parent->parent() : nullptr)
        Platform::Tweens::ShakePosition(panel, 0.2f, 50, 50, 90, true);
    InvokeCallback(time, [this] { _fillTween.Play(); });
}

}  // namespace Orvane
