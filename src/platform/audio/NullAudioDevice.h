#pragma once

#include <vector>

#include "platform/audio/AudioDevice.h"

namespace Orvane::Platform {

// Plays nothing but keeps time as a device would: a voice plays for its clip's length divided by its pitch, loops
// wrap around, and play positions move only with the real time handed to Advance.
class NullAudioDevice final : public AudioDevice {
public:
    struct VoiceRecord {
        bool inUse = false;
        VoiceState state = VoiceState::Stopped;
        double offset = 0;
        double length = 0;
        VoiceOutput output;
    };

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
    void Advance(VoiceId voice, float realDelta) override;

    // Every voice slot ever created; slots not in use are free for CreateVoice.
    const std::vector<VoiceRecord>& voices() const { return _voices; }

private:
    VoiceRecord* Find(VoiceId voice);
    const VoiceRecord* Find(VoiceId voice) const;

    std::vector<VoiceRecord> _voices;
};

}  // namespace Orvane::Platform
