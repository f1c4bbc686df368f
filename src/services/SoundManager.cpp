/*
 * Plays named effects and one music track, subject to the configuration and the player's switches.
 * The PlayEffect overloads end in the one that takes a setup, which looks up the clip, finds or
 * creates the element for the effect key, and checks its throttle time before playing. The map of
 * elements is shared by the pause, stop and lookup methods, and an element removes its own entry
 * when it is destroyed. Music uses a single source made on first use, while the last requested
 * name and volume are remembered so that it can start later. Awake must have run with a service
 * root, since clips come from the resources component made there.
 */
#include "services/SoundManager.h"

#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "services/NQDataManager.h"
#include "services/NQManager.h"

namespace Orvane::GameShell {

using Platform::AudioSource;
using Platform::Log;

Platform::Ref<SoundManager> SoundManager::_current;

SoundManager* SoundManager::Current() { return _current.Get(); }

void SoundManager::Effect(const std::string& soundName, float volume, float pitch, const std::string& key, float delta) {
    if (SoundManager* sound = Current()) sound->PlayEffect(soundName, volume, pitch, key, delta);
}

void SoundManager::Awake() {
    if (Root() == nullptr) return;
    _current = this;
    // Other services reach the music through IMusicControl, so this registration has to be taken
    // back together with _current in OnDestroy.
    IMusicControl::SetCurrent(this);
    Platform::GameObject* resources = Platform::GameObject::Create("SoundResourcesManager", transform());
    _rc = resources->AddComponent<SoundResourcesManager>();
}

void SoundManager::OnDestroy() {
    // An instance that is not the registered one leaves both registrations alone when it goes.
    if (_current == this) {
        _current = nullptr;
        IMusicControl::SetCurrent(nullptr);
    }
    BaseManager::OnDestroy();
}

// The configuration and the player's switch must both allow effects. A missing root or data
// manager counts as off.
bool SoundManager::CanEffect() const {
    const NQManager* root = Root();
    const NQDataManager* data = root != nullptr ? root->dataManager() : nullptr;
    return root != nullptr && root->config().SoundEffect && data != nullptr && data->GetSoundEffect();
}

bool SoundManager::CanMusic() const {
    const NQManager* root = Root();
    const NQDataManager* data = root != nullptr ? root->dataManager() : nullptr;
    return root != nullptr && root->config().SoundMusic && data != nullptr && data->GetSoundMusic();
}

AudioSource* SoundManager::PlayEffect(const std::string& soundName, float volume, float pitch,
                                      Platform::Transform* spacialParent, float spacialMaxDistance, bool loop,
                                      const std::string& key, float delta) {
    return PlayEffect(soundName, SoundEffectSetup{.delta = delta,
                                                  .key = key,
                                                  .volume = volume,
                                                  .pitch = pitch,
                                                  .loop = loop,
                                                  .spacialParent = spacialParent,
                                                  .spacialMaxDistance = spacialMaxDistance});
}

// Fills in pitch 1, no parent, distance 10 and no loop. The overloads differ in their number of
// arguments: up to four here, five with a pitch, six with a loop flag and eight with a parent.
AudioSource* SoundManager::PlayEffect(const std::string& soundName, float volume, const std::string& key, float delta) {
    return PlayEffect(soundName, volume, 1, nullptr, 10, false, key, delta);
}

AudioSource* SoundManager::PlayEffect(const std::string& soundName, float volume, float pitch, const std::string& key,
                                      float delta) {
    return PlayEffect(soundName, volume, pitch, nullptr, 10, false, key, delta);
}

AudioSource* SoundManager::PlayEffect(const std::string& soundName, float volume, float pitch, bool loop,
                                      const std::string& key, float delta) {
    return PlayEffect(soundName, volume, pitch, nullptr, 10, loop, key, delta);
}

AudioSource* SoundManager::PlayEffect(const std::string& soundName, const SoundEffectSetup& setup) {
    // Done before the switch is checked, so dead entries are cleared even while effects are off.
    DropDeadEffects();
    if (!CanEffect()) return nullptr;
    Platform::AudioClip* clip = GetEffectAudioClip(soundName);
    if (clip == nullptr) {
        Log::Warning("sound", "[SOUNDMANAGER] EFFECT NOT FOUND " + soundName);
        return nullptr;
    }
    // The setup's key lets the same sound be throttled and controlled separately: "Hit" with keys
    // "A" and "B" gives the entries "HitA" and "HitB", each with its own source and time.
    const std::string effectKey = soundName + setup.key;
    const float now = Platform::Time::time();
    SoundElement* element = StoredEffect(effectKey);
    // An effect played at 10.00 with a delta of 0.03 is refused at 10.02 and plays again from
    // 10.03 on. Game time is used, so while it stands still a repeat with a positive delta stays
    // refused.
    if (element != nullptr && now < element->time) return nullptr;
    if (element == nullptr) element = CreateElement(soundName, effectKey);
    if (element == nullptr || !element->audioSource) return nullptr;

    AudioSource* source = element->audioSource.Get();
    // The throttle time is set after the refusals above, so a refused request doesn't prolong the
    // wait.
    element->time = now + setup.delta;
    source->volume = setup.volume;
    source->pitch = setup.pitch;
    // The element moves from this service's object to the given parent and sits at its origin, so
    // the sound follows that parent. Its life may then end before the service's, which the destroy
    // action and DropDeadEffects allow for.
    if (setup.spacialParent != nullptr) {
        element->transform()->SetParent(setup.spacialParent, false);
        element->transform()->SetLocalPosition(Platform::Vector3::zero());
        source->maxDistance = setup.spacialMaxDistance;
        source->spatialBlend = 1;
        source->rolloffMode = Platform::AudioRolloffMode::Custom;
    }
    // A loop needs the clip set on the source so that it can repeat and be paused by key. A
    // one-shot is handed its clip for that single play.
    if (setup.loop) {
        source->SetClip(clip);
        source->loop = true;
        source->Play();
    } else {
        source->PlayOneShot(clip);
    }
    return source;
}

// Copies the template under this service and stores the copy under the effect key. Gives null
// without a template or when the copy has no SoundElement; PlayEffect then returns null as well.
SoundElement* SoundManager::CreateElement(const std::string& soundName, const std::string& effectKey) {
    if (!pfSoundElement) {
        Log::Error("sound", "the sound service has no effect template: no effect plays");
        return nullptr;
    }
    Platform::GameObject* object = Platform::Instantiate(*pfSoundElement, transform());
    object->SetName(EFFECT_OBJECT + soundName);
    // Makes the copy active whatever state the template was kept in.
    object->SetActive(true);
    auto* element = object->GetComponent<SoundElement>();
    if (element == nullptr) return nullptr;
    // A template that leaves the reference unset gets the AudioSource on its own object.
    if (!element->audioSource) element->audioSource = object->GetComponent<AudioSource>();
    // Held as a Ref and not as a plain pointer, because the element can be destroyed after the
    // service; the test inside then skips the erase. The key is captured by value, as the
    // parameter is gone by that time.
    Platform::Ref<SoundManager> self = this;
    element->onDestroyAction = [self, effectKey] {
        if (self) self->_effects.erase(effectKey);
    };
    _effects[effectKey] = element;
    return element;
}

// An element that lost its source must go too: PlayEffect would keep finding it and return null,
// and its key would stay silent.
void SoundManager::DropDeadEffects() {
    std::erase_if(_effects, [](const auto& entry) { return !entry.second || !entry.second->audioSource; });
}

// Gives null both for an unknown key and for an element already destroyed. Uses find, so asking
// doesn't add an entry.
SoundElement* SoundManager::StoredEffect(const std::string& effectKey) const {
    const auto found = _effects.find(effectKey);
    return found != _effects.end() ? found->second.Get() : nullptr;
}

Platform::AudioClip* SoundManager::GetEffectAudioClip(const std::string& name) const {
    if (!_rc) return nullptr;
    const auto found = _rc->effects.find(name);
    return found != _rc->effects.end() ? found->second : nullptr;
}

Platform::AudioClip* SoundManager::GetMusicAudioClip(const std::string& name) const {
    if (!_rc) return nullptr;
    const auto found = _rc->musics.find(name);
    return found != _rc->musics.end() ? found->second : nullptr;
}

// An unknown key is passed over without a message, while an element that doesn't loop is logged
// and left playing.
void SoundManager::PauseEffect(const std::string& effectKey) {
    SoundElement* element = StoredEffect(effectKey);
    if (element == nullptr) return;
    if (!element->audioSource || !element->audioSource->loop) {
        Log::Warning("sound", "[SOUNDMANAGER] EFFECT NOT FOUND OR NOT LOOPING " + effectKey);
        return;
    }
    element->audioSource->Pause();
}

void SoundManager::UnPauseEffect(const std::string& effectKey) {
    SoundElement* element = StoredEffect(effectKey);
    if (element == nullptr) return;
    if (!element->audioSource || !element->audioSource->loop) {
        Log::Warning("sound", "[SOUNDMANAGER] EFFECT NOT FOUND OR NOT LOOPING " + effectKey);
        return;
    }
    element->audioSource->UnPause();
}

AudioSource* SoundManager::GetEffectAudioSource(const std::string& effectKey) {
    SoundElement* element = StoredEffect(effectKey);
    if (element == nullptr || !element->audioSource) {
        Log::Warning("sound", "[SOUNDMANAGER] EFFECT NOT FOUND " + effectKey);
        return nullptr;
    }
    return element->audioSource.Get();
}

// Works for loops and one-shots alike, and logs a warning for an unknown key through the lookup.
// The element stays stored, so its throttle time still counts.
void SoundManager::StopEffect(const std::string& effectKey) {
    if (AudioSource* source = GetEffectAudioSource(effectKey)) source->Stop();
}

void SoundManager::StopAllEffects() {
    for (const auto& [key, element] : _effects)
        if (element && element->audioSource) element->audioSource->Stop();
}

void SoundManager::PlayMusic(const std::string& musicName, float volume) {
    // Remembered before the switch is checked, so that a request made while music is off isn't
    // lost.
    _musicName = musicName;
    _musicVolume = volume;
    if (!CanMusic()) return;
    if (!_audioSourceMusics) {
        Platform::GameObject* object = Platform::GameObject::Create(MUSIC_OBJECT, transform());
        auto* source = object->AddComponent<AudioSource>();
        source->playOnAwake = false;
        source->loop = true;
        _audioSourceMusics = source;
    }
    Platform::AudioClip* clip = GetMusicAudioClip(musicName);
    // An unknown name leaves the source untouched, so a track that is already playing goes on.
    if (clip == nullptr) {
        Log::Warning("sound", "[SOUNDMANAGER] MUSIC NOT FOUND " + musicName);
        return;
    }
    _audioSourceMusics->SetClip(clip);
    _audioSourceMusics->volume = volume;
    _audioSourceMusics->Play();
}

void SoundManager::PauseMusic() {
    if (_audioSourceMusics) _audioSourceMusics->Pause();
}

void SoundManager::UnPauseMusic() {
    // The switches are checked again because ResumeMusic also comes through here: after an
    // advertisement, music the player has switched off must stay paused.
    if (_audioSourceMusics && CanMusic()) _audioSourceMusics->UnPause();
}

void SoundManager::StopMusic() {
    // Takes the clip away but keeps the source for the next PlayMusic. As the source still exists,
    // CheckStartStopMusic won't start the remembered track again.
    if (_audioSourceMusics) _audioSourceMusics->SetClip(nullptr);
}

void SoundManager::CheckStartStopMusic() {
    // No source means that no PlayMusic call got past the switch yet. After PlayMusic("Menu", 0.5)
    // with music off, switching it on plays "Menu" at 0.5 from here.
    if (!_audioSourceMusics) {
        // Music that was off from the start begins when switched on.
        if (!_musicName.empty() && CanMusic()) PlayMusic(_musicName, _musicVolume);
        return;
    }
    // With a source in place the track is paused and resumed where it stood, not started over.
    if (CanMusic()) _audioSourceMusics->UnPause();
    else _audioSourceMusics->Pause();
}

}  // namespace Orvane::GameShell
