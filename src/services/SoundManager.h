#pragma once

#include <map>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "services/BaseManager.h"
#include "services/IMusicControl.h"
#include "services/SoundElement.h"
#include "services/SoundResourcesManager.h"

namespace Orvane::Platform {
class Transform;
}

namespace Orvane::GameShell {

// Named sound effects, each effect key throttled for a short game time after it played, and one looping music track.
// Both obey the configuration's switches and the player's (the music pauses and resumes as the player's switch
// changes, and around full-screen advertisements).
class SoundManager : public BaseManager, public IMusicControl {
public:
    struct SoundEffectSetup {
        float delta = 0.03f;
        std::string key;
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        Platform::Transform* spacialParent = nullptr;
        float spacialMaxDistance = 10;
    };

    static constexpr const char* MUSIC_OBJECT = "AudioSourceMusics";
    static constexpr const char* EFFECT_OBJECT = "AudioSourceEffects-";

    // The template of an effect's element: an AudioSource and a SoundElement.
    Platform::Ref<Platform::GameObject> pfSoundElement;

    // The sound service of the running service root, or none.
    static SoundManager* Current();
    // Plays an effect through the running sound service; nothing without one.
    static void Effect(const std::string& soundName, float volume = 1, float pitch = 1, const std::string& key = "",
                       float delta = 0.03f);

    int ExecutionOrder() const override { return -10; }

    // The audio source that plays, or none (switched off, unknown name, or throttled).
    Platform::AudioSource* PlayEffect(const std::string& soundName, float volume, float pitch,
                                      Platform::Transform* spacialParent, float spacialMaxDistance, bool loop,
                                      const std::string& key, float delta);
    Platform::AudioSource* PlayEffect(const std::string& soundName, float volume = 1, const std::string& key = "",
                                      float delta = 0.03f);
    Platform::AudioSource* PlayEffect(const std::string& soundName, float volume, float pitch, const std::string& key,
                                      float delta);
    Platform::AudioSource* PlayEffect(const std::string& soundName, float volume, float pitch, bool loop,
                                      const std::string& key, float delta);
    Platform::AudioSource* PlayEffect(const std::string& soundName, const SoundEffectSetup& setup);

    Platform::AudioClip* GetEffectAudioClip(const std::string& name) const;
    Platform::AudioClip* GetMusicAudioClip(const std::string& name) const;

    // `effectKey` is the sound name followed by the setup's key.
    void PauseEffect(const std::string& effectKey);
    void UnPauseEffect(const std::string& effectKey);
    void StopEffect(const std::string& effectKey);
    Platform::AudioSource* GetEffectAudioSource(const std::string& effectKey);
    // Stops every effect playing; called when the player switches effects off.
    void StopAllEffects();
    size_t effectCount() const { return _effects.size(); }
    // An element of this effect key exists (the effect played and its element was not destroyed since).
    bool IsStored(const std::string& effectKey) const { return StoredEffect(effectKey) != nullptr; }

    bool CanEffect() const;
    bool CanMusic() const;
    void PlayMusic(const std::string& musicName, float volume = 1);
    void PauseMusic() override;
    void UnPauseMusic();
    void ResumeMusic() override { UnPauseMusic(); }
    void StopMusic();
    // Follows the player's music switch: resumes the track when on, pauses it when off.
    void CheckStartStopMusic();
    Platform::AudioSource* GetMusicAudiosource() const { return _audioSourceMusics.Get(); }

    const SoundResourcesManager* resources() const { return _rc.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void DropDeadEffects();
    SoundElement* StoredEffect(const std::string& effectKey) const;
    SoundElement* CreateElement(const std::string& soundName, const std::string& effectKey);

    Platform::Ref<Platform::AudioSource> _audioSourceMusics;
    // The music asked for, kept while music is off so that switching it on starts it.
    std::string _musicName;
    float _musicVolume = 1;
    std::map<std::string, Platform::Ref<SoundElement>> _effects;
    Platform::Ref<SoundResourcesManager> _rc;

    static Platform::Ref<SoundManager> _current;
};

}  // namespace Orvane::GameShell
