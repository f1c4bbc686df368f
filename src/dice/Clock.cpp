#include "dice/Clock.h"

#include "core/Game.h"
#include "platform/time/Time.h"

namespace Orvane {

void Clock::SetTime(float value, bool reset) {
    _clock = reset ? 0 : value * Ratio();
    _time = value;
    _isRunning = true;
}

void Clock::Stop(bool reset) {
    _isRunning = false;
    if (reset) _clock = 0;
}

void Clock::Start() {
    // Added after the hand's handler, so the hand sees a tick before the period is rescaled.
    OnTick.Add(this, &Clock::ApplyTimeMultiplier);
}

void Clock::Update() {
    if (_time == 0 || !_isRunning || !GAME || GAME->state() != Game::States::Playing) return;
    _clock += Platform::Time::deltaTime();
    if (_clock >= _time) {
        _clock -= _time;
        OnTick.Raise();
    }
}

}  // namespace Orvane
