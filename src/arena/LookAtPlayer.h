#pragma once

#include "core/NQBehaviour.h"
#include "platform/anim/LookAtConstraint.h"
#include "platform/scene/Ref.h"

namespace Orvane {

// Keeps its object turned to the game camera through the look-at constraint on the same object: on its first frame
// the constraint's first source becomes the camera (and its up object too, when it keeps its up with one).
class LookAtPlayer : public NQBehaviour {
public:
    Platform::Ref<Platform::LookAtConstraint> lookAtConstraintHp;

protected:
    void Awake() override;
    // The first-frame step; an override runs this one first.
    void Start() override;
};

}  // namespace Orvane
