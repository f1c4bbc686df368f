#pragma once

#include <string>

namespace Orvane {

class NqFloatExtensions {
public:
    NqFloatExtensions() = delete;

    // Whole seconds as minutes and seconds, "02:05" for 125.7. Negative and non-finite values show as "00:00".
    static std::string ToStringTime(float seconds);
};

}  // namespace Orvane
