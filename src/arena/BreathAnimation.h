#pragma once

#include "core/NQBehaviour.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Orvane {

// Bobs its object up and down by a tenth of a unit, for ever (floating icons).
class BreathAnimation : public NQBehaviour {
public:
    static constexpr float YPOS_OFFSET = 0.1f;
    static constexpr float BREATH_CYCLE = 1.5f;

protected:
    void Awake() override;
    void Start() override;

private:
    Platform::Vector3 _defaultPos;
    Platform::Quaternion _defaultRot;
};

}  // namespace Orvane
