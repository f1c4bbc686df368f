#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Orvane::Platform {

// Where an advertisement unit of the local network stands.
enum class AdLoadState : uint8_t { NotRequested, Loading, Loaded, Showing, Failed };

constexpr const char* AdLoadStateName(AdLoadState state) {
    switch (state) {
        case AdLoadState::NotRequested: return "not requested";
        case AdLoadState::Loading: return "loading";
        case AdLoadState::Loaded: return "loaded";
        case AdLoadState::Showing: return "showing";
        case AdLoadState::Failed: return "failed";
    }
    return "";
}

// What the local network tells about itself and each format it serves, as its debugging screen shows it.
struct LocalAdStatus {
    struct Unit {
        std::string format;  // "Banner", "Interstitial", "Rewarded"
        std::string unitId;  // empty until the game asks for the format
        AdLoadState state = AdLoadState::NotRequested;
        std::string lastError;  // the last load or display error of the run, empty when none
    };

    // Label and value of each thing that identifies the network and the player to it, in the order shown.
    std::vector<std::pair<std::string, std::string>> identity;
    std::vector<Unit> units;
};

}  // namespace Orvane::Platform
