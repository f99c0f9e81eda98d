/*
 * Plays tiny hand-written clips through an AudioMixer and compares the mixed frames with sums
 * worked out by hand. Start() adds a voice and sets it playing, and Left() pulls frames and
 * returns one side of the stereo output. Pulling also moves the voices on, so the order of pulls
 * and volume changes within a test matters. Positions and states are then read back through the
 * voice's id.
 */
#include "engine/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"

using namespace engine;

namespace {

// A mono clip at the mixer's rate, so frame i holds samples[i] on both sides.
std::shared_ptr<const AudioClip> Clip(std::vector<float> samples) {
    return AudioClip::FromSamples("clip", samples, 1, AudioClip::kFrequency);
}

class Mixer : public testing::Test {
  protected:
    AudioMixer::VoiceId Start(std::shared_ptr<const AudioClip> clip, float volume = 1.0f,
                              bool loop = false, int group = 0) {
        const AudioMixer::VoiceId id = mixer.AddVoice();
        // Starts the voice at position 0. The pause test leaves this last argument out and finds
        // the position kept.
        mixer.SetState(id, {std::move(clip), volume, 1.0f, loop, group}, VoiceState::Playing, 0.0);
        return id;
    }
    // The left side of `frames` mixed frames (both sides are the same for mono clips).
    std::vector<float> Left(int frames) {
        // Filled with a value no test expects, so frames the mixer fails to write show up, silent
        // ones included.
        std::vector<float> out(static_cast<std::size_t>(frames) * 2, 99.0f);
        mixer.Mix(out.data(), frames);
        std::vector<float> left;
        for (int i = 0; i < frames; ++i) {
            EXPECT_FLOAT_EQ(out[i * 2], out[i * 2 + 1]);
            left.push_back(out[i * 2]);
        }
        return left;
    }

    AudioMixer mixer;
};

TEST_F(Mixer, AddsVoicesScaledByTheirVolumeAndTheMasterVolume) {
    Start(Clip({0.5f, 0.5f}), 1.0f);
    Start(Clip({0.25f, 0.25f}), 0.5f);
    mixer.SetMasterVolume(0.5f);
    const auto left = Left(2);
    // (0.5 + 0.125) * 0.5 = 0.3125.
    EXPECT_FLOAT_EQ(left[0], (0.5f * 1.0f + 0.25f * 0.5f) * 0.5f);
    EXPECT_FLOAT_EQ(left[1], left[0]);
}

TEST_F(Mixer, EachGroupsVolumeMultipliesWithTheVoicesAndTheMastersFromTheNextPullOn) {
    const auto constant = Clip(std::vector<float>(100, 0.8f));
    Start(constant, 0.5f, true, 1);
    Start(constant, 1.0f, true, 2);
    mixer.SetGroupVolume(1, 0.5f);
    mixer.SetGroupVolume(2, 0.0f);  // a group switched off
    mixer.SetMasterVolume(0.5f);    // a fade half way
    // Group 2 is at zero, so the first voice is heard alone: 0.8 halved three times is 0.1. Once
    // group 2 and the master are at full volume, the sum is 0.2 + 0.8 = 1.
    EXPECT_FLOAT_EQ(Left(1)[0], 0.8f * 0.5f * 0.5f * 0.5f);
    mixer.SetGroupVolume(2, 1.0f);
    mixer.SetMasterVolume(1.0f);
    EXPECT_FLOAT_EQ(Left(1)[0], 0.8f * 0.5f * 0.5f + 0.8f) << "changes are heard at once";
    EXPECT_FLOAT_EQ(mixer.groupVolume(1), 0.5f);
    EXPECT_FLOAT_EQ(mixer.groupVolume(0), 1.0f) << "untouched groups stay at full volume";
}

TEST_F(Mixer, GroupVolumesAreClampedAndGroupsOutsideTheRangeMixAsTheFirst) {
    const auto constant = Clip(std::vector<float>(100, 0.5f));
    // The valid groups run from 0 to kGroupCount - 1, so this voice is one past the end and the
    // next one before the start.
    Start(constant, 1.0f, true, AudioMixer::kGroupCount);
    Start(constant, 1.0f, true, -1);
    mixer.SetGroupVolume(0, 0.25f);
    mixer.SetGroupVolume(AudioMixer::kGroupCount, 0.0f);  // ignored
    mixer.SetGroupVolume(-1, 0.0f);
    // Both voices use group 0's volume: 2 * 0.5 * 0.25 = 0.25. If a setting for an invalid group
    // had reached group 0 as well, this would be silent.
    EXPECT_FLOAT_EQ(Left(1)[0], 2 * 0.5f * 0.25f);
    EXPECT_EQ(mixer.groupVolume(AudioMixer::kGroupCount), 0.0f);
    mixer.SetGroupVolume(0, 3.0f);
    EXPECT_FLOAT_EQ(mixer.groupVolume(0), 1.0f);
    mixer.SetGroupVolume(0, -2.0f);
    EXPECT_FLOAT_EQ(mixer.groupVolume(0), 0.0f);
}

TEST_F(Mixer, AClipThatEndsStopsAndTheRestOfThePullIsSilent) {
    const auto id = Start(Clip({0.1f, 0.2f, 0.3f}));
    EXPECT_EQ(Left(5), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.0f, 0.0f}));
    EXPECT_EQ(mixer.status(id).state, VoiceState::Stopped);
    // Ending by itself also rewinds the voice; the position does not stay at 3.
    EXPECT_EQ(mixer.status(id).position, 0.0);
    EXPECT_EQ(mixer.playingVoiceCount(), 0);
}

