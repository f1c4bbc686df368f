#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/scene/GameObject.h"

namespace Orvane::Content {

// Reads the "elements" array of a level layout and places them on the arena. Each element is an object with a "kind":
//   "tornadoZone", "rewardZone", "multiplierZone", "evolveZone": {"position": [x, y, z], "rotationY": degrees}
//   "conveyor": {"position": [x, y, z], "size": [across, along], "rotationY": degrees, "speed": 0 < s <= 1}
//   "moles": {"holes": [[x, y, z], ...], "interval": 1 to 60 s, "timeToLive": 0.5 to 30 s}
// Positions lie on the floor, whose size is given. False, with a log line naming the map's file, the element and what is wrong, when an
// element is malformed.
class MapElements {
public:
    static bool Add(Platform::GameObject& level, const std::string& mapName, const nlohmann::json& elements,
                    float width, float length);
};

}  // namespace Orvane::Content
