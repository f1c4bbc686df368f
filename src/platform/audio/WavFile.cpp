/*
 * Converts between WAV bytes and clips of 16-bit samples. Read checks the outer header, walks the
 * chunks to find the format and the data, and converts samples only after both are known, so the
 * two may come in either order. Every refusal returns null with a reason in `error`. Write
 * produces the plainest form Read accepts: one 16-byte format chunk followed by the samples.
 */
#include "platform/audio/WavFile.h"

#include <algorithm>
#include <optional>

namespace Orvane::Platform {

namespace {
constexpr uint16_t FORMAT_PCM = 1;
constexpr uint16_t FORMAT_EXTENSIBLE = 0xFFFE;
constexpr uint32_t MAX_FREQUENCY = 384000;

// WAV numbers store the low byte first: 0x44 0xAC reads as 0xAC44, 44100. The caller must have
// checked that the bytes exist.
uint16_t ReadU16(std::span<const uint8_t> bytes, size_t at) {
    return static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}
uint32_t ReadU32(std::span<const uint8_t> bytes, size_t at) {
    // Each byte is widened before shifting, since a high byte moved up 24 bits would overflow a
    // signed int.
    return static_cast<uint32_t>(bytes[at]) | (static_cast<uint32_t>(bytes[at + 1]) << 8) |
           (static_cast<uint32_t>(bytes[at + 2]) << 16) | (static_cast<uint32_t>(bytes[at + 3]) << 24);
}
// The array has five elements because of the literal's closing zero, which is not compared. Too
// short a span gives false instead of reading past its end.
bool HasTag(std::span<const uint8_t> bytes, size_t at, const char (&tag)[5]) {
    return bytes.size() >= at + 4 && std::equal(tag, tag + 4, bytes.begin() + static_cast<std::ptrdiff_t>(at));
}
std::string TagAt(std::span<const uint8_t> bytes, size_t at) {
    std::string tag;
    for (size_t i = 0; i < 4; ++i) {
        const char c = static_cast<char>(bytes[at + i]);
        // Unprintable bytes become '?' to keep error messages readable. No tag compared in Read
        // contains '?', so this cannot cause a false match.
        tag += (c >= 32 && c < 127) ? c : '?';
    }
    return tag;
}

void PutU16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}
void PutU32(std::vector<uint8_t>& out, uint32_t value) {
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}
void PutTag(std::vector<uint8_t>& out, const char (&tag)[5]) { out.insert(out.end(), tag, tag + 4); }

struct Format {
    uint16_t channels;
    uint32_t frequency;
    // Bytes in one frame, that is one sample for each channel.
    uint16_t blockAlign;
    uint16_t bits;
};

std::optional<Format> ParseFormat(std::span<const uint8_t> chunk, std::string& error) {
    if (chunk.size() < 16) {
        error = "'fmt ' chunk is " + std::to_string(chunk.size()) + " bytes, needs at least 16";
        return std::nullopt;
    }
    uint16_t tag = ReadU16(chunk, 0);
    // The extensible header names the real format in the first two bytes of its sub-format identifier.
    if (tag == FORMAT_EXTENSIBLE && chunk.size() >= 26) tag = ReadU16(chunk, 24);
    const Format format{ReadU16(chunk, 2), ReadU32(chunk, 4), ReadU16(chunk, 12), ReadU16(chunk, 14)};
    // The first failing test sets the message. Passing them all means a frame of at least 1 byte,
    // so Read can divide by it; 2 channels of 16 bits must give 4.
    if (tag != FORMAT_PCM) error = "unsupported encoding " + std::to_string(tag) + " (only PCM is read)";
    else if (format.bits != 8 && format.bits != 16)
        error = "unsupported sample size of " + std::to_string(format.bits) + " bits (8 or 16 are read)";
    else if (format.channels < 1 || format.channels > 2)
        error = "unsupported channel count " + std::to_string(format.channels) + " (1 or 2 are read)";
    else if (format.frequency == 0 || format.frequency > MAX_FREQUENCY)
        error = "implausible sample rate " + std::to_string(format.frequency);
    else if (format.blockAlign != format.channels * format.bits / 8)
        error = "frame size " + std::to_string(format.blockAlign) + " does not match " +
                std::to_string(format.channels) + " channels of " + std::to_string(format.bits) + " bits";
    // Relies on Read having cleared `error` before the call.
    if (!error.empty()) return std::nullopt;
    return format;
}
}  // namespace

