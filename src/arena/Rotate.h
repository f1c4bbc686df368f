#pragma once

#include "core/NQBehaviour.h"

namespace Orvane {

// Turns its object once about the world vertical every 10 s, for ever (display models, arena props).
class Rotate : public NQBehaviour {
public:
    static constexpr float TURN_TIME = 10.0f;

    // About the object's own up axis instead: a display model tilted toward its camera keeps showing its top.
    bool aboutOwnAxis = false;

protected:
    void Start() override;
};

}  // namespace Orvane
