#include "platform/services/Browser.h"

#include <SDL2/SDL.h>

#include "platform/base/Log.h"

namespace Orvane::Platform {

bool Browser::OpenURL(const std::string& url) {
    // The address comes from a settings file the player may edit: nothing but a web page is opened from it.
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        Log::Warning("services", "not a web address, not opened: the privacy page setting must start with https://");
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("services", std::string("no browser could open the page: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace Orvane::Platform
