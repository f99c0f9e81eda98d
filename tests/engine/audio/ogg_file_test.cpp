// Real Ogg Vorbis streams, encoded here with libvorbisenc, through the engine's decoder and the
// .ogg clip loader.
#include "engine/audio/ogg_file.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/asset_folder.h"
#include "engine/core/resources.h"

namespace engine::test {
namespace {

// A pure tone per channel, so a swapped or mangled channel shows.
struct Tone {
    float hz;
    float amplitude;
};
constexpr Tone kLeft{440.0f, 0.5f};
constexpr Tone kRight{1000.0f, 0.25f};

float ToneAt(const Tone& tone, int frame, int rate) {
    return tone.amplitude * std::sin(2.0f * std::numbers::pi_v<float> * tone.hz * frame / rate);
}

void AppendPage(const ogg_page& page, std::string& out) {
    out.append(reinterpret_cast<const char*>(page.header), page.header_len);
    out.append(reinterpret_cast<const char*>(page.body), page.body_len);
}

/// `frames` of kLeft (and kRight on a second channel) as a quality 0.5 Vorbis stream.
std::string EncodeTones(int channels, int rate, int frames) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, 0.5f) != 0) {
        ADD_FAILURE() << "libvorbisenc refuses " << channels << " channels at " << rate;
        vorbis_info_clear(&info);
        return {};
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::string out;
    ogg_packet id, comments, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &id, &comments, &codebooks);
    ogg_stream_packetin(&stream, &id);
    ogg_stream_packetin(&stream, &comments);
    ogg_stream_packetin(&stream, &codebooks);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) AppendPage(page, out);

    float** buffer = vorbis_analysis_buffer(&dsp, frames);
    for (int i = 0; i < frames; ++i) {
        buffer[0][i] = ToneAt(kLeft, i, rate);
        if (channels == 2) buffer[1][i] = ToneAt(kRight, i, rate);
    }
    vorbis_analysis_wrote(&dsp, frames);
    vorbis_analysis_wrote(&dsp, 0);  // end of stream
    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
            ogg_stream_packetin(&stream, &packet);
            while (ogg_stream_pageout(&stream, &page) != 0) AppendPage(page, out);
        }
    }
    while (ogg_stream_flush(&stream, &page) != 0) AppendPage(page, out);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

/// Root-mean-square difference between channel `channel` of `interleaved` and `tone`.
float ToneError(const std::vector<float>& interleaved, int channels, int channel, const Tone& tone,
                int rate) {
    const int frames = static_cast<int>(interleaved.size()) / channels;
    double sum = 0.0;
    for (int i = 0; i < frames; ++i) {
        const double d =
            interleaved[static_cast<std::size_t>(i) * channels + channel] - ToneAt(tone, i, rate);
        sum += d * d;
    }
    return frames > 0 ? static_cast<float>(std::sqrt(sum / frames)) : 1.0f;
}

// The coding error of these tones is about 0.004; a shift by a single sample already makes
// more than 0.02, and a wrong rate or swapped channels far more.
constexpr float kMaxError = 0.01f;

struct StreamCase {
    const char* name;
    int channels;
    int rate;
    int frames;
};

class OggDecode : public testing::TestWithParam<StreamCase> {};

TEST_P(OggDecode, GivesBackTheEncodedLayoutLengthAndTones) {
    const StreamCase& c = GetParam();
    const std::string ogg = EncodeTones(c.channels, c.rate, c.frames);
    std::string error;
    auto sound =
        ogg_file::Decode({reinterpret_cast<const unsigned char*>(ogg.data()), ogg.size()}, error);
    ASSERT_TRUE(sound) << error;
    EXPECT_EQ(sound->channels, c.channels);
    EXPECT_EQ(sound->frequency, c.rate);
    ASSERT_EQ(sound->samples.size(), static_cast<std::size_t>(c.frames) * c.channels);
    EXPECT_LT(ToneError(sound->samples, c.channels, 0, kLeft, c.rate), kMaxError);
    if (c.channels == 2) {
        EXPECT_LT(ToneError(sound->samples, 2, 1, kRight, c.rate), kMaxError);
    }
}

INSTANTIATE_TEST_SUITE_P(Streams, OggDecode,
                         testing::Values(StreamCase{"MonoHalfSecond", 1, 44100, 22050},
                                         // not a whole number of Vorbis blocks
                                         StreamCase{"Stereo48kOddLength", 2, 48000, 12345}),
                         [](const auto& info) { return std::string(info.param.name); });

