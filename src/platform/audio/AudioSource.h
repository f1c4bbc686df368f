#pragma once

#include <cstdint>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Orvane::Platform {

// How a 3D sound fades with distance.
enum class AudioRolloffMode : uint8_t {
    Logarithmic,  // full up to minDistance, then minDistance / distance, which holds from maxDistance on
    Linear,       // full up to minDistance, falling in a straight line to silence at maxDistance
    Custom,       // the designers' default curve: from full at the source to silence at maxDistance
};

// Plays clips at its object's place. Playback runs in real time, whatever the scene's time scale; the scene's
// AudioSystem drives the voices and applies changes to the fields below once a frame. Disabling the component stops
// everything it plays.
class AudioSource : public Component {
public:
    float volume = 1;  // 0 to 1
    float pitch = 1;   // playback speed, 0.01 to 3; 2 plays an octave up in half the time
    bool loop = false;
    bool playOnAwake = true;  // plays the clip whenever the component becomes enabled
    bool mute = false;        // keeps playing, silently
    float spatialBlend = 0;   // 0: heard the same everywhere; 1: placed in the world, fading with distance
    float minDistance = 1;
    float maxDistance = 500;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;

    AudioClip* clip() const { return _clip.Get(); }
    // A different clip stops what the source was playing (one-shots go on).
    void SetClip(AudioClip* clip);

    // Starts the clip from the beginning (or from the time set while stopped); a paused clip resumes instead.
    void Play();
    // Plays `clip` once at volume × volumeScale, over whatever the source plays; Stop, Pause and UnPause apply to it.
    void PlayOneShot(AudioClip* clip, float volumeScale = 1);
    void Pause();
    // Resumes the paused clip and paused one-shots.
    void UnPause();
    void Stop();
    // True while the clip or any one-shot is audible (not paused).
    bool isPlaying() const;
    // Play position in the clip, in seconds. Set while stopped, it is where the next Play starts.
    float time() const;
    void SetTime(float seconds);

    // Gain (0 to 1) of a 3D sound heard from `distance`.
    static float Attenuation(AudioRolloffMode mode, float distance, float minDistance, float maxDistance);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<AudioClip> _clip;
    float _startTime = 0;
};

}  // namespace Orvane::Platform
