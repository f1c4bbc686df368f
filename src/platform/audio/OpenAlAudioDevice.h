#pragma once

#include <AL/alc.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/scene/Object.h"

namespace Orvane::Platform {

// Voices are OpenAL sources, kept in a pool and reused; each clip's samples go to an OpenAL buffer once. Sources
// play relative to the listener with distance attenuation off, since the gain and direction of every voice arrive
// already worked out (VoiceOutput).
class OpenAlAudioDevice final : public AudioDevice {
public:
    // The default output device, or none when it does not open.
    static std::unique_ptr<OpenAlAudioDevice> Open();
    ~OpenAlAudioDevice() override;

    const std::string& deviceName() const { return _deviceName; }
    // OpenAL buffers currently held for clips.
    size_t BufferCount() const { return _buffers.size(); }

    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override;
    void Play(VoiceId voice, const AudioClip& clip, float offset) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    void Seek(VoiceId voice, float offset) override;
    void Apply(VoiceId voice, const VoiceOutput& output) override;
    VoiceState State(VoiceId voice) const override;
    float Offset(VoiceId voice) const override;
    void Advance(VoiceId voice, float realDelta) override {}

private:
    struct Buffer {
        ObjectHandle clip;
        unsigned int name;
    };

    OpenAlAudioDevice(ALCdevice* device, ALCcontext* context, std::string deviceName);
    // The buffer holding `clip`, uploaded on first use; 0 if OpenAL refuses it.
    unsigned int BufferFor(const AudioClip& clip);
    // Frees buffers of clips that no longer exist, unless a source still holds them.
    void ReleaseStaleBuffers();

    ALCdevice* _device;
    ALCcontext* _context;
    std::string _deviceName;
    std::vector<Buffer> _buffers;
    std::vector<unsigned int> _sources;  // every source made, at most MAX_VOICES
    std::vector<unsigned int> _freeSources;
};

}  // namespace Orvane::Platform