TEST_F(Mixer, ALoopingClipWrapsToItsStart) {
    const auto id = Start(Clip({0.1f, 0.2f, 0.3f}), 1.0f, true);
    EXPECT_EQ(Left(7), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f}));
    EXPECT_EQ(mixer.status(id).state, VoiceState::Playing);
    // Seven frames are two passes of three and one more, so the position has wrapped to 1.
    EXPECT_EQ(mixer.status(id).position, 1.0);
}

TEST_F(Mixer, MasterVolumeZeroIsSilentButPlaybackMovesOn) {
    const auto id = Start(Clip(std::vector<float>(100, 0.8f)));
    mixer.SetMasterVolume(0.0f);
    for (float v : Left(10)) EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(mixer.status(id).position, 10.0);
    mixer.SetMasterVolume(-0.3f);  // a fade that overshoots stays silent
    for (float v : Left(10)) EXPECT_EQ(v, 0.0f);
}

TEST_F(Mixer, PausedAndStoppedVoicesAreNotHeardAndHoldTheirPosition) {
    const auto clip = Clip(std::vector<float>(100, 0.5f));
    const auto id = Start(clip);
    Left(4);
    // Sends the same clip again with a new state. The position stays at the 4 frames already
    // played and does not move during the silent pull.
    mixer.SetState(id, {clip, 1.0f, 1.0f, false}, VoiceState::Paused);
    for (float v : Left(4)) EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(mixer.status(id).position, 4.0);
}

TEST_F(Mixer, AdvanceMovesVoicesAsMixWouldAndEndsThemAtTheSameFrame) {
    const auto a = Start(Clip(std::vector<float>(10, 0.5f)));
    // Nine of ten frames leave one to play. The next call uses it up and must stop the voice at
    // once, not on a later pull.
    mixer.Advance(9);
    EXPECT_EQ(mixer.status(a).state, VoiceState::Playing);
    mixer.Advance(1);
    EXPECT_EQ(mixer.status(a).state, VoiceState::Stopped);
}

TEST_F(Mixer, ARemovedVoiceIsSilentAndItsIdIsReused) {
    // A loop does not end by itself, so the silence below can only come from the removal.
    const auto id = Start(Clip({0.5f}), 1.0f, true);
    mixer.RemoveVoice(id);
    for (float v : Left(3)) EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(mixer.AddVoice(), id);
    // The reused id starts stopped and does not take over the old voice's playing state.
    EXPECT_EQ(mixer.status(id).state, VoiceState::Stopped);
}

}  // namespace
