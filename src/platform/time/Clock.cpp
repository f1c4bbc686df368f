#include "platform/time/Clock.h"

#include <algorithm>

namespace Orvane::Platform {

void Clock::BeginFrame(float realDelta) {
    ++_frameCount;
    _unscaledDeltaTime = std::max(realDelta, 0.0f);
    _unscaledTime += _unscaledDeltaTime;
    _deltaTime = std::min(_unscaledDeltaTime, _maximumDeltaTime) * _timeScale;
    _time += _deltaTime;
    _fixedAccumulator += _deltaTime;
}

bool Clock::TakeFixedStep() {
    // A small tolerance keeps float drift from skipping a step that is due.
    if (_fixedAccumulator + 1e-6f < _fixedDeltaTime) {
        _inFixedStep = false;
        return false;
    }
    _fixedAccumulator -= _fixedDeltaTime;
    _fixedTime += _fixedDeltaTime;
    _inFixedStep = true;
    return true;
}

}  // namespace Orvane::Platform
