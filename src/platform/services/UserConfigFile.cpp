#include "platform/services/UserConfigFile.h"

#include <cstdlib>

namespace Orvane::Platform {

namespace fs = std::filesystem;

namespace {
const char* NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0' ? value : nullptr;
}
}  // namespace

fs::path UserConfigFile::Locate(const fs::path& dataDirOverride) {
    if (!dataDirOverride.empty()) return dataDirOverride / FILE_NAME;
    if (const char* xdg = NonEmptyEnv("XDG_CONFIG_HOME"); xdg != nullptr && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "orvane" / FILE_NAME;
    if (const char* home = NonEmptyEnv("HOME")) return fs::path(home) / ".config" / "orvane" / FILE_NAME;
    return {};
}

}  // namespace Orvane::Platform
