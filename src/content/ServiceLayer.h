#pragma once

#include <filesystem>

namespace Orvane::Content {

// The persistent service object: the service root with its configuration, the counters, analytics, attribution, the
// local advertisement network and the advertisement service with its overlay and banner strip.
class ServiceLayer {
public:
    // Registers the resource template "NQManager", configured from the resource "NQConfigData" and the player's
    // settings file at `userConfigFile` (none: no file).
    static void Register(const std::filesystem::path& userConfigFile);
    // Registers the template and starts the service layer in the active scene, before the game's scene is built.
    static bool Start(const std::filesystem::path& userConfigFile);
};

}  // namespace Orvane::Content
