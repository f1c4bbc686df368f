/*
 * Registers the listener with the scene's audio system while it is enabled and takes it out when
 * disabled.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"

namespace Orvane::Platform {

void AudioListener::OnEnable() {
    if (AudioSystem* system = AudioSystem::For(*this)) system->AddListener(*this);
}

void AudioListener::OnDisable() {
    if (AudioSystem* system = AudioSystem::For(*this, false)) system->RemoveListener(*this);
}

}  // namespace Orvane::Platform
