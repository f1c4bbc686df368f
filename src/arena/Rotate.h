#pragma once

#include "core/NQBehaviour.h"
#include "platform/tween/Tween.h"

namespace Orvane {

// Turns its object once about the world vertical every 10 s, for ever (display models, arena props). The turn waits
// while the component is off (a menu model nobody sees costs nothing) and goes on from there when it is on again.
class Rotate : public NQBehaviour {
public:
    static constexpr float TURN_TIME = 10.0f;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Tween _turn;
};

}  // namespace Orvane
