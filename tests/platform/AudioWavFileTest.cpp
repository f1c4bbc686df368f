/*
 * Checks WavFile against WAV images assembled byte by byte in memory. The builders nest: a format
 * body and a sample body each go into a chunk, the chunks are joined, and a RIFF header is put in
 * front. The parameterised test hands one such image per case to Read and expects either an exact
 * clip or a fragment of the refusal reason. Two further tests take their bytes from WavFile::Write
 * instead, one for a round trip and one for cut or altered copies.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/audio/WavFile.h"

namespace Orvane::Platform {
namespace {

using Bytes = std::vector<uint8_t>;

// Low byte first, as RIFF stores numbers: 0x1234 becomes 34 12. The casts drop anything above 16
// bits, which Put32 and Fmt may pass in.
void Put16(Bytes& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}
void Put32(Bytes& out, uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}
// Copies exactly four characters without the terminator, so shorter names need their trailing
// space, as in "fmt ".
Bytes Tag(const char* tag) { return Bytes(tag, tag + 4); }
Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// A chunk as RIFF lays it out: tag, size, body, and the pad byte after an odd body unless told to leave it out.
Bytes Chunk(const char* tag, const Bytes& body, bool pad = true) {
    Bytes out = Tag(tag);
    // The size counts the body alone, not the eight header bytes or the pad. A three-byte body
    // declares 3 yet occupies 12 bytes with its pad.
    Put32(out, static_cast<uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    if (pad && body.size() % 2 == 1) out.push_back(0);
    return out;
}

// Builds the 16-byte format body. A negative blockAlign means the frame size is computed, so 2
// channels of 16 bits give 4; any other value is written as given, which lets a case declare a
// frame size that contradicts the channels and bits.
Bytes Fmt(uint16_t encoding, uint16_t channels, uint32_t rate, uint16_t bits, int blockAlign = -1) {
    const uint16_t align = blockAlign >= 0 ? static_cast<uint16_t>(blockAlign) : channels * bits / 8;
    Bytes body;
    Put16(body, encoding);
    Put16(body, channels);
    Put32(body, rate);
    // Bytes per second follow from the frame size actually written: 44100 frames of 4 bytes give
    // 176400.
    Put32(body, rate * align);
    Put16(body, align);
    Put16(body, bits);
    return body;
}

// Extends the plain body to 40 bytes. The encoding field holds only the extensible marker 0xFFFE,
// and the real encoding moves to subFormat, so a reader has to look there to tell PCM (1) from
// float (3).
Bytes Extensible(uint16_t subFormat, uint16_t channels, uint32_t rate, uint16_t bits) {
    Bytes body = Fmt(0xFFFE, channels, rate, bits);
    // Counts what follows this field: 2 for valid bits, 4 for the mask, 2 for the subformat and 14
    // for the GUID tail.
    Put16(body, 22);          // extension size
    Put16(body, bits);        // valid bits
    Put32(body, channels == 1 ? 0x4 : 0x3);  // speaker mask
    Put16(body, subFormat);
    const uint8_t guidTail[] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
    body.insert(body.end(), std::begin(guidTail), std::end(guidTail));
    return body;
}

Bytes Samples16(std::initializer_list<int16_t> samples) {
    Bytes out;
    // Going through uint16_t keeps the two's complement pattern: -1000 becomes 0xFC18, stored as
    // 18 FC.
    for (int16_t sample : samples) Put16(out, static_cast<uint16_t>(sample));
    return out;
}

// RIFF header over `chunks`; the declared size is the true one unless given.
Bytes Riff(const Bytes& chunks, int64_t declaredSize = -1) {
    Bytes out = Tag("RIFF");
    // The declared size leaves out the tag and the size field but includes the four bytes of
    // "WAVE". For GOOD_MONO that is 4 + 24 + 18 = 46 in a file of 54 bytes.
    Put32(out, static_cast<uint32_t>(declaredSize >= 0 ? declaredSize : static_cast<int64_t>(4 + chunks.size())));
    return Join({out, Tag("WAVE"), chunks});
}

// GOOD_MONO is built from MONO_DATA during static initialisation, which runs in order of
// definition, so this line has to stay above it.
const Bytes MONO_DATA = Samples16({0, 1000, -1000, 32767, -32768});
const Bytes GOOD_MONO = Riff(Join({Chunk("fmt ", Fmt(1, 1, 22050, 16)), Chunk("data", MONO_DATA)}));

// Works on its own copy, so the caller's bytes stay whole. Keep must not exceed the size, or
// resize would append zeros instead of cutting.
Bytes Truncated(Bytes bytes, size_t keep) {
    bytes.resize(keep);
    return bytes;
}

// One input with its expected outcome. Cases that must be refused leave the last three fields at
// their defaults, because the test returns before comparing them.
struct ReadCase {
    const char* name;
    Bytes bytes;
    const char* error;  // expected part of the reason; nullptr when the file must load
    int frequency = 0;
    int channels = 0;
    std::vector<int16_t> samples = {};
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReadCase. Failures then show the case name instead of a dump of the bytes.
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class WavFileReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(WavFileReadTest, LoadsValidFilesAndNamesWhatIsWrongWithTheRest) {
    const ReadCase& c = GetParam();
    std::string error;
    std::unique_ptr<AudioClip> clip = WavFile::Read("Clip", c.bytes, error);
    if (c.error != nullptr) {
        EXPECT_EQ(clip, nullptr);
        // Only a fragment has to match, so the wording around it may change without touching the
        // cases.
        EXPECT_NE(error.find(c.error), std::string::npos) << "reason was: " << error;
        return;
    }
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(clip->name(), "Clip");
    EXPECT_EQ(clip->frequency(), c.frequency);
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_EQ(clip->data(), c.samples);
}

// Eight-bit samples are unsigned around 0x80 and widen by 256: 0xFF gives 127 * 256 = 32512 and
// 0x00 gives -32768. The size 4 + 24 + 8 + 4 covers "WAVE", the format chunk, the data header and
// four body bytes, hence "only 4 remain" of 10. The bytes 00 10 00 00 read as 4096. PartialFrame
// declares 3 bytes even though Chunk pads the body to 4. The names become test names, so they must
// be unique and use only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, WavFileReadTest,
    ::testing::Values(
        ReadCase{"Mono16", GOOD_MONO, nullptr, 22050, 1, {0, 1000, -1000, 32767, -32768}},
        ReadCase{"Stereo16",
                 Riff(Join({Chunk("fmt ", Fmt(1, 2, 44100, 16)), Chunk("data", Samples16({1, -1, 2, -2}))})),
                 nullptr, 44100, 2, {1, -1, 2, -2}},
        ReadCase{"EightBitIsWidened",
                 Riff(Join({Chunk("fmt ", Fmt(1, 1, 8000, 8)), Chunk("data", Bytes{0x80, 0xFF, 0x00, 0x81})})),
                 nullptr, 8000, 1, {0, 32512, -32768, 256}},
        ReadCase{"ExtensiblePcm",
                 Riff(Join({Chunk("fmt ", Extensible(1, 1, 22050, 16)), Chunk("data", Samples16({7, 8}))})),
                 nullptr, 22050, 1, {7, 8}},
        ReadCase{"OddChunkBeforeFormatIsPadded",
                 Riff(Join({Chunk("LIST", Bytes{'a', 'b', 'c'}), Chunk("fmt ", Fmt(1, 1, 22050, 16)),
                            Chunk("data", Samples16({5}))})),
                 nullptr, 22050, 1, {5}},
        ReadCase{"ChunkAfterData",
                 Riff(Join({Chunk("fmt ", Fmt(1, 1, 22050, 16)), Chunk("data", Samples16({5})),
                            Chunk("cue ", Bytes(24, 0))})),
                 nullptr, 22050, 1, {5}},
        ReadCase{"OddLastChunkWithoutPad",
                 Riff(Join({Chunk("fmt ", Fmt(1, 1, 8000, 8)), Chunk("data", Bytes{0x80, 0x80, 0x80}, false)})),
                 nullptr, 8000, 1, {0, 0, 0}},
        ReadCase{"BytesAfterTheRiffAreIgnored", Join({GOOD_MONO, Bytes{1, 2, 3}}), nullptr, 22050, 1,
                 {0, 1000, -1000, 32767, -32768}},
        ReadCase{"TruncatedInData", Truncated(GOOD_MONO, GOOD_MONO.size() - 3), "truncated"},
        ReadCase{"TruncatedInHeader", Truncated(GOOD_MONO, 20), "truncated"},
        ReadCase{"TooShortForAHeader", Truncated(GOOD_MONO, 10), "not a RIFF/WAVE file"},
        ReadCase{"Empty", Bytes{}, "not a RIFF/WAVE file"},
        ReadCase{"BigEndianRifx", Join({Tag("RIFX"), Bytes(GOOD_MONO.begin() + 4, GOOD_MONO.end())}),
                 "not a RIFF/WAVE file"},
        ReadCase{"RiffButNotWave", Join({Bytes(GOOD_MONO.begin(), GOOD_MONO.begin() + 8), Tag("AVI "),
                                         Bytes(GOOD_MONO.begin() + 12, GOOD_MONO.end())}),
                 "not a RIFF/WAVE file"},
        ReadCase{"ChunkLongerThanFile",
                 Riff(Join({Chunk("fmt ", Fmt(1, 1, 22050, 16)), Tag("data"), Bytes{0x00, 0x10, 0, 0},
                            MONO_DATA})),
                 "chunk 'data' declares 4096 bytes"},
        ReadCase{"RiffSizeShorterThanChunks",
                 Riff(Join({Chunk("fmt ", Fmt(1, 1, 22050, 16)), Chunk("data", MONO_DATA)}), 4 + 24 + 8 + 4),
                 "chunk 'data' declares 10 bytes, only 4 remain"},
        ReadCase{"StrayBytesAtTheEnd",
                 Riff(Join({Chunk("fmt ", Fmt(1, 1, 22050, 16)), Chunk("data", MONO_DATA), Bytes{1, 2, 3, 4}})),
                 "stray 4 bytes"},
        ReadCase{"NoFormat", Riff(Chunk("data", MONO_DATA)), "no 'fmt ' chunk"},
        ReadCase{"NoData", Riff(Chunk("fmt ", Fmt(1, 1, 22050, 16))), "no 'data' chunk"},
        ReadCase{"ShortFormat",
                 Riff(Join({Chunk("fmt ", Truncated(Fmt(1, 1, 22050, 16), 14)), Chunk("data", MONO_DATA)})),
                 "needs at least 16"},
        ReadCase{"FloatSamples", Riff(Join({Chunk("fmt ", Fmt(3, 1, 22050, 32)), Chunk("data", Bytes(8, 0))})),
                 "unsupported encoding 3"},
        ReadCase{"ExtensibleFloat",
                 Riff(Join({Chunk("fmt ", Extensible(3, 1, 22050, 32)), Chunk("data", Bytes(8, 0))})),
                 "unsupported encoding 3"},
        ReadCase{"TwentyFourBits", Riff(Join({Chunk("fmt ", Fmt(1, 1, 22050, 24)), Chunk("data", Bytes(6, 0))})),
                 "sample size of 24 bits"},
        ReadCase{"ThreeChannels", Riff(Join({Chunk("fmt ", Fmt(1, 3, 22050, 16)), Chunk("data", Bytes(6, 0))})),
                 "channel count 3"},
        ReadCase{"NoSampleRate", Riff(Join({Chunk("fmt ", Fmt(1, 1, 0, 16)), Chunk("data", MONO_DATA)})),
                 "implausible sample rate 0"},
        ReadCase{"FrameSizeMismatch",
                 Riff(Join({Chunk("fmt ", Fmt(1, 2, 22050, 16, 2)), Chunk("data", MONO_DATA)})), "frame size 2"},
        ReadCase{"PartialFrame",
                 Riff(Join({Chunk("fmt ", Fmt(1, 1, 22050, 16)), Chunk("data", Bytes{1, 2, 3})})),
                 "not a whole number of 2-byte frames"},
        ReadCase{"NoSamples", Riff(Join({Chunk("fmt ", Fmt(1, 1, 22050, 16)), Chunk("data", Bytes{})})),
                 "holds no samples"}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST(WavFileTest, WrittenFilesReadBackUnchanged) {
    // Eight values, so the count divides evenly for one and for two channels, and both ends of the
    // 16-bit range are included.
    const std::vector<int16_t> samples = {0, 1, -1, 12345, -12345, 32767, -32768, 42};
    for (int channels : {1, 2}) {
        AudioClip clip("Tone", 22050, channels, samples);
        const Bytes bytes = WavFile::Write(clip);
        // The header takes 12 bytes for RIFF, 24 for the format chunk and 8 for the data header,
        // so this file has 44 + 16 = 60 bytes.
        EXPECT_EQ(bytes.size(), 44 + samples.size() * 2);
        std::string error;
        const std::unique_ptr<AudioClip> back = WavFile::Read("Tone", bytes, error);
        ASSERT_NE(back, nullptr) << error;
        EXPECT_EQ(back->frequency(), 22050);
        EXPECT_EQ(back->channels(), channels);
        // samples() counts per channel, 4 in stereo, whereas data() holds all 8 interleaved
        // values.
        EXPECT_EQ(back->samples(), static_cast<int>(samples.size()) / channels);
        EXPECT_EQ(back->data(), samples);
    }
}

// Damage anywhere (a cut, a changed byte) is either harmless or refused with a reason; it never reads out of bounds.
TEST(WavFileTest, DamagedFilesNeverCrashAndAlwaysGiveAReason) {
    const Bytes good = WavFile::Write(AudioClip("Tone", 22050, 1, std::vector<int16_t>(64, 300)));
    std::string error;
    // Stops one short of the full 172 bytes, since every proper prefix must be refused, including
    // the empty one.
    for (size_t keep = 0; keep < good.size(); ++keep) {
        EXPECT_EQ(WavFile::Read("Cut", Truncated(good, keep), error), nullptr) << "kept " << keep;
        EXPECT_FALSE(error.empty());
    }
    // The fixed seed makes each run damage the same bytes in the same way, so a failure can be
    // repeated.
    std::mt19937 random(7);
    for (int trial = 0; trial < 2000; ++trial) {
        Bytes damaged = good;
        const size_t at = random() % 44;  // the header, where sizes and formats live
        damaged[at] = static_cast<uint8_t>(random());
        const std::unique_ptr<AudioClip> clip = WavFile::Read("Damaged", damaged, error);
        // Loading and refusing are both acceptable, as the new byte may equal the old one or
        // change nothing that matters. The string is shared by the trials, so after a refusal this
        // holds for a loaded clip only if Read clears the old reason.
        EXPECT_EQ(clip == nullptr, !error.empty());
        if (clip != nullptr) {
            EXPECT_LE(clip->data().size(), 128u);  // 8-bit frames at most double the count
        }
    }
}

}  // namespace
}  // namespace Orvane::Platform
