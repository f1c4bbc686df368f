#pragma once

#include <cstdint>
#include <memory>

#include "platform/math/Vector3.h"

namespace Orvane::Platform {

class AudioClip;

enum class VoiceState : uint8_t { Stopped, Playing, Paused };

// How a voice sounds right now, already mixed down from its source's settings and its place relative to the listener.
struct VoiceOutput {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    // Direction of the sound in listener space (x right, y up, z forward), scaled by how spatial the sound is; zero
    // for a sound heard in the middle. Distance is already in `gain`.
    Vector3 pan;
};

// The process-wide sound output: voices that each play one clip. OpenAL Soft when a device opens, else a silent
// device that keeps the same timing. Only AudioSystem talks to it; game code uses AudioSource.
class AudioDevice {
public:
    using VoiceId = uint32_t;  // 0 is no voice
    static constexpr int MAX_VOICES = 64;

    // Opened on first use: ORVANE_AUDIO=null asks for the silent device, and so does a machine without sound output
    // (said once in the log).
    static AudioDevice& Shared();
    // Makes Shared() open the silent device whatever the machine has (a run without a window); only before its first
    // use.
    static void PreferSilent();

    virtual ~AudioDevice() = default;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // A stopped voice, or 0 when all MAX_VOICES are taken.
    virtual VoiceId CreateVoice() = 0;
    virtual void DestroyVoice(VoiceId voice) = 0;

    // Starts `clip` from `offset` seconds into it.
    virtual void Play(VoiceId voice, const AudioClip& clip, float offset) = 0;
    virtual void Pause(VoiceId voice) = 0;
    // Continues a paused voice; other voices are left as they are.
    virtual void Resume(VoiceId voice) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void Seek(VoiceId voice, float offset) = 0;
    virtual void Apply(VoiceId voice, const VoiceOutput& output) = 0;

    virtual VoiceState State(VoiceId voice) const = 0;
    // Seconds into the clip; 0 when stopped.
    virtual float Offset(VoiceId voice) const = 0;
    // Real time passed for this voice: the silent device moves its play position here, a real device plays on its own.
    virtual void Advance(VoiceId voice, float realDelta) = 0;

protected:
    AudioDevice() = default;
};

}  // namespace Orvane::Platform
