/*
 * Runs a mole's life as a chain: a rise, a timer, then a sink whose completion destroys the
 * object.
 */
#include "arena/MoleBonus.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace Orvane {

void MoleBonus::Start() {
    Platform::Tweens::MoveY(transform(), transform()->position().y + RISE, RISE_TIME);
    // The countdown starts together with the rise, so by default the mole stands still for 5 - 0.3
    // = 4.7 s.
    InvokeCallback(_timeToLive, [this] { Descend(); });
}

void MoleBonus::Descend() {
    Platform::Tweens::MoveY(transform(), transform()->position().y - SINK, SINK_TIME)
        .OnComplete([object = Platform::Ref<Platform::GameObject>(gameObject())] {
            if (object) Platform::Object::Destroy(object.Get());
        });
}

}  // namespace Orvane