std::optional<PcmSound> DecodeBytes(const std::string& ogg, std::string& error) {
    return ogg_file::Decode({reinterpret_cast<const unsigned char*>(ogg.data()), ogg.size()},
                            error);
}

/// Where each page of `ogg` starts.
std::vector<std::size_t> PageStarts(const std::string& ogg) {
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at + 27 <= ogg.size() && ogg.compare(at, 4, "OggS") == 0;) {
        starts.push_back(at);
        const auto segments = static_cast<unsigned char>(ogg[at + 26]);
        std::size_t body = 0;
        for (std::size_t i = 0; i < segments; ++i)
            body += static_cast<unsigned char>(ogg[at + 27 + i]);
        at += 27 + segments + body;
    }
    return starts;
}

/// `ogg` with its last page claiming `frames` as its end position, checksum made valid again.
std::string ClaimingLength(std::string ogg, std::uint64_t frames) {
    const std::size_t last = PageStarts(ogg).back();
    std::memcpy(ogg.data() + last + 6, &frames, 8);  // little-endian granule position
    auto* bytes = reinterpret_cast<unsigned char*>(ogg.data());
    const auto segments = bytes[last + 26];
    ogg_page page;
    page.header = bytes + last;
    page.header_len = 27 + segments;
    page.body = page.header + page.header_len;
    page.body_len = static_cast<long>(ogg.size() - last) - page.header_len;
    ogg_page_checksum_set(&page);
    return ogg;
}

TEST(OggFile, ALengthClaimedInTheLastPageIsNotTrusted) {
    constexpr int kFrames = 4410;
    const std::string ogg = ClaimingLength(EncodeTones(1, 44100, kFrames), std::uint64_t{1} << 40);
    std::string error;
    auto sound = DecodeBytes(ogg, error);
    ASSERT_TRUE(sound) << error;
    // What decodes is the real audio, at most a block more, whatever the last page says.
    EXPECT_LE(sound->samples.size(), std::size_t{kFrames + 2048});
}

TEST(OggFile, DamagedStreamsDecodeOrFailWithAReason) {
    const std::string whole = EncodeTones(2, 44100, 8000);
    std::vector<std::string> damaged;
    for (std::size_t cut : {std::size_t{30}, whole.size() / 3, whole.size() / 2, whole.size() - 7})
        damaged.push_back(whole.substr(0, cut));
    // Scattered bytes of every page overwritten, each variant from a fixed seed.
    std::mt19937 random(7);
    for (int variant = 0; variant < 48; ++variant) {
        std::string bytes = whole;
        for (int hit = 0; hit < 1 + variant % 4; ++hit) {
            const std::size_t at = 28 + random() % (bytes.size() - 28);
            bytes[at] = static_cast<char>(random());
        }
        damaged.push_back(std::move(bytes));
    }
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        std::string error;
        auto sound = DecodeBytes(damaged[i], error);
        if (!sound) {
            EXPECT_FALSE(error.empty()) << "variant " << i;
        }
    }
}

TEST(OggFile, AStreamOutsideTheRateLimitsIsRefused) {
    std::string error;
    EXPECT_FALSE(DecodeBytes(EncodeTones(1, 192000, 4000), error));
    EXPECT_NE(error.find("192000 Hz"), std::string::npos) << error;
}

TEST(OggClipFile, LoadsThroughResourcesAsStereoAtTheMixerRate) {
    AssetFolder assets;
    RegisterAudioLoaders();
    constexpr int kRate = 22050;
    assets.Write("Sounds/Tools/Tone.ogg", EncodeTones(1, kRate, kRate / 4));
    auto clip = Resources::Load<AudioClip>("sounds/tools/tone");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "Tone");
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), AudioClip::kFrequency);
    EXPECT_NEAR(clip->length(), 0.25f, 2.0f / kRate);
    // A mono clip plays the same on both sides, at its own pitch after resampling.
    EXPECT_LT(ToneError(clip->data(), 2, 0, kLeft, AudioClip::kFrequency), kMaxError);
    EXPECT_LT(ToneError(clip->data(), 2, 1, kLeft, AudioClip::kFrequency), kMaxError);
}

}  // namespace
}  // namespace engine::test