std::unique_ptr<AudioClip> WavFile::Read(std::string name, std::span<const uint8_t> bytes, std::string& error) {
    error.clear();
    if (bytes.size() < 12 || !HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE")) {
        error = "not a RIFF/WAVE file";
        return nullptr;
    }
    // The declared size leaves out the first 8 bytes, so a 48-byte file declares 40. The sum is
    // made in 64 bits because it could wrap in 32; bytes past the declared end are ignored.
    const uint64_t declaredEnd = 8 + static_cast<uint64_t>(ReadU32(bytes, 4));
    if (declaredEnd > bytes.size()) {
        error = "file is truncated: its header declares " + std::to_string(declaredEnd) + " bytes, it has " +
                std::to_string(bytes.size());
        return nullptr;
    }
    const size_t end = static_cast<size_t>(declaredEnd);

    std::optional<Format> format;
    std::span<const uint8_t> data;
    bool hasData = false;
    // An odd chunk is followed by a pad byte: with its body at 20 and a size of 5, the next chunk
    // starts at 26.
    for (size_t at = 12; at < end;) {
        if (end - at < 8) {
            error = "stray " + std::to_string(end - at) + " bytes after the last chunk";
            return nullptr;
        }
        const std::string tag = TagAt(bytes, at);
        const uint32_t size = ReadU32(bytes, at + 4);
        const size_t body = at + 8;
        // Comparing with what remains, instead of adding `size` to the position, avoids overflow;
        // the check above ensures `body` is not past `end`.
        if (size > end - body) {
            error = "chunk '" + tag + "' declares " + std::to_string(size) + " bytes, only " +
                    std::to_string(end - body) + " remain";
            return nullptr;
        }
        const std::span<const uint8_t> chunk = bytes.subspan(body, size);
        // The first chunk of each kind counts; repeats and unknown chunks are skipped.
        if (tag == "fmt " && !format) {
            format = ParseFormat(chunk, error);
            if (!format) return nullptr;
        } else if (tag == "data" && !hasData) {
            data = chunk;
            hasData = true;
        }
        // Chunks are padded to an even size; writers that omit the pad byte of the last chunk are tolerated.
        at = body + size + (size & 1);
    }
    if (!format) {
        error = "no 'fmt ' chunk";
        return nullptr;
    }
    if (!hasData) {
        error = "no 'data' chunk";
        return nullptr;
    }
    if (data.size() % format->blockAlign != 0) {
        error = "'data' chunk of " + std::to_string(data.size()) + " bytes is not a whole number of " +
                std::to_string(format->blockAlign) + "-byte frames";
        return nullptr;
    }
    if (data.empty()) {
        error = "'data' chunk holds no samples";
        return nullptr;
    }

    // Channels stay interleaved as in the file. An 8-bit 0 becomes -32768, 128 becomes 0 and 255
    // becomes 32512.
    std::vector<int16_t> samples(data.size() / (format->bits / 8));
    for (size_t i = 0; i < samples.size(); ++i) {
        // 8-bit PCM is unsigned around 128.
        samples[i] = format->bits == 16 ? static_cast<int16_t>(ReadU16(data, i * 2))
                                        : static_cast<int16_t>((data[i] - 128) * 256);
    }
    return std::make_unique<AudioClip>(std::move(name), static_cast<int>(format->frequency), format->channels,
                                       std::move(samples));
}

// Samples are written as 16-bit whatever the clip was read from. Their byte count is therefore
// even and the data chunk needs no padding.
std::vector<uint8_t> WavFile::Write(const AudioClip& clip) {
    const uint32_t dataBytes = static_cast<uint32_t>(clip.data().size() * 2);
    const uint32_t blockAlign = static_cast<uint32_t>(clip.channels()) * 2;
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // Everything after this field: 4 bytes of "WAVE", 24 of format chunk, 8 of data header, then
    // the samples.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, FORMAT_PCM);
    PutU16(out, static_cast<uint32_t>(clip.channels()));
    PutU32(out, static_cast<uint32_t>(clip.frequency()));
    // Bytes per second: 44100 Hz with 4-byte frames gives 176400.
    PutU32(out, static_cast<uint32_t>(clip.frequency()) * blockAlign);
    PutU16(out, blockAlign);
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    // The cast keeps the bit pattern, so -2 is written as FE FF and reads back as -2.
    for (int16_t sample : clip.data()) PutU16(out, static_cast<uint16_t>(sample));
    return out;
}

}  // namespace Orvane::Platform
