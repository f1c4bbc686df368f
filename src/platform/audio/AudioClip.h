#pragma once

#include <cstdint>
#include <vector>

#include "platform/resources/Asset.h"

namespace Orvane::Platform {

// A sound held in memory: 16-bit samples, interleaved when there are two channels.
class AudioClip final : public Asset {
public:
    AudioClip(std::string name, int frequency, int channels, std::vector<int16_t> data)
        : Asset(std::move(name)), _frequency(frequency), _channels(channels), _data(std::move(data)) {}

    // Sample frames per second.
    int frequency() const { return _frequency; }
    int channels() const { return _channels; }
    // Sample frames (one sample per channel each).
    int samples() const { return _channels > 0 ? static_cast<int>(_data.size()) / _channels : 0; }
    float length() const { return _frequency > 0 ? static_cast<float>(samples()) / static_cast<float>(_frequency) : 0; }
    const std::vector<int16_t>& data() const { return _data; }

private:
    int _frequency;
    int _channels;
    std::vector<int16_t> _data;
};

}  // namespace Orvane::Platform
