#pragma once

#include <functional>

#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Orvane::GameShell {

// One playing sound effect of the sound service: its audio source, and the game time before which the same effect
// key may not play again.
class SoundElement : public Platform::Component {
public:
    Platform::Ref<Platform::AudioSource> audioSource;
    float time = 0;
    // Run when the element is destroyed (the sound service forgets its key).
    std::function<void()> onDestroyAction;

protected:
    void OnDestroy() override {
        if (onDestroyAction) onDestroyAction();
    }
};

}  // namespace Orvane::GameShell
