/*
 * Derives a language code from the locale environment variables, taking the leading letters of the
 * first one that is not empty.
 */
#include "platform/base/SystemLanguage.h"

#include <cctype>
#include <cstdlib>

namespace Orvane::Platform {

std::string SystemLanguage::IsoCode() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return IsoCodeOf(value);
    }
    return {};
}

std::string SystemLanguage::IsoCodeOf(const std::string& locale) {
    std::string code;
    for (const char c : locale) {
        // Stops at the first non-letter, so "pt_BR.UTF-8" gives "pt" and "C.UTF-8" gives "c",
        // caught below.
        if (std::isalpha(static_cast<unsigned char>(c)) == 0) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (code == "c" || code == "posix") return {};
    return code;
}

}  // namespace Orvane::Platform
