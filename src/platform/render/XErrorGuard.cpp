/*
 * Puts a handler of its own in place of Xlib's, which applies to the whole process, and turns an
 * error about a dead window or drawable into a flag that the game can poll; other X errors are
 * logged and the program goes on.
 */
#include "platform/render/XErrorGuard.h"

#include <SDL2/SDL.h>
#include <X11/Xlib.h>

#include <cstring>
#include <string>

#include "platform/base/Log.h"

namespace Orvane::Platform {

namespace {
bool windowLost = false;

int OnXError(Display* display, XErrorEvent* event) {
    if (event->error_code == BadDrawable || event->error_code == BadWindow) {
        if (!windowLost) Log::Warning("window", "the window was destroyed from outside; quitting");
        windowLost = true;
        return 0;
    }
    char text[256] = {};
    XGetErrorText(display, event->error_code, text, sizeof text);
    Log::Error("window", std::string("X error: ") + text);
    return 0;
}
}  // namespace

void XErrorGuard::Install() {
    const char* driver = SDL_GetCurrentVideoDriver();
    // The driver name is null until SDL's video subsystem is up, so call this after that.
    if (driver == nullptr || std::strcmp(driver, "x11") != 0) return;
    XSetErrorHandler(OnXError);
}

bool XErrorGuard::WindowLost() { return windowLost; }

}  // namespace Orvane::Platform
