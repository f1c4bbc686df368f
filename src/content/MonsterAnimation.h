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

    static std::shared_ptr<const Platform::AnimatorController> Controller();
};

}  // namespace Orvane::Content
