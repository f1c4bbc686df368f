/*
 * Starts an endless yoyo tween that lifts an object from its resting local height and lowers it
 * back.
 */
#include "arena/BreathAnimation.h"

#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace Orvane {

void BreathAnimation::Awake() {
    NQBehaviour::Awake();
    // Taken in Awake, so the resting height is known before Start uses it.
    _defaultPos = transform()->localPosition();
    _defaultRot = transform()->localRotation();
}

void BreathAnimation::Start() {
    Platform::Tweens::LocalMoveY(transform(), _defaultPos.y + YPOS_OFFSET, BREATH_CYCLE)
        .SetEase(Platform::Ease::InOutQuad)
        .SetLoops(-1, Platform::LoopType::Yoyo);
}

}  // namespace Orvane
