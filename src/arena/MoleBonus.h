#pragma once

#include "core/NQBehaviour.h"

namespace Orvane {

// A mole that pops out of the ground, stays up a few seconds and sinks back, then removes itself.
class MoleBonus : public NQBehaviour {
public:
    static constexpr float RISE = 2.5f;
    static constexpr float RISE_TIME = 0.3f;
    static constexpr float SINK = 3.0f;
    static constexpr float SINK_TIME = 0.5f;

    // Seconds from popping out to sinking back.
    float _timeToLive = 5;

protected:
    void Start() override;

private:
    void Descend();
};

}  // namespace Orvane
