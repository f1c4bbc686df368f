#pragma once

#include <map>
#include <string>

#include "platform/audio/AudioClip.h"
#include "services/BaseManager.h"

namespace Orvane::GameShell {

// Every clip the sound service plays, keyed by clip name: effects under "Sounds/Effects", musics under
// "Sounds/Musics". Loaded on creation.
class SoundResourcesManager : public BaseManager {
public:
    static constexpr const char* EFFECTS_FOLDER = "Sounds/Effects";
    static constexpr const char* MUSICS_FOLDER = "Sounds/Musics";

    std::map<std::string, Platform::AudioClip*> effects;
    std::map<std::string, Platform::AudioClip*> musics;

    int ExecutionOrder() const override { return -15; }

protected:
    void Awake() override;
};

}  // namespace Orvane::GameShell
