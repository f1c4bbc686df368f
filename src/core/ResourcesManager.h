#pragma once

#include <string>
#include <vector>

#include "core/Map.h"
#include "core/NQBehaviour.h"

namespace Orvane {

// Chooses the level template of the current level: the authored list in order, then random picks from the later
// part of it; the choice is kept until the level is won.
class ResourcesManager : public NQBehaviour {
public:
    static inline const std::string PATH_MAP = "Maps/";
    static inline const std::string PATH_MAP_AB = "ABMaps/";

    Platform::Ref<Map> forceMap;
    int ignoreFirstMapRandom = 0;
    int numberMaps = 0;
    int numberMapsAB = 0;
    bool isABMap = false;

    int ExecutionOrder() const override { return -1; }

    Map* mapLast() const { return _mapLast.Get(); }
    void SetMapLast(Map* map) { _mapLast = map; }

    // The level template to play; none (with an error in the log) when the authored list has no template there.
    Map* GetMap();

    // The ordered level templates; an empty element is loaded from PATH_MAP on first use.
    std::vector<Platform::Ref<Map>>& maps() { return _maps; }
    std::vector<Platform::Ref<Map>>& mapsAB() { return _mapsAB; }

protected:
    void Awake() override;

private:
    Platform::Ref<Map> _mapLast;
    std::vector<Platform::Ref<Map>> _maps;
    std::vector<Platform::Ref<Map>> _mapsAB;
};

}  // namespace Orvane
