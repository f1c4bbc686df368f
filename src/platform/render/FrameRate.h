#pragma once

namespace Orvane::Platform {

// How often the window draws. The game asks for the low rate while it is paused or only menus show, so an idle game
// does not keep a core busy; otherwise the window draws at the display's rate (vertical sync, or a timer cap when
// the driver offers none).
class FrameRate {
public:
    static constexpr int LOW_RATE = 20;  // frames per second

    static void SetLowRate(bool low);
    static bool lowRate();
};

}  // namespace Orvane::Platform
