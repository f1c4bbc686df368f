/*
 * Passes playback requests on to the audio system found for the source, which does the actual
 * playing. The source itself keeps a pending start time, set while there is no playback to seek in
 * and used up by the next Play().
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"

namespace Orvane::Platform {

void AudioSource::SetClip(AudioClip* clip) {
    // Setting the same clip again leaves its playback running.
    if (clip == _clip.Get()) return;
    if (AudioSystem* system = AudioSystem::For(*this, false)) system->StopClip(*this);
    _clip = clip;
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("audio", "cannot play a disabled audio source on '" +
                                  (gameObject() != nullptr ? gameObject()->name() : std::string()) + "'");
        return;
    }
    if (AudioSystem* system = AudioSystem::For(*this)) system->Play(*this, _startTime);
    // The start time serves one Play(); the next starts from the beginning unless SetTime() is
    // called again.
    _startTime = 0;
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
    if (clip == nullptr || !isActiveAndEnabled()) return;
    if (AudioSystem* system = AudioSystem::For(*this)) system->PlayOneShot(*this, *clip, volumeScale);
}

void AudioSource::Pause() {
    if (AudioSystem* system = AudioSystem::For(*this, false)) system->Pause(*this);
}

void AudioSource::UnPause() {
    if (AudioSystem* system = AudioSystem::For(*this, false)) system->UnPause(*this);
}

void AudioSource::Stop() {
    _startTime = 0;
    if (AudioSystem* system = AudioSystem::For(*this, false)) system->Stop(*this);
}

bool AudioSource::isPlaying() const {
    const AudioSystem* system = AudioSystem::For(*this, false);
    return system != nullptr && system->IsPlaying(*this);
}

float AudioSource::time() const {
    // The pending start time is the answer when there is no system to ask.
    float seconds = _startTime;
    if (const AudioSystem* system = AudioSystem::For(*this, false)) system->TryGetTime(*this, seconds);
    return seconds;
}

void AudioSource::SetTime(float seconds) {
    AudioSystem* system = AudioSystem::For(*this, false);
    if (system == nullptr || !system->Seek(*this, seconds)) _startTime = std::max(seconds, 0.0f);
}

float AudioSource::Attenuation(AudioRolloffMode mode, float distance, float minDistance, float maxDistance) {
    switch (mode) {
        case AudioRolloffMode::Logarithmic:
            if (distance <= minDistance) return 1;
            // With a minimum of 1 and a maximum of 500, distance 4 gives 0.25. Beyond the maximum
            // the gain stays at 1/500 rather than falling to 0. The inner max keeps the cap from
            // dropping below minDistance.
            return Mathf::Clamp01(minDistance / std::min(distance, std::max(maxDistance, minDistance)));
        case AudioRolloffMode::Linear:
            if (distance <= minDistance) return 1;
            // Without a range to fade over, sound cuts off past minDistance, and the division
            // below never sees a zero.
            if (maxDistance <= minDistance) return 0;
            return Mathf::Clamp01(1 - (distance - minDistance) / (maxDistance - minDistance));
        case AudioRolloffMode::Custom:
            if (maxDistance <= 0) return distance <= 0 ? 1 : 0;
            // Fades from the source itself and ignores minDistance: at distance 4 of 10 the gain
            // is 0.6.
            return Mathf::Clamp01(1 - distance / maxDistance);
    }
    return 1;
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip() != nullptr) Play();
}

// Stop() also clears the pending start time, so one set earlier does not survive disabling.
void AudioSource::OnDisable() { Stop(); }

}  // namespace Orvane::Platform
