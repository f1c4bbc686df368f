#pragma once

#include <vector>

#include "platform/math/Color.h"

namespace Orvane::Platform {

// A colour ramp over 0 to 1: colours at key times, blended linearly between them and held beyond the first and the
// last. Keys are kept in increasing time order by whoever fills them.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };
    std::vector<Key> keys;

    Color Evaluate(float time) const {
        if (keys.empty()) return Color::white();
        if (time <= keys.front().time) return keys.front().color;
        for (size_t i = 1; i < keys.size(); ++i) {
            const Key& next = keys[i];
            if (time > next.time) continue;
            const Key& previous = keys[i - 1];
            const float span = next.time - previous.time;
            return span > 0 ? Color::Lerp(previous.color, next.color, (time - previous.time) / span) : next.color;
        }
        return keys.back().color;
    }
};

}  // namespace Orvane::Platform
