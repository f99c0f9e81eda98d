#include "engine/audio/sdl_audio_device.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/audio_clip.h"

using namespace engine;

namespace {

TEST(SdlAudioDevice, OpensOnTheDummyDriverAndPullsFromTheMixer) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SdlAudioDevice device;
    ASSERT_TRUE(device.Open());
    EXPECT_EQ(device.obtained().freq, AudioClip::kFrequency);
    EXPECT_EQ(device.obtained().channels, AudioClip::kChannels);

    const std::vector<float> samples(AudioClip::kFrequency, 0.25f);
    auto clip = AudioClip::FromSamples("tone", samples, 1, AudioClip::kFrequency);
    AudioMixer& mixer = device.mixer();
    const auto voice = mixer.AddVoice();
    mixer.SetState(voice, {clip, 1.0f, 1.0f, true}, VoiceState::Playing, 0.0);
    // The dummy driver pulls on its own thread at the real rate; wait for its first pulls.
    // Sleeping between looks leaves the core to that thread on a busy two-core machine, and the
    // deadline is far beyond any scheduling delay: it only keeps a broken device from hanging
    // the run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (mixer.status(voice).position == 0.0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_GT(mixer.status(voice).position, 0.0) << "the device never pulled";
    EXPECT_EQ(mixer.status(voice).state, VoiceState::Playing);
}

}  // namespace
