#include "arena/Rotate.h"

#include "platform/tween/Tweens.h"

namespace Orvane {

void Rotate::Start() {
    _turn = Platform::Tweens::Rotate(transform(), {0, 360, 0}, TURN_TIME, Platform::RotateMode::WorldAxisAdd)
                .SetEase(Platform::Ease::Flash)
                .SetLoops(-1, Platform::LoopType::Restart);
}

void Rotate::OnEnable() {
    NQBehaviour::OnEnable();
    _turn.Play();
}

void Rotate::OnDisable() {
    _turn.Pause();
    NQBehaviour::OnDisable();
}

}  // namespace Orvane
