#pragma once

#include <string>

namespace Orvane::Platform {

// What the services report of the computer the game runs on.
struct SystemInfo {
    std::string deviceModel;      // the maker's product name, or the machine's architecture
    std::string operatingSystem;  // name and release
    int memoryMegabytes = 0;
    int processorCount = 0;
    int processorMegahertz = 0;
    std::string processorType;

    // Read once and kept.
    static const SystemInfo& Get();
};

}  // namespace Orvane::Platform
