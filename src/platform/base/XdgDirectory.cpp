/*
 * Builds the path from environment variables alone; nothing is created or checked on disk.
 */
#include "platform/base/XdgDirectory.h"

#include <cstdlib>

namespace Orvane::Platform {

namespace {
const char* NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0' ? value : nullptr;
}
}  // namespace

std::filesystem::path XdgDirectory(const char* variable, const char* homeFallback) {
    namespace fs = std::filesystem;
    // A relative value is passed over as if unset, so the result does not depend on the working
    // directory through this variable.
    if (const char* base = NonEmptyEnv(variable); base != nullptr && fs::path(base).is_absolute())
        return fs::path(base) / "orvane";
    if (const char* home = NonEmptyEnv("HOME")) return fs::path(home) / homeFallback / "orvane";
    return {};
}

}  // namespace Orvane::Platform
