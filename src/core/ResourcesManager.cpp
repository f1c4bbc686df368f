/*
 * Picks the level template for the current level and keeps it, loading it first when its place in
 * the list is empty.
 */
#include "core/ResourcesManager.h"

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "progression/DataManager.h"
#include "services/AResourcesManager.h"

namespace Orvane {

void ResourcesManager::Awake() {
    NQBehaviour::Awake();
    isABMap = false;
}

Map* ResourcesManager::GetMap() {
    if (_mapLast) return _mapLast.Get();
    if (_maps.empty()) {
        Platform::Log::Error("content", "ResourcesManager has no level templates");
        return nullptr;
    }
    const int count = static_cast<int>(_maps.size());
    const int level = DATAMANAGER ? DATAMANAGER->GetLevel() : DataManager::DEFAULT_LEVEL;
    const int n = level - 1;
    int index = n < count ? n : Platform::Random::Range(ignoreFirstMapRandom, count);
    // Brings an index outside the list back into it, negative ones included: level 0 gives n = -1,
    // which becomes 9 in a list of 10.
    index = ((index % count) + count) % count;

    Platform::Ref<Map>& slot = _maps[static_cast<size_t>(index)];
    if (!slot) slot = GameShell::AResourcesManager::Load<Map>(PATH_MAP + "Map" + std::to_string(index));
    if (!slot) {
        Platform::Log::Error("content", "level template " + PATH_MAP + "Map" + std::to_string(index) + " is missing");
        return nullptr;
    }
    // Later calls return this one until SetMapLast clears it, so a random pick does not change
    // between two attempts at a level.
    _mapLast = slot;
    return slot.Get();
}

}  // namespace Orvane
