#pragma once

#include <cstdint>

namespace Orvane::Platform {

// Keeps the window from drawing faster than the display shows (or than FrameRate's low rate while the game asks for
// it): waits out the rest of each frame. With working vertical sync the swap already waits and this sleeps little.
class FramePacer {
public:
    explicit FramePacer(int displayRate);
    // Sleeps until one frame period has passed since the previous call returned.
    void Wait();

private:
    int _displayRate;
    uint64_t _last = 0;
};

}  // namespace Orvane::Platform
