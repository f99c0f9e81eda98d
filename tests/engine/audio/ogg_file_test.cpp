// Real Ogg Vorbis streams, encoded here with libvorbisenc, through the engine's decoder and the
// .ogg clip loader.
#include "engine/audio/ogg_file.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <numbers>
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
