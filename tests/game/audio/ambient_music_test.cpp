/*
 * Steps the engine at 60 frames a second through the start scene's music. The jingle stays silent
 * and the logo still until PlayAmbient releases both, and the drum loop is made only once the
 * jingle has stopped. A single test walks these stages in order, since each needs the state the
 * one before it left.
 */
#include "game/audio/ambient_music.h"

#include <gtest/gtest.h>

#include "engine/anim/animation_module.h"
#include "engine/anim/animation_state.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "support/clip_player.h"

using namespace salon;

// On the generated clips: the null device plays them out with the frame clock.
TEST(AmbientMusicTest, TheLogoWaitsThenTheJingleThenTheDrumLoopWithoutOverlap) {
    engine::Engine eng;
    engine::Resources::SetRoot(STRAND_ASSETS_DIR);
    engine::Audio::Install(eng, engine::AudioDeviceKind::Null);
    engine::AnimationModule::Install(eng);
    engine::Audio::SetMasterVolume(0.0f);  // sound off runs the same, silently
    engine::Animation* logo =
        PlayerWith(engine::GameObject::Create(AmbientMusic::kLogoName), {AmbientMusic::kLogoClip});
    auto* music = engine::GameObject::Create("FadeInStartScene")->AddComponent<AmbientMusic>();
    constexpr float kDt = 1.0f / 60.0f;
    // Half a second passes without PlayAmbient, so the checks below show that nothing starts by
    // itself.
    for (int i = 0; i < 30; ++i) eng.Step(kDt);
    ASSERT_TRUE(music->jingle);
    ASSERT_NE(music->jingle->clip(), nullptr);
    EXPECT_FALSE(music->jingle->isPlaying());
    EXPECT_FALSE(music->drumloop);
    EXPECT_FLOAT_EQ(logo->GetState(AmbientMusic::kLogoClip)->time, 0.0f) << "the logo holds";

    music->PlayAmbient();
    eng.Step(kDt);
    EXPECT_GT(logo->GetState(AmbientMusic::kLogoClip)->time, 0.0f);
    // The step above has already played one frame of the jingle, so the count starts at 1.
    int frames = 1;
    // The cap of 1800 frames, 30 s, ends the loop even if the jingle never stops.
    while (music->jingle->isPlaying() && frames < 60 * 30) {
        EXPECT_FALSE(music->drumloop) << frames;
        eng.Step(kDt);
        ++frames;
    }
    EXPECT_FALSE(music->jingle->isPlaying());
    ASSERT_TRUE(music->drumloop) << "begins in the frame the jingle is found ended";
    EXPECT_TRUE(music->drumloop->isPlaying());
    EXPECT_TRUE(music->drumloop->loop);
    EXPECT_NEAR(frames * kDt, music->jingle->clip()->length(), 2 * kDt);
    engine::Resources::Reset();
}
