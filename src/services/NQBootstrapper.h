#pragma once

namespace Orvane::GameShell {

// Starts the service layer before the game's scene is built.
class NQBootstrapper {
public:
    static constexpr const char* TEMPLATE = "NQManager";

    NQBootstrapper() = delete;

    // Instantiates the resource template "NQManager" (the service object with every service on it) into the active
    // scene. False, logged, when there is no such template.
    static bool ExecuteNQManager();
};

}  // namespace Orvane::GameShell
