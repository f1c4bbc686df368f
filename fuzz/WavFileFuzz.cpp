// Sound files: whatever the bytes, reading either refuses them with a reason or gives a clip that writes out and
// reads back with the same samples.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/audio/WavFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Orvane::Platform::WavFile;
    std::string error;
    const auto clip = WavFile::Read("Fuzz", std::span<const uint8_t>(data, size), error);
    if (clip == nullptr) {
        if (error.empty()) {
            std::fprintf(stderr, "wav: refused without a reason\n");
            std::abort();
        }
        return 0;
    }
    const std::vector<uint8_t> written = WavFile::Write(*clip);
    const auto again = WavFile::Read("Fuzz", written, error);
    if (again == nullptr || again->data() != clip->data() || again->channels() != clip->channels() ||
        again->frequency() != clip->frequency()) {
        std::fprintf(stderr, "wav: the clip written out does not read back the same (%s)\n", error.c_str());
        std::abort();
    }
    return 0;
}
