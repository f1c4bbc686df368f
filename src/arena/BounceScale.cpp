/*
 * Pulses a transform's scale with an endless tween keyed to that transform, which is how disabling
 * finds and stops it.
 */
#include "arena/BounceScale.h"

#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace Orvane {

void BounceScale::OnEnable() {
    _initScale = transform()->localScale();
    const Platform::Vector3 delta = Platform::Vector3::one() * _delta;
    // From a scale of 1, the default _delta starts at 0.9 and peaks at 1.1.
    transform()->SetLocalScale(_initScale - delta);
    Platform::Tweens::Scale(transform(), _initScale + delta, _duration)
        .SetEase(Platform::Ease::InOutQuad)
        .SetLoops(-1, _isYoyo ? Platform::LoopType::Yoyo : Platform::LoopType::Restart);
}

void BounceScale::OnDisable() {
    // Killed first, so no later tween step overwrites the restored scale.
    Platform::Tweens::Kill(transform());
    transform()->SetLocalScale(_initScale);
}

}  // namespace Orvane
