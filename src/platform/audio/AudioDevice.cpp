/*
 * Chooses the process's one sound output on first use and keeps it from then on. A preference for
 * silence set in code comes first, then the environment variable, then the real device, with the
 * silent one as the last resort, so callers get a device in each case.
 */
#include "platform/audio/AudioDevice.h"

#include <cstdlib>
#include <string_view>

#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/OpenAlAudioDevice.h"
#include "platform/base/Log.h"

namespace Orvane::Platform {

namespace {
bool silentPreferred = false;

std::unique_ptr<AudioDevice> OpenDevice() {
    if (silentPreferred) return std::make_unique<NullAudioDevice>();
    const char* choice = std::getenv("ORVANE_AUDIO");
    if (choice != nullptr && std::string_view(choice) == "null") {
        Log::Info("audio", "ORVANE_AUDIO=null: running silent");
        return std::make_unique<NullAudioDevice>();
    }
    // An empty variable counts as unset and brings no warning.
    if (choice != nullptr && *choice != '\0')
        Log::Warning("audio", "ORVANE_AUDIO=" + std::string(choice) + " is not understood (null is); trying the sound device");
    if (std::unique_ptr<OpenAlAudioDevice> device = OpenAlAudioDevice::Open()) {
        Log::Info("audio", "playing through " + device->deviceName());
        return device;
    }
    // OpenAL Soft does not fall back to a silent output by itself; the game keeps its timing without sound.
    Log::Warning("audio", "no sound device, running silent");
    return std::make_unique<NullAudioDevice>();
}
}  // namespace

void AudioDevice::PreferSilent() { silentPreferred = true; }

AudioDevice& AudioDevice::Shared() {
    // The static is initialised once, so a PreferSilent() call after this has no effect.
    static const std::unique_ptr<AudioDevice> device = OpenDevice();
    return *device;
}

}  // namespace Orvane::Platform
