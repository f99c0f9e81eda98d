// What AudioClip takes from a decoder: formats it can play, nothing that would resample into
// gigabytes.
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/pcm_sound.h"
#include "engine/core/asset_folder.h"
#include "engine/core/resources.h"

namespace engine::test {
namespace {

// `seconds` may be 0: the test adds one frame to the length, so such a case still has sound data
// and tests the rate or the channels alone.
struct ClipCase {
    const char* name;
    int channels;
    int frequency;
    int seconds;
    bool loads;
};

class ClipFormats : public testing::TestWithParam<ClipCase> {};

TEST_P(ClipFormats, LoadOnlyWithinTheRateAndLengthLimits) {
    const ClipCase& c = GetParam();
    // The cast comes first so that the product is computed in size_t and not in int. The extra
    // `channels` samples make one more frame: 1 channel at 1 Hz for 10 s gives 11 samples.
    const std::vector<float> samples(
        static_cast<std::size_t>(c.channels) * c.frequency * c.seconds + c.channels, 0.0f);
    auto clip = AudioClip::FromSamples(c.name, samples, c.channels, c.frequency);
    EXPECT_EQ(clip != nullptr, c.loads);
}

// The limits are tried from both sides. The length cases use the lowest rate, which keeps their
// buffers as small as possible.
INSTANTIATE_TEST_SUITE_P(
    Formats, ClipFormats,
    testing::Values(ClipCase{"OneHertz", 1, 1, 10, false},
                    ClipCase{"JustBelowTheLowestRate", 1, PcmSound::kMinFrequency - 1, 0, false},
                    ClipCase{"LowestRate", 1, PcmSound::kMinFrequency, 0, true},
                    ClipCase{"HighestRate", 2, PcmSound::kMaxFrequency, 0, true},
                    ClipCase{"JustAboveTheHighestRate", 2, PcmSound::kMaxFrequency + 1, 0, false},
                    ClipCase{"LongestClip", 1, PcmSound::kMinFrequency, PcmSound::kMaxSeconds - 1,
                             true},
                    ClipCase{"LongerThanTheLimit", 1, PcmSound::kMinFrequency,
                             PcmSound::kMaxSeconds + 1, false},
                    ClipCase{"ThreeChannels", 3, 44100, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AudioClipFile, AWavAtOneHertzIsAFailedLoad) {
    AssetFolder assets;
    // Without a loader for audio files the null below could not be put down to the clip's rate.
    RegisterAudioLoaders();
    // Mono 16-bit PCM at 1 Hz with eight samples.
    const std::string wav(
        "RIFF\x34\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x01\0\0\0\x02\0\0\0"
        "\x02\0\x10\0data\x10\0\0\0"
        "\x64\0\x64\0\x64\0\x64\0\x64\0\x64\0\x64\0\x64\0",
        60);
    // The text holds zero bytes, so its length is given explicitly: 44 bytes of header and 16 of
    // samples make 60.
    assets.Write("Sounds/Slow.wav", wav);
    EXPECT_EQ(Resources::Load<AudioClip>("sounds/slow"), nullptr);
}

}  // namespace
}  // namespace engine::test
