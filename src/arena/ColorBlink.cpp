/*
 * Runs an endless tween from 0 to 1 whose value picks an image's colour from a gradient, with the
 * image as the key for stopping it.
 */
#include "arena/ColorBlink.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace Orvane {

void ColorBlink::OnEnable() {
    Platform::Image* image = _img.Get();
    if (image == nullptr) return;
    // The lambda copies the gradient, so later changes to it show only after the next OnEnable.
    Platform::Tweens::Float(image, 0, 1, _duration,
                            [image, gradient = _g](float at) { image->color = gradient.Evaluate(at); })
        .SetEase(Platform::Ease::Flash)
        .SetLoops(-1, _isYoyo ? Platform::LoopType::Yoyo : Platform::LoopType::Restart);
}

void ColorBlink::OnDisable() {
    if (Platform::Image* image = _img.Get()) Platform::Tweens::Kill(image);
}

}  // namespace Orvane
