#pragma once

#include <string>

namespace Orvane::Platform {

// The player's language as the system's locale names it.
class SystemLanguage {
public:
    // The lower-case ISO 639 code of the first locale set among LC_ALL, LC_MESSAGES and LANG ("uk" for
    // "uk_UA.UTF-8"); empty when none is set or it is the plain "C" / "POSIX" locale.
    static std::string IsoCode();
    // The same read from one locale string.
    static std::string IsoCodeOf(const std::string& locale);
};

}  // namespace Orvane::Platform
