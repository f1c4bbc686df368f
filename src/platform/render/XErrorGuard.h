#pragma once

namespace Orvane::Platform {

// On an X11 display, the window can be destroyed from outside (a tool, a crashed window manager) without the close
// request a window manager sends. Xlib's own handler then ends the program at the next drawing call, before anything
// is saved. This guard takes X errors instead: one about a window or drawable that no longer exists marks the window
// as lost, so that the game can quit the way it quits when it is closed.
class XErrorGuard {
public:
    // Takes over X error handling; does nothing on other video drivers.
    static void Install();
    // An X error said the window or its drawable is gone.
    static bool WindowLost();
};

}  // namespace Orvane::Platform
