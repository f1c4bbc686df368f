#pragma once

#include <memory>
#include <string>

#include "platform/scene/GameObject.h"

namespace Orvane::Content {

// Turns the level layouts under resources/Maps (Map0.json, Map1.json, ...) into the level templates "Maps/Map<i>".
class MapBuilder {
public:
    // Registers every layout found, in index order, stopping at the first missing index. Returns how many.
    static int RegisterAll();
    // One template from a layout text: floor, the low rim round it ("rim": {"height", "thickness"}, both optional),
    // obstacles, the arena's elements ("elements", see MapElements) and, when the layout has one, the opponent (which needs the registered die templates). None (with a
    // clear log line naming the map) when the layout is malformed.
    static std::unique_ptr<Platform::GameObject> Build(const std::string& mapName, const std::string& layoutJson);
};

}  // namespace Orvane::Content
