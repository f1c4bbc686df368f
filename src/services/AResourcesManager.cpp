/*
 * Shortens a runtime type to its bare name for log lines, so Orvane::Platform::Sprite becomes
 * Sprite.
 */
#include "services/AResourcesManager.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Orvane::GameShell {

std::string AResourcesManager::UnqualifiedTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler returns a malloc buffer, hence free as the deleter; on failure the raw name is
    // used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    const size_t separator = name.rfind("::");
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

}  // namespace Orvane::GameShell
