#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace Orvane::Platform {

// The RIFF/WAVE container with uncompressed PCM, the one sound format the game ships.
class WavFile {
public:
    // Reads 8- or 16-bit PCM with one or two channels (8-bit samples are widened to 16). Anything else, or a file
    // whose header or chunk sizes do not add up, yields none and the reason in `error`.
    static std::unique_ptr<AudioClip> Read(std::string name, std::span<const uint8_t> bytes, std::string& error);
    // A canonical 16-bit PCM file: a 'fmt ' chunk followed by the 'data' chunk.
    static std::vector<uint8_t> Write(const AudioClip& clip);
};

}  // namespace Orvane::Platform
