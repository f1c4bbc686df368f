#pragma once

#include "core/NQBehaviour.h"
#include "platform/events/Event.h"

namespace Orvane {

// A repeating countdown that runs only while the game is being played. Each full period raises OnTick and starts
// the next period with the overshoot carried over. A period of 0 never advances.
class Clock : public NQBehaviour {
public:
    Platform::Event<> OnTick;

    float TimeMultiplier() const { return _timeMultiplier; }
    void SetTimeMultiplier(float value) { _timeMultiplier = value; }

    float timePast() const { return _clock; }
    float timeRemaining() const { return _time - _clock > 0 ? _time - _clock : 0; }
    bool IsRunning() const { return _isRunning; }

    // A new period; unless `reset`, the fraction already elapsed carries over to it.
    void SetTime(float value, bool reset = false);
    void Stop(bool reset = false);
    void Resume() { _isRunning = true; }
    // An overflow is settled by the next frame's update.
    void Advance(float value) { _clock += value; }
    // Fraction of the period elapsed; 0 for a period of 0.
    float Ratio() const { return _time != 0 ? _clock / _time : 0; }

protected:
    void Start() override;
    void Update() override;

private:
    void ApplyTimeMultiplier() { _time *= _timeMultiplier; }

    float _time = 0;
    float _clock = 0;
    bool _isRunning = true;
    float _timeMultiplier = 1;
};

}  // namespace Orvane
