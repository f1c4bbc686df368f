/*
 * Restarts the card's growth on each enable, killing any running tween first so that two never
 * fight over its scale.
 */
#include "content/MenuAppear.h"

#include "platform/tween/Tweens.h"

namespace Orvane::Content {

void MenuAppear::OnEnable() {
    Platform::Transform* card = transform();
    Platform::Tweens::Kill(card);
    card->SetLocalScale(Platform::Vector3::one() * fromScale);
    Platform::Tweens::Scale(card, 1, duration).SetEase(Platform::Ease::OutBack).SetUpdate(true);
}

}  // namespace Orvane::Content
