/*
 * Checks the WAV decoder against files built in memory by MakeWav. One parameterised suite feeds
 * it sample layouts with the float values they must decode to; another feeds it files it must
 * refuse, with a piece of the reason it must give. Damage is made by odd format fields, a renamed
 * chunk or missing bytes. Two plain tests cover files that were cut short, where a partial result
 * is allowed.
 */
#include "engine/audio/wav_file.h"

#include <gtest/gtest.h>

#include <cstring>

#include "wav_bytes.h"

using namespace engine;
using namespace engine::test;

namespace {

// Copies the float in the machine's own byte order, which matches the file's on a little-endian
// host.
std::vector<unsigned char> FloatBytes(float v) {
    std::vector<unsigned char> out(4);
    std::memcpy(out.data(), &v, 4);
    return out;
}

// `data` is the raw content of the data chunk; `expected` holds the decoded samples, with channels
// interleaved.
struct FormatCase {
    const char* label;
    WavFormat format;
    std::vector<unsigned char> data;
    std::vector<float> expected;
};

class WavFormats : public testing::TestWithParam<FormatCase> {};

TEST_P(WavFormats, DecodesSamplesToMinusOneToOne) {
    const FormatCase& c = GetParam();
    std::string error;
    auto sound = wav_file::Decode(MakeWav(c.format, c.data), error);
    ASSERT_TRUE(sound) << error;
    EXPECT_EQ(sound->channels, c.format.channels);
    EXPECT_EQ(sound->frequency, static_cast<int>(c.format.frequency));
    ASSERT_EQ(sound->samples.size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i)
        EXPECT_NEAR(sound->samples[i], c.expected[i], 1e-6f) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Samples, WavFormats,
    testing::Values(
        FormatCase{"Unsigned8", {1, 1, 8000, 8}, {128, 192, 0}, {0.0f, 0.5f, -1.0f}},
        FormatCase{"Signed16", {1, 1, 22050, 16}, Pcm16({0, 16384, -32768}), {0.0f, 0.5f, -1.0f}},
        FormatCase{
            "Signed24", {1, 1, 44100, 24}, {0x00, 0x00, 0x40, 0x00, 0x00, 0xC0}, {0.5f, -0.5f}},
        FormatCase{"Float32", {3, 1, 44100, 32}, FloatBytes(0.25f), {0.25f}},
        FormatCase{"StereoKeepsItsPairs", {1, 2, 44100, 16}, Pcm16({16384, -16384}), {0.5f, -0.5f}},
        FormatCase{"HalfASampleAtTheEndIsDropped", {1, 1, 44100, 16}, {0x00, 0x40, 0x12}, {0.5f}}),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.label); });

// `error` is only a fragment that the decoder's message must contain.
struct DamageCase {
    const char* label;
    std::vector<unsigned char> bytes;
    const char* error;
};

std::vector<unsigned char> WithFormat(WavFormat format) {
    return MakeWav(format, Pcm16({1, 2}));
}

// The search starts at byte 12, behind "RIFF", the size and "WAVE". The chunk's size field stays
// as it was, so a reader can still step over the renamed chunk to the next.
std::vector<unsigned char> WithoutChunk(const char* tag) {
    auto bytes = MakeWav({}, Pcm16({1, 2}));
    // Renaming a chunk hides it from the reader.
    for (std::size_t i = 12; i + 4 <= bytes.size(); ++i)
        if (std::memcmp(&bytes[i], tag, 4) == 0) {
            std::memcpy(&bytes[i], "junk", 4);
            break;
        }
    return bytes;
}

class DamagedWav : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedWav, IsRefusedWithAReason) {
    std::string error;
    EXPECT_FALSE(wav_file::Decode(GetParam().bytes, error));
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedWav,
    testing::Values(DamageCase{"Empty", {}, "not a RIFF WAVE"},
                    DamageCase{"NotRiff",
                               {'O', 'g', 'g', 'S', 0, 0, 0, 0, 'W', 'A', 'V', 'E'},
                               "not a RIFF WAVE"},
                    DamageCase{"NoFormat", WithoutChunk("fmt "), "no format chunk"},
                    DamageCase{"NoData", WithoutChunk("data"), "no data chunk"},
                    DamageCase{"Compressed", WithFormat({2, 1, 44100, 16}), "not PCM or float"},
                    DamageCase{"TwelveBit", WithFormat({1, 1, 44100, 12}), "12-bit"},
                    DamageCase{"ThreeChannels", WithFormat({1, 3, 44100, 16}), "3 channels"},
                    DamageCase{"RateZero", WithFormat({1, 1, 0, 16}), "sample rate"}),
    [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.label); });

TEST(WavFile, ADataChunkLongerThanTheFileReadsWhatIsThere) {
    auto bytes = MakeWav({}, Pcm16({16384, 16384, 16384}));
    // The header still claims six bytes of samples but four are left, so two samples come back
    // instead of a refusal.
    bytes.resize(bytes.size() - 2);
    std::string error;
    auto sound = wav_file::Decode(bytes, error);
    ASSERT_TRUE(sound) << error;
    EXPECT_EQ(sound->samples.size(), 2u);
}

TEST(WavFile, EveryTruncationOfAFileIsReadOrRefusedWithoutACrash) {
    const auto whole = MakeWav({1, 2, 44100, 16}, Pcm16({1, 2, 3, 4, 5, 6}));
    // The file is 44 header bytes and 12 of samples, and each length from 0 to 56 is tried. A cut
    // inside a stereo frame must not leave half a frame: at 50 bytes three samples remain, so a
    // result holding all three would fail.
    for (std::size_t size = 0; size <= whole.size(); ++size) {
        std::vector<unsigned char> part(whole.begin(),
                                        whole.begin() + static_cast<std::ptrdiff_t>(size));
        std::string error;
        auto sound = wav_file::Decode(part, error);
        if (sound)
            EXPECT_EQ(sound->samples.size() % 2, 0u);
        else
            EXPECT_FALSE(error.empty());
    }
}

}  // namespace
