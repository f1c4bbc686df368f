#include "platform/services/DeviceIdentifier.h"

#include <cstdint>
#include <cstdio>
#include <fstream>

namespace Orvane::Platform {

std::string DeviceIdentifier::Get() {
    std::string machineId;
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::ifstream file(path);
        if (std::getline(file, machineId) && !machineId.empty()) break;
    }
    if (machineId.empty()) return "unknown-device";
    // FNV-1a over the id and the game's name: the same computer gives each program a different identifier.
    uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : machineId + "/orvane") {
        hash ^= static_cast<uint8_t>(c);
        hash *= 0x100000001b3ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace Orvane::Platform
