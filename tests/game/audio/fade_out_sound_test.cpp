/*
 * Checks volume fades that move one step a frame and are carried by a fader component on the
 * object that holds the source. Two looping sources share one holder, so a test can tell whether a
 * fade touches only its own source. Each test starts a fade, steps frames of 0.05 s and reads the
 * volume, the playing state and the number of faders left.
 */
#include "game/audio/fade_out_sound.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "game/audio/sound_fixture.h"

using namespace salon;
using salon::testing::SoundTest;

namespace {

class FadeTest : public SoundTest {
  protected:
    void SetUp() override {
        SoundTest::SetUp();
        // At 0.05 s a frame this clip lasts 10 frames, as long as a fade, so the sources loop to
        // keep a stop from being the clip's own end.
        WriteClip("loop", 0.5f);
        holder = engine::GameObject::Create("Sounds");
        first = AddLoop();
        second = AddLoop();
    }
    engine::AudioSource* AddLoop() {
        auto* source = holder->AddComponent<engine::AudioSource>();
        source->SetClip(engine::Resources::Load<engine::AudioClip>("Sounds/loop"));
        source->loop = true;
        return source;
    }
    int FaderCount() const {
        return static_cast<int>(holder->GetComponents<FadeOutSound>().size());
    }

    engine::GameObject* holder = nullptr;
    engine::AudioSource* first = nullptr;
    engine::AudioSource* second = nullptr;
};

}  // namespace

TEST_F(FadeTest, FadeOutStepsDownTenTimesThenStopsWithTheVolumeBackAtOne) {
    first->Play();
    FadeOutSound::FadeOutAudioSource(first);
    ASSERT_EQ(FaderCount(), 1);
    // The last step stays out of the loop because it stops the source and puts the volume back to
    // 1 in the same frame.
    for (int step = 1; step < FadeOutSound::kSteps; ++step) {
        Frames(1);
        EXPECT_NEAR(first->volume, 1.0f - 0.1f * step, 1e-4f) << step;
        EXPECT_TRUE(first->isPlaying());
    }
    Frames(1);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_FLOAT_EQ(first->volume, 1.0f);
    EXPECT_EQ(FaderCount(), 0);
}

TEST_F(FadeTest, FadeOutOfASilentSourceDoesNothing) {
    FadeOutSound::FadeOutAudioSource(first);
    EXPECT_EQ(FaderCount(), 0);
}

TEST_F(FadeTest, FadeInDuringAFadeOutAbandonsItAndRisesFromZero) {
    first->Play();
    FadeOutSound::FadeOutAudioSource(first);
    // Three steps bring the volume to about 0.7, so the 0 read below comes from the fade-in and
    // not from the old fade.
    Frames(3);
    FadeOutSound::FadeInAudioSource(first);
    EXPECT_FLOAT_EQ(first->volume, 0.0f);
    EXPECT_TRUE(first->isPlaying());
    for (int step = 1; step <= FadeOutSound::kSteps; ++step) {
        Frames(1);
        EXPECT_NEAR(first->volume, 0.1f * step, 1e-4f) << step;
        EXPECT_TRUE(first->isPlaying()) << step;
    }
    // The fader of a fade-in may outlive its last volume step by a frame, so the count is read one
    // frame later.
    Frames(1);
    EXPECT_EQ(FaderCount(), 0);
    EXPECT_TRUE(first->isPlaying());
}

TEST_F(FadeTest, FadeInLeavesTheFadeOutOfAnotherSourceOnTheSameObjectRunning) {
    first->Play();
    FadeOutSound::FadeOutAudioSource(first);
    FadeOutSound::FadeInAudioSource(second);
    Frames(FadeOutSound::kSteps + 1);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_TRUE(second->isPlaying());
    EXPECT_FLOAT_EQ(second->volume, 1.0f);
}
