#include "platform/render/FramePacer.h"

#include <SDL2/SDL.h>

#include "platform/render/FrameRate.h"

namespace Orvane::Platform {

FramePacer::FramePacer(int displayRate) : _displayRate(displayRate > 0 ? displayRate : 60) {}

void FramePacer::Wait() {
    const int rate = FrameRate::lowRate() ? FrameRate::LOW_RATE : _displayRate;
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    const uint64_t period = frequency / static_cast<uint64_t>(rate);
    const uint64_t now = SDL_GetPerformanceCounter();
    if (_last != 0 && now < _last + period) {
        SDL_Delay(static_cast<Uint32>((_last + period - now) * 1000 / frequency));
    }
    _last = SDL_GetPerformanceCounter();
}

}  // namespace Orvane::Platform
