#include "progression/NqFloatExtensions.h"

#include <climits>
#include <cmath>
#include <cstdio>

namespace Orvane {

std::string NqFloatExtensions::ToStringTime(float seconds) {
    // Clamped before the cast: converting NaN or a value beyond int is undefined.
    const float clamped =
        std::isfinite(seconds) ? std::fmin(std::fmax(seconds, 0.0f), static_cast<float>(INT_MAX / 2)) : 0.0f;
    const int whole = static_cast<int>(clamped);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
    return text;
}

}  // namespace Orvane
