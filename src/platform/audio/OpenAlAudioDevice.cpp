/*
 * Plays voices through OpenAL, using source names directly as voice ids. CreateVoice takes a
 * source from the free list or makes one, Apply sets its output, Play attaches the clip's shared
 * buffer, and DestroyVoice detaches it and returns the source to the list. Buffers are cached by
 * clip handle and freed lazily, once their clip is gone and no source uses them. Open must succeed
 * first, as every other call works on the context it makes current.
 */
#include "platform/audio/OpenAlAudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/base/Log.h"

namespace Orvane::Platform {

namespace {
constexpr float MIN_PITCH = 0.01f;
}

std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::Open() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr) return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    // Each failure undoes what was opened before it, the context ahead of the device it belongs
    // to.
    if (context == nullptr || alcMakeContextCurrent(context) != ALC_TRUE) {
        Log::Error("audio", "OpenAL opened a device but could not make a context on it");
        if (context != nullptr) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    alDistanceModel(AL_NONE);
    const char* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<OpenAlAudioDevice>(new OpenAlAudioDevice(device, context, name != nullptr ? name : ""));
}

OpenAlAudioDevice::OpenAlAudioDevice(ALCdevice* device, ALCcontext* context, std::string deviceName)
    : _device(device), _context(context), _deviceName(std::move(deviceName)) {}

OpenAlAudioDevice::~OpenAlAudioDevice() {
    // Sources go before buffers because OpenAL refuses to delete a buffer that a source still
    // holds. Both need the current context, which is therefore released only afterwards, with the
    // device closed last.
    if (!_sources.empty()) alDeleteSources(static_cast<ALsizei>(_sources.size()), _sources.data());
    for (const Buffer& buffer : _buffers) alDeleteBuffers(1, &buffer.name);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

AudioDevice::VoiceId OpenAlAudioDevice::CreateVoice() {
    if (!_freeSources.empty()) {
        const ALuint source = _freeSources.back();
        _freeSources.pop_back();
        return source;
    }
    if (_sources.size() >= static_cast<size_t>(MAX_VOICES)) return 0;
    // Clears any earlier error, so the check below speaks only for this call.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    // Drivers may offer fewer sources than we ask for.
    if (alGetError() != AL_NO_ERROR || source == 0) return 0;
    // Set once per source; it survives pooling because DestroyVoice leaves it alone.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    _sources.push_back(source);
    return source;
}

void OpenAlAudioDevice::DestroyVoice(VoiceId voice) {
    if (voice == 0) return;
    alSourceStop(voice);
    // Detaching the buffer, allowed only once the source has stopped, lets ReleaseStaleBuffers
    // delete it if its clip is gone.
    alSourcei(voice, AL_BUFFER, 0);
    _freeSources.push_back(voice);
    ReleaseStaleBuffers();
}

void OpenAlAudioDevice::Play(VoiceId voice, const AudioClip& clip, float offset) {
    if (voice == 0) return;
    const ALuint buffer = BufferFor(clip);
    if (buffer == 0) return;
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
    // On a stopped source the offset takes effect when it starts.
    alSourcef(voice, AL_SEC_OFFSET, std::max(offset, 0.0f));
    alSourcePlay(voice);
}

void OpenAlAudioDevice::Pause(VoiceId voice) {
    if (State(voice) == VoiceState::Playing) alSourcePause(voice);
}

void OpenAlAudioDevice::Resume(VoiceId voice) {
    // Playing an already playing source would restart it from the beginning, hence the state
    // check.
    if (State(voice) == VoiceState::Paused) alSourcePlay(voice);
}

void OpenAlAudioDevice::Stop(VoiceId voice) {
    if (voice != 0) alSourceStop(voice);
}

void OpenAlAudioDevice::Seek(VoiceId voice, float offset) {
    if (State(voice) != VoiceState::Stopped) alSourcef(voice, AL_SEC_OFFSET, std::max(offset, 0.0f));
}

// Gain and pitch are raised into the range OpenAL accepts, as it rejects a negative gain or a
// pitch of 0. A pan of (0.3, 0, 0.4) becomes the position (0.3, 0, -0.4).
void OpenAlAudioDevice::Apply(VoiceId voice, const VoiceOutput& output) {
    if (voice == 0) return;
    alSourcef(voice, AL_GAIN, std::max(output.gain, 0.0f));
    alSourcef(voice, AL_PITCH, std::max(output.pitch, MIN_PITCH));
    alSourcei(voice, AL_LOOPING, output.loop ? AL_TRUE : AL_FALSE);
    // Listener space looks down +z; OpenAL's listener looks down -z.
    alSource3f(voice, AL_POSITION, output.pan.x, output.pan.y, -output.pan.z);
}

VoiceState OpenAlAudioDevice::State(VoiceId voice) const {
    if (voice == 0) return VoiceState::Stopped;
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) return VoiceState::Playing;
    if (state == AL_PAUSED) return VoiceState::Paused;
    // This also covers a source that has not been played yet, which OpenAL reports as initial
    // rather than stopped.
    return VoiceState::Stopped;
}

float OpenAlAudioDevice::Offset(VoiceId voice) const {
    if (State(voice) == VoiceState::Stopped) return 0;
    ALfloat offset = 0;
    alGetSourcef(voice, AL_SEC_OFFSET, &offset);
    return offset;
}

unsigned int OpenAlAudioDevice::BufferFor(const AudioClip& clip) {
    for (const Buffer& buffer : _buffers)
        if (buffer.clip == clip.handle()) return buffer.name;
    // Runs only when a new buffer is about to be made, so old ones do not pile up even if no voice
    // is destroyed.
    ReleaseStaleBuffers();
    if (clip.data().empty() || (clip.channels() != 1 && clip.channels() != 2)) return 0;
    alGetError();
    ALuint name = 0;
    alGenBuffers(1, &name);
    const ALenum format = clip.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    // OpenAL takes the size in bytes, not samples: 2000 samples are 4000 bytes.
    alBufferData(name, format, clip.data().data(), static_cast<ALsizei>(clip.data().size() * sizeof(int16_t)),
                 clip.frequency());
    if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
        Log::Error("audio", "OpenAL refused the samples of '" + clip.name() + "' (error " + std::to_string(error) + ")");
        alDeleteBuffers(1, &name);
        return 0;
    }
    _buffers.push_back({clip.handle(), name});
    return name;
}

void OpenAlAudioDevice::ReleaseStaleBuffers() {
    std::erase_if(_buffers, [](const Buffer& buffer) {
        if (ObjectTable::IsAlive(buffer.clip)) return false;
        alGetError();
        alDeleteBuffers(1, &buffer.name);
        // A failed delete means a source still holds the buffer. Its entry stays listed and is
        // tried again at the next call.
        return alGetError() == AL_NO_ERROR;
    });
}

}  // namespace Orvane::Platform
