#include "platform/render/FramePacer.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace Orvane::Platform {

namespace {
constexpr int DEFAULT_RATE = 60;
}  // namespace

FramePacer::FramePacer(int displayRate) : _displayRate(displayRate > 0 ? displayRate : DEFAULT_RATE) {}

void FramePacer::Wait(int rate, const EventWait& waitForEvent) {
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    const uint64_t shortest = frequency / static_cast<uint64_t>(_displayRate);
    const uint64_t period = std::max(shortest, frequency / static_cast<uint64_t>(std::max(rate, 1)));
    uint64_t deadline = _last + period;
    uint64_t now = SDL_GetPerformanceCounter();
    while (_last != 0 && now < deadline) {
        // Rounded up, so that the wait does not end a little early and spin through a string of zero-length waits.
        const auto milliseconds = static_cast<int>(((deadline - now) * 1000 + frequency - 1) / frequency);
        if (waitForEvent(milliseconds)) deadline = std::min(deadline, _last + shortest);
        now = SDL_GetPerformanceCounter();
    }
    // Counting the next period from the deadline rather than from the late wake-up keeps the average rate; a frame
    // far behind starts afresh instead of rushing to catch up.
    _last = _last != 0 && now - deadline < shortest ? deadline : now;
}

}  // namespace Orvane::Platform
