#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"

namespace Orvane::Content {

// Turns the level layouts under resources/Maps (Map0.json, Map1.json, ...) into the level templates "Maps/Map<i>".
class MapBuilder {
public:
    static constexpr const char* FOLDER = "Maps";

    // Registers every usable layout as "Maps/Map<i>" and returns their names in index order: the levels. A layout
    // that is malformed is left out, and a gap in the numbering is reported; the later layouts still count.
    static std::vector<std::string> RegisterAll();
    // One template from a layout text: floor, the low rim round it ("rim": {"height", "thickness", "barrier"}, all
    // optional), obstacles, the arena's elements ("elements", see MapElements) and, when the layout has one, the
    // opponent (which needs the registered die templates).
    // None (with log lines naming resources/Maps/<mapName>.json, the field and what it allows) when the layout is
    // malformed or out of range.
    static std::unique_ptr<Platform::GameObject> Build(const std::string& mapName, const std::string& layoutJson);
};

}  // namespace Orvane::Content
