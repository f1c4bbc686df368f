/*
 * Keeps a list of the device voices that one scene's sources are using, and turns each source's
 * fields into the gain, pitch and direction the device needs. A sound enters through Play or
 * PlayOneShot, gets an id from TakeVoice and is recorded in StartVoice; from then on Tick moves it
 * forward, refreshes its output and drops it once it has ended or its owner is gone. The list is
 * the only link between a source and its voices, so an entry and its device voice have to be
 * released together, which ReleaseIf does.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"

namespace Orvane::Platform {

namespace {
// These limits keep a voice moving: a pitch of 0 or below plays at 0.01, and 4 plays at 3.
constexpr float MIN_PITCH = 0.01f;
constexpr float MAX_PITCH = 3.0f;
}  // namespace

// The voice is destroyed inside the erase callback, which runs once per entry, so no id goes back
// to the device twice or stays listed afterwards.
template <class Predicate>
void AudioSystem::ReleaseIf(const Predicate& predicate) {
    std::erase_if(_voices, [&](const Voice& voice) {
        if (!predicate(voice)) return false;
        _device.DestroyVoice(voice.id);
        return true;
    });
}

AudioSystem::AudioSystem(Scene& scene) : SceneSystem(scene), _device(AudioDevice::Shared()) {}

// The device is shared and outlives this scene's system, so voices still held must be handed back
// here.
AudioSystem::~AudioSystem() {
    for (const Voice& voice : _voices) _device.DestroyVoice(voice.id);
}

AudioSystem* AudioSystem::For(const Component& component, bool create) {
    const GameObject* owner = component.gameObject();
    Scene* scene = owner != nullptr ? owner->scene() : nullptr;
    if (scene == nullptr) return nullptr;
    // During teardown even a creating call falls through to the lookup below, so callers must
    // expect null.
    if (create && !scene->isTearingDown()) return &scene->System<AudioSystem>();
    return scene->FindSystem<AudioSystem>();
}

void AudioSystem::Tick(FramePhase phase) {
    if (phase == FramePhase::Input) {
        const float delta = scene().clock().unscaledDeltaTime();
        for (const Voice& voice : _voices) _device.Advance(voice.id, delta);
    }
    // A paused voice waits for its source; a stopped one has ended (or was cut) and goes back to the device.
    ReleaseIf([this](const Voice& voice) {
        // This release also runs in the Render phase, just before the loop that dereferences each
        // owner, so that loop meets no dead source.
        return voice.owner.Get() == nullptr || _device.State(voice.id) == VoiceState::Stopped;
    });
    if (phase != FramePhase::Render) return;
    const ListenerPose listener = Listener();
    for (const Voice& voice : _voices) _device.Apply(voice.id, OutputFor(*voice.owner, voice, listener));
}

void AudioSystem::Play(AudioSource& source, float offset) {
    const AudioClip* clip = source.clip();
    if (clip == nullptr) return;
    // A paused clip resumes where it was and `offset` is ignored. A playing clip, or one that
    // ended but is not yet released, is dropped first to keep one clip voice per source.
    if (const Voice* voice = ClipVoice(source)) {
        if (_device.State(voice->id) == VoiceState::Paused) {
            _device.Resume(voice->id);
            return;
        }
        StopClip(source);
    }
    StartVoice(source, *clip, false, 1, offset);
}

void AudioSystem::PlayOneShot(AudioSource& source, const AudioClip& clip, float volumeScale) {
    StartVoice(source, clip, true, volumeScale, 0);
}

void AudioSystem::StartVoice(AudioSource& source, const AudioClip& clip, bool oneShot, float volumeScale,
                             float offset) {
    const AudioDevice::VoiceId id = TakeVoice(clip);
    if (id == 0) return;
    _voices.push_back({id, &source, oneShot, volumeScale, ++_serial});
    // Settings go in before Play so that the first samples already have the right gain and pitch
    // instead of those left on a reused voice.
    _device.Apply(id, OutputFor(source, _voices.back(), Listener()));
    _device.Play(id, clip, offset);
}

AudioDevice::VoiceId AudioSystem::TakeVoice(const AudioClip& clip) {
    if (const AudioDevice::VoiceId id = _device.CreateVoice(); id != 0) return id;
    // Only one-shots can be cut: with one-shots of serial 4 and 7 and a clip voice of serial 2,
    // the voice of serial 4 is taken.
    auto oldest = _voices.end();
    for (auto it = _voices.begin(); it != _voices.end(); ++it)
        if (it->oneShot && (oldest == _voices.end() || it->serial < oldest->serial)) oldest = it;
    if (oldest == _voices.end()) {
        if (!_warnedBusy)
            Log::Warning("audio", "every voice is taken; '" + clip.name() + "' and later sounds are dropped");
        _warnedBusy = true;
        return 0;
    }
    const AudioDevice::VoiceId id = oldest->id;
    // The id is reused without going back to the device. Stopping it matters if the new clip
    // cannot start: the voice then reads as stopped and Tick releases it.
    _device.Stop(id);
    _voices.erase(oldest);
    return id;
}

void AudioSystem::Pause(const AudioSource& source) {
    for (const Voice& voice : _voices)
        if (voice.owner == &source) _device.Pause(voice.id);
}

void AudioSystem::UnPause(const AudioSource& source) {
    for (const Voice& voice : _voices)
        if (voice.owner == &source) _device.Resume(voice.id);
}

void AudioSystem::Stop(const AudioSource& source) {
    ReleaseIf([&](const Voice& voice) { return voice.owner == &source; });
}

void AudioSystem::StopClip(const AudioSource& source) {
    ReleaseIf([&](const Voice& voice) { return voice.owner == &source && !voice.oneShot; });
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
    return std::any_of(_voices.begin(), _voices.end(), [&](const Voice& voice) {
        return voice.owner == &source && _device.State(voice.id) == VoiceState::Playing;
    });
}

bool AudioSystem::TryGetTime(const AudioSource& source, float& seconds) const {
    const Voice* voice = ClipVoice(source);
    if (voice == nullptr || _device.State(voice->id) == VoiceState::Stopped) return false;
    seconds = _device.Offset(voice->id);
    return true;
}

bool AudioSystem::Seek(const AudioSource& source, float seconds) {
    const Voice* voice = ClipVoice(source);
    if (voice == nullptr || _device.State(voice->id) == VoiceState::Stopped) return false;
    _device.Seek(voice->id, seconds);
    return true;
}

void AudioSystem::AddListener(AudioListener& listener) {
    // Removing first keeps a listener listed once and moves it to the end, where Listener looks
    // first.
    RemoveListener(listener);
    _listeners.emplace_back(&listener);
}

void AudioSystem::RemoveListener(const AudioListener& listener) {
    std::erase_if(_listeners, [&](const Ref<AudioListener>& ref) { return ref.Get() == nullptr || ref == &listener; });
}

const AudioSystem::Voice* AudioSystem::ClipVoice(const AudioSource& source) const {
    for (const Voice& voice : _voices)
        if (voice.owner == &source && !voice.oneShot) return &voice;
    return nullptr;
}

AudioSystem::ListenerPose AudioSystem::Listener() const {
    // The most recently added listener that is active wins; with none, sounds are heard from the
    // world origin, unrotated.
    for (auto it = _listeners.rbegin(); it != _listeners.rend(); ++it) {
        const AudioListener* listener = it->Get();
        if (listener == nullptr || !listener->isActiveAndEnabled()) continue;
        return {listener->transform()->position(), Quaternion::Inverse(listener->transform()->rotation())};
    }
    return {Vector3::zero(), Quaternion::identity()};
}

VoiceOutput AudioSystem::OutputFor(const AudioSource& source, const Voice& voice, const ListenerPose& listener) const {
    VoiceOutput output;
    const float blend = Mathf::Clamp01(source.spatialBlend);
    float attenuation = 1;
    if (blend > 0) {
        // Rotating into listener space leaves the length unchanged, so one vector gives both
        // distance and direction. An offset of (3, 0, 4) is 5 away and, at blend 0.5, pans to
        // (0.3, 0, 0.4).
        const Vector3 offset = listener.inverseRotation * (source.transform()->position() - listener.position);
        attenuation = AudioSource::Attenuation(source.rolloffMode, offset.magnitude(), source.minDistance,
                                               source.maxDistance);
        output.pan = offset.normalized() * blend;
    }
    const float loudness = Mathf::Clamp01(source.volume) * std::max(voice.volumeScale, 0.0f);
    // The blend mixes the flat and the distance-faded gain: loudness 0.8, blend 0.5 and
    // attenuation 0.2 give 0.8 × (0.5 + 0.1) = 0.48.
    output.gain = source.mute ? 0 : loudness * ((1 - blend) + blend * attenuation);
    output.pitch = Mathf::Clamp(source.pitch, MIN_PITCH, MAX_PITCH);
    // A one-shot ignores the source's loop flag, as it would otherwise not end by itself.
    output.loop = !voice.oneShot && source.loop;
    return output;
}

}  // namespace Orvane::Platform
