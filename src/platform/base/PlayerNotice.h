#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Platform {

// Problems the player has to hear about, not only the log: progress that is not being saved, or saved progress that
// could not be read. Any layer posts them; the game's notice banner shows them in the window.
class PlayerNotice {
public:
    // Logs `message` as an error under `category` and keeps it for the window.
    static void Post(std::string_view category, std::string message);
    // Every message posted in this run, oldest first.
    static const std::vector<std::string>& Posted();
    // Forgets them (tests start each case afresh).
    static void Clear();
};

}  // namespace Orvane::Platform
