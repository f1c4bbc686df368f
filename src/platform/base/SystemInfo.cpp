/*
 * Gathers the machine's description from uname, sysconf and the kernel's text files under /sys and
 * /proc. Read fills the fields one by one, and Get runs it on first use only. A source that cannot
 * be read leaves its field empty or zero instead of failing the whole.
 */
#include "platform/base/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <thread>

namespace Orvane::Platform {

namespace {
// A file that is absent or unreadable gives an empty string, which Read takes as the cue to fall
// back to the architecture.
std::string FirstLine(const char* file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

// The value of the first "name : value" line of /proc/cpuinfo with that name.
std::string CpuInfo(const std::string& name) {
    std::ifstream in("/proc/cpuinfo");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(name, 0) != 0) continue;
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        const size_t start = line.find_first_not_of(' ', colon + 1);
        return start == std::string::npos ? std::string() : line.substr(start);
    }
    return {};
}

SystemInfo Read() {
    SystemInfo info;
    utsname names{};
    const bool named = uname(&names) == 0;
    info.deviceModel = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    if (info.deviceModel.empty() && named) info.deviceModel = names.machine;
    if (named) info.operatingSystem = std::string(names.sysname) + " " + names.release;
    const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
    // Dividing before multiplying keeps the intermediate product small: 4194304 pages of 4096
    // bytes give 4096 * 4096 / 1024 = 16384.
    if (pages > 0 && pageSize > 0) info.memoryMegabytes = static_cast<int>(pages / 1024 * pageSize / 1024);
    // The library may return 0 when the count is unknown.
    info.processorCount = static_cast<int>(std::thread::hardware_concurrency());
    const std::string megahertz = CpuInfo("cpu MHz");
    info.processorMegahertz = megahertz.empty() ? 0 : static_cast<int>(std::lround(std::atof(megahertz.c_str())));
    info.processorType = CpuInfo("model name");
    return info;
}
}  // namespace

const SystemInfo& SystemInfo::Get() {
    static const SystemInfo INFO = Read();
    return INFO;
}

}  // namespace Orvane::Platform
