#pragma once

#include "core/NQBehaviour.h"
#include "platform/math/Vector3.h"

namespace Orvane {

// Pulses its object's scale from `_delta` below to `_delta` above the scale it had when enabled, for ever; disabled,
// it goes back to that scale.
class BounceScale : public NQBehaviour {
public:
    float _delta = 0.1f;
    float _duration = 1;
    bool _isYoyo = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Vector3 _initScale = Platform::Vector3::one();
};

}  // namespace Orvane
