/*
 * Simulates voices as records holding a state and a position in seconds, with no sound output.
 * Play sets the clip's length and start, Advance moves playing records on by real time times
 * pitch, and the other calls change state or position. An id is the record's index plus one, which
 * leaves 0 free to mean no voice, and every lookup goes through Find, so calls on an unknown or
 * freed id do nothing or report a stopped voice.
 */
#include "platform/audio/NullAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/audio/AudioClip.h"

namespace Orvane::Platform {

AudioDevice::VoiceId NullAudioDevice::CreateVoice() {
    for (size_t i = 0; i < _voices.size(); ++i) {
        if (_voices[i].inUse) continue;
        // A reused slot starts from a fresh record so that nothing of its former voice carries
        // over.
        _voices[i] = VoiceRecord{};
        _voices[i].inUse = true;
        return static_cast<VoiceId>(i + 1);
    }
    if (_voices.size() >= static_cast<size_t>(MAX_VOICES)) return 0;
    _voices.push_back(VoiceRecord{});
    _voices.back().inUse = true;
    return static_cast<VoiceId>(_voices.size());
}

void NullAudioDevice::DestroyVoice(VoiceId voice) {
    if (VoiceRecord* record = Find(voice)) *record = VoiceRecord{};
}

void NullAudioDevice::Play(VoiceId voice, const AudioClip& clip, float offset) {
    VoiceRecord* record = Find(voice);
    if (record == nullptr) return;
    record->length = clip.length();
    record->offset = std::clamp<double>(offset, 0, record->length);
    // An offset at or past the end does not start: 5 in a 2-second clip is clamped to 2 and the
    // voice is stopped, as is an empty clip. A playing voice therefore has a length above 0.
    record->state = record->offset < record->length ? VoiceState::Playing : VoiceState::Stopped;
}

void NullAudioDevice::Pause(VoiceId voice) {
    VoiceRecord* record = Find(voice);
    if (record != nullptr && record->state == VoiceState::Playing) record->state = VoiceState::Paused;
}

void NullAudioDevice::Resume(VoiceId voice) {
    VoiceRecord* record = Find(voice);
    if (record != nullptr && record->state == VoiceState::Paused) record->state = VoiceState::Playing;
}

void NullAudioDevice::Stop(VoiceId voice) {
    VoiceRecord* record = Find(voice);
    if (record == nullptr) return;
    record->state = VoiceState::Stopped;
    record->offset = 0;
}

void NullAudioDevice::Seek(VoiceId voice, float offset) {
    VoiceRecord* record = Find(voice);
    if (record != nullptr && record->state != VoiceState::Stopped)
        record->offset = std::clamp<double>(offset, 0, record->length);
}

void NullAudioDevice::Apply(VoiceId voice, const VoiceOutput& output) {
    if (VoiceRecord* record = Find(voice)) record->output = output;
}

VoiceState NullAudioDevice::State(VoiceId voice) const {
    const VoiceRecord* record = Find(voice);
    return record != nullptr ? record->state : VoiceState::Stopped;
}

float NullAudioDevice::Offset(VoiceId voice) const {
    const VoiceRecord* record = Find(voice);
    return record != nullptr && record->state != VoiceState::Stopped ? static_cast<float>(record->offset) : 0;
}

void NullAudioDevice::Advance(VoiceId voice, float realDelta) {
    VoiceRecord* record = Find(voice);
    if (record == nullptr || record->state != VoiceState::Playing) return;
    record->offset += static_cast<double>(realDelta) * record->output.pitch;
    if (record->offset < record->length) return;
    if (record->output.loop) {
        // The overshoot is kept so loops stay in time: in a 2-second clip, 1.9 plus 0.1 at pitch 2
        // reaches 2.1 and wraps to 0.1.
        record->offset = std::fmod(record->offset, record->length);
    } else {
        record->state = VoiceState::Stopped;
        record->offset = 0;
    }
}

NullAudioDevice::VoiceRecord* NullAudioDevice::Find(VoiceId voice) {
    return const_cast<VoiceRecord*>(std::as_const(*this).Find(voice));
}

const NullAudioDevice::VoiceRecord* NullAudioDevice::Find(VoiceId voice) const {
    // The zero test must come before the index is reduced by one.
    if (voice == 0 || voice > _voices.size() || !_voices[voice - 1].inUse) return nullptr;
    return &_voices[voice - 1];
}

}  // namespace Orvane::Platform
