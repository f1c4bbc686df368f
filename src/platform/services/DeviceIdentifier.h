#pragma once

#include <string>

namespace Orvane::Platform {

// A stable identifier of this computer for the services: a hash of the system's machine id (never the id itself), or
// "unknown-device" where the system has none.
class DeviceIdentifier {
public:
    static std::string Get();
};

}  // namespace Orvane::Platform
