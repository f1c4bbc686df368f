#pragma once

#include <cstdint>

namespace Orvane::Platform {

// The clocks of one scene: game time (scaled by timeScale) and real time, the frame and fixed deltas, and the frame
// counter. During a fixed step, deltaTime reads the fixed delta, as physics code expects. A frame longer than
// maximumDeltaTime advances game time (and the fixed steps) by maximumDeltaTime only; real time is never clamped.
class Clock {
public:
    static constexpr float DEFAULT_FIXED_DELTA_TIME = 0.02f;
    static constexpr float DEFAULT_MAXIMUM_DELTA_TIME = 1.0f / 3.0f;

    float timeScale() const { return _timeScale; }
    // Negative scales are refused (treated as 0).
    void SetTimeScale(float scale) { _timeScale = scale > 0 ? scale : 0; }

    float deltaTime() const { return _inFixedStep ? _fixedDeltaTime : _deltaTime; }
    float unscaledDeltaTime() const { return _unscaledDeltaTime; }
    float time() const { return static_cast<float>(_inFixedStep ? _fixedTime : _time); }
    float unscaledTime() const { return static_cast<float>(_unscaledTime); }
    float fixedDeltaTime() const { return _fixedDeltaTime; }
    void SetFixedDeltaTime(float step) { _fixedDeltaTime = step > 1e-4f ? step : 1e-4f; }
    float fixedTime() const { return static_cast<float>(_fixedTime); }
    float maximumDeltaTime() const { return _maximumDeltaTime; }
    void SetMaximumDeltaTime(float value) { _maximumDeltaTime = value > 0 ? value : DEFAULT_MAXIMUM_DELTA_TIME; }
    // Frames begun so far: 1 during the first frame. Work scheduled between two frames thus carries the number of the
    // frame before, like work scheduled at its end.
    int64_t frameCount() const { return _frameCount; }
    bool inFixedStep() const { return _inFixedStep; }

    // Frame bookkeeping, driven by the scene's frame loop.
    void BeginFrame(float realDelta);
    // Takes one pending fixed step if enough game time has accumulated.
    bool TakeFixedStep();
    void EndFixedSteps() { _inFixedStep = false; }

private:
    float _timeScale = 1;
    float _deltaTime = 0;
    float _unscaledDeltaTime = 0;
    double _time = 0;
    double _unscaledTime = 0;
    float _fixedDeltaTime = DEFAULT_FIXED_DELTA_TIME;
    double _fixedTime = 0;
    double _fixedAccumulator = 0;
    float _maximumDeltaTime = DEFAULT_MAXIMUM_DELTA_TIME;
    int64_t _frameCount = 0;
    bool _inFixedStep = false;
};

}  // namespace Orvane::Platform
