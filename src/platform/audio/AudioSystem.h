#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneSystem.h"

namespace Orvane::Platform {

class AudioClip;
class AudioListener;
class AudioSource;
class Component;

// The voices the audio sources of one scene play on the shared device. Each source has at most one voice for its
// clip and any number for one-shots (taken from the device's pool and handed back when they end). At the start of a
// frame the voices are moved on by the frame's real time (which the silent device needs to keep its timing) and
// finished ones are released; after LateUpdate every voice takes its source's settings and its place relative to
// the listener.
class AudioSystem final : public SceneSystem {
public:
    explicit AudioSystem(Scene& scene);
    ~AudioSystem() override;

    // The system of the component's scene, made on first use when `create` (never while the scene is being torn
    // down); none for a component of a template.
    static AudioSystem* For(const Component& component, bool create = true);

    uint32_t Phases() const override { return PhaseBit(FramePhase::Input) | PhaseBit(FramePhase::Render); }
    void Tick(FramePhase phase) override;

    // Starts the source's clip `offset` seconds in, or resumes it when paused.
    void Play(AudioSource& source, float offset);
    void PlayOneShot(AudioSource& source, const AudioClip& clip, float volumeScale);
    void Pause(const AudioSource& source);
    void UnPause(const AudioSource& source);
    void Stop(const AudioSource& source);
    // Stops the source's clip and leaves its one-shots.
    void StopClip(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;
    // Play position of the source's clip; false when the clip is not playing or paused.
    bool TryGetTime(const AudioSource& source, float& seconds) const;
    bool Seek(const AudioSource& source, float seconds);

    void AddListener(AudioListener& listener);
    void RemoveListener(const AudioListener& listener);

private:
    struct Voice {
        AudioDevice::VoiceId id;
        Ref<AudioSource> owner;
        bool oneShot;
        float volumeScale;
        uint64_t serial;  // order of starting, to find the oldest one-shot
    };
    struct ListenerPose {
        Vector3 position;
        Quaternion inverseRotation;
    };

    const Voice* ClipVoice(const AudioSource& source) const;
    // A voice from the device, or else the oldest one-shot of this scene cut short; 0 when there is none.
    AudioDevice::VoiceId TakeVoice(const AudioClip& clip);
    void StartVoice(AudioSource& source, const AudioClip& clip, bool oneShot, float volumeScale, float offset);
    ListenerPose Listener() const;
    VoiceOutput OutputFor(const AudioSource& source, const Voice& voice, const ListenerPose& listener) const;
    template <class Predicate>
    void ReleaseIf(const Predicate& predicate);

    AudioDevice& _device;
    std::vector<Voice> _voices;
    std::vector<Ref<AudioListener>> _listeners;
    uint64_t _serial = 0;
    bool _warnedBusy = false;
};

}  // namespace Orvane::Platform
