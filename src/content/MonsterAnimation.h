#pragma once

#include <memory>

#include "platform/anim/AnimatorController.h"

namespace Orvane::Content {

// The animation controller every monster shares: idle, a looping walk while "walk" is true, and an attack on the
// "attack" trigger whose impact calls "HitTarget". The clips move the pivots MonsterModel names (Model, LegL, LegR,
// LegBL, LegBR, ArmL, ArmR, WingL, WingR); a monster without some of them simply has nothing there to move.
class MonsterAnimation {
public:
    static constexpr float ATTACK_LENGTH = 0.5f;
    static constexpr float IMPACT_TIME = 0.28f;

    // The controller of a monster whose swings may start every `cooldown` seconds: the swing lasts ATTACK_LENGTH,
    // or the cooldown when that is shorter (its impact comes as early in proportion), so that a quick striker lands
    // a blow per cooldown instead of one per swing. Monsters with the same swing share one controller.
    static std::shared_ptr<const Platform::AnimatorController> Controller(float cooldown = ATTACK_LENGTH);
    // How long the swing of a monster with this cooldown lasts.
    static float SwingLength(float cooldown);
};

}  // namespace Orvane::Content
