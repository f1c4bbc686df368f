#pragma once

#include <memory>

#include "platform/anim/AnimatorController.h"
#include "platform/scene/GameObject.h"

namespace Orvane::Content {

// The animation every dicer's hand shares: at rest, a flick on "Throw", a reach on "Fetch" and a slump on "Defeat"
// (the death of a dicer fires it on the first animator under it, a hand's). The clips turn and scale the hand's grip,
// the pivot at the held die's place that its dice parent hangs from, so the held dice move with it.
class HandAnimation {
public:
    static constexpr const char* GRIP = "Grip";
    static constexpr float THROW_LENGTH = 0.3f;
    static constexpr float FETCH_LENGTH = 0.4f;
    static constexpr float DEFEAT_LENGTH = 0.6f;

    static std::shared_ptr<const Platform::AnimatorController> Controller();
    // Gives a hand's object its animator and, at `gripPosition` (world), the grip; returns the grip, under which the
    // hand's dice parent goes (at the grip's own place).
    static Platform::GameObject& Rig(Platform::GameObject& hand, const Platform::Vector3& gripPosition);
};

}  // namespace Orvane::Content
