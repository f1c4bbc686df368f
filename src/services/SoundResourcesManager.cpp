/*
 * Each dictionary is filled on waking from its own resource folder, replacing whatever the map
 * held before.
 */
#include "services/SoundResourcesManager.h"

#include "services/AResourcesManager.h"

namespace Orvane::GameShell {

void SoundResourcesManager::Awake() {
    effects = AResourcesManager::LoadDictionary<Platform::AudioClip>(EFFECTS_FOLDER);
    musics = AResourcesManager::LoadDictionary<Platform::AudioClip>(MUSICS_FOLDER);
}

}  // namespace Orvane::GameShell
