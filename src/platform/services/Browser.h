#pragma once

#include <string>

namespace Orvane::Platform {

// Opens web pages in the player's browser.
class Browser {
public:
    // Opens the page with xdg-open. Only http and https addresses are opened; false, logged, for any other or when
    // xdg-open cannot be started.
    static bool OpenURL(const std::string& url);
};

}  // namespace Orvane::Platform
