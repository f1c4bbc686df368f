/*
 * Starts one endless tween of 360 degrees about y; `aboutOwnAxis` is read only here, so changing
 * it later has no effect.
 */
#include "arena/Rotate.h"

#include "platform/tween/Tweens.h"

namespace Orvane {

void Rotate::Start() {
    const Platform::RotateMode mode =
        aboutOwnAxis ? Platform::RotateMode::LocalAxisAdd : Platform::RotateMode::WorldAxisAdd;
    Platform::Tweens::Rotate(transform(), {0, 360, 0}, TURN_TIME, mode)
        .SetEase(Platform::Ease::Flash)
        .SetLoops(-1, Platform::LoopType::Restart);
}

}  // namespace Orvane
