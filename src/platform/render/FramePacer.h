#pragma once

#include <cstdint>
#include <functional>

namespace Orvane::Platform {

// Keeps the window from drawing faster than asked: waits out the rest of each frame period. With working vertical
// sync the swap has already waited and this sleeps little; without it, this is what keeps a core from spinning.
class FramePacer {
public:
    // Waits up to the given milliseconds for an input event and tells whether one came (Window::WaitEvents).
    using EventWait = std::function<bool(int milliseconds)>;

    // `displayRate` is the fastest the window ever draws (frames per second); 0 or less means 60.
    explicit FramePacer(int displayRate);
    int displayRate() const { return _displayRate; }

    // Returns once 1 / `rate` seconds have passed since the previous call returned, sleeping in `waitForEvent` so
    // that input is handled as it comes. An event cuts a slow frame short (a click on a menu drawn at a low rate
    // answers at once), though never below one display period.
    void Wait(int rate, const EventWait& waitForEvent);

private:
    int _displayRate;
    uint64_t _last = 0;
};

}  // namespace Orvane::Platform
