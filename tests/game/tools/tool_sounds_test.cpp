/*
 * Checks the salon's tool sounds over simulated frames. Pick-up sounds take a free source from a
 * pool of five, unique sounds each keep a source of their own, and the tool loops are fields
 * filled here as the scene would fill them. Start builds the pool and the cutting loop, so SetUp
 * runs one frame before any test. The later tests follow volumes frame by frame to tell loops that
 * switch at once from those that fade.
 */
#include "game/tools/tool_sounds.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "game/audio/fade_out_sound.h"
#include "game/audio/sound_fixture.h"

using namespace salon;
using salon::testing::SoundTest;

namespace {

class ToolSoundsTest : public SoundTest {
  protected:
    // The clip files come first, as the components load them by name. Their lengths matter: at
    // 0.05 s a frame, a pick-up sound of 0.2 s lasts four frames and the 0.3 s snip lasts six.
    void SetUp() override {
        SoundTest::SetUp();
        for (const char* clip :
             {"comb_select", "curl_select", "straightener_select", "spray_select", "shower_select",
              "scissors_select", "hairdry_select", "grow_select", "frizz_select", "shave_select",
              "shampoo_select", "towel_select", "razor_select", "shave_action2"})
            WriteClip(clip, 0.2f);
        WriteClip("scissors_action", 0.3f);
        WriteClip("loop", 1.0f);
        engine::GameObject* go = engine::GameObject::Create("Sounds");
        sounds = go->AddComponent<ToolSounds>();
        // One source per field, since each loop is started, stopped and faded on its own.
        for (auto* field : {&sounds->razor, &sounds->blowDry, &sounds->shower, &sounds->grow,
                            &sounds->spray, &sounds->curl, &sounds->straighten, &sounds->frizz,
                            &sounds->shampoo, &sounds->showerHitsHead}) {
            auto* source = go->AddComponent<engine::AudioSource>();
            source->SetClip(engine::Resources::Load<engine::AudioClip>("Sounds/loop"));
            source->loop = true;
            *field = source;
        }
        Frames(1);  // Start builds the pool and the cutting loop
    }
    int PooledPlaying() const {
        int playing = 0;
        for (const auto& source : sounds->reusableAudioSources) playing += source->isPlaying();
        return playing;
    }

    ToolSounds* sounds = nullptr;
};

}  // namespace

TEST_F(ToolSoundsTest, StartMakesFivePooledSourcesAndAStoppedCuttingLoop) {
    EXPECT_EQ(sounds->reusableAudioSources.size(), 5u);
    ASSERT_TRUE(sounds->shaveMachineHitsHair);
    EXPECT_EQ(ClipOf(sounds->shaveMachineHitsHair.get()), "shave_action2");
    EXPECT_TRUE(sounds->shaveMachineHitsHair->loop);
    EXPECT_FALSE(sounds->shaveMachineHitsHair->isPlaying());
}

TEST_F(ToolSoundsTest, PickUpSoundFollowsTheActiveTool) {
    struct Case {
        ActiveTool tool;
        const char* clip;
    } cases[] = {{kComb, "comb_select"},
                 {kCurl, "curl_select"},
                 {kStraighten, "straightener_select"},
                 {kColor, "spray_select"},
                 {kShower, "shower_select"},
                 {kCut, "scissors_select"},
                 {kBlowDry, "hairdry_select"},
                 {kGrow, "grow_select"},
                 {kFrizz, "frizz_select"},
                 {kShave, "shave_select"},
                 {kShampoo, "shampoo_select"},
                 {kTowel, "towel_select"},
                 {kRazor, "razor_select"},
                 {kCamera, ""},
                 {kNoTool, ""}};
    for (const Case& c : cases) {
        // DidSelectTool takes no argument and reads the shared state, so the tool has to be set
        // first.
        SharedGameState::Instance().setActiveTool(c.tool);
        sounds->DidSelectTool();
        std::string heard;
        for (const auto& source : sounds->reusableAudioSources)
            if (source->isPlaying()) heard = ClipOf(source.get());
        EXPECT_EQ(heard, c.clip) << c.tool;
        // Frees the pool for the next case. Without it the five sources would run out after five
        // tools, and an earlier clip could be taken for the present one.
        for (const auto& source : sounds->reusableAudioSources) source->Stop();
    }
}

TEST_F(ToolSoundsTest, SixthPickUpSoundWithAllFiveBusyIsDropped) {
    SharedGameState::Instance().setActiveTool(kComb);
    // All six calls fall within one frame, so none of the first five sounds has ended when the
    // sixth asks for a source.
    for (int i = 0; i < 6; ++i) sounds->DidSelectTool();
    EXPECT_EQ(PooledPlaying(), 5);
    // 0.3 s, past the end of the 0.2 s clips. A sixth sound waiting behind them would still be
    // playing now.
    Frames(6);
    EXPECT_EQ(PooledPlaying(), 0);  // nothing was queued behind the five
}

TEST_F(ToolSoundsTest, UniqueSnipDoesNotRestartWhileSounding) {
    sounds->PlayUniqueSound("scissors_action");
    ASSERT_EQ(sounds->permanentAudioSources.size(), 1u);
    // Sources are kept by clip name, and the same one is used again later, so this reference stays
    // good for the whole test.
    const auto snip = sounds->permanentAudioSources.at("scissors_action");
    // Five frames reach 0.25 s, still inside the 0.3 s clip. A restart would show as a time back
    // near 0.
    for (int frame = 1; frame <= 5; ++frame) {
        Frames(1);
        sounds->PlayUniqueSound("scissors_action");
        EXPECT_NEAR(snip->time(), 0.05f * frame, 1e-3f) << frame;  // running on, not restarted
    }
    // Brings the total to 0.35 s, so the snip has ended and the next call may start it again, on
    // the same source.
    Frames(2);
    ASSERT_FALSE(snip->isPlaying());
    sounds->PlayUniqueSound("scissors_action");
    EXPECT_TRUE(snip->isPlaying());
    EXPECT_EQ(sounds->permanentAudioSources.size(), 1u);
}

TEST_F(ToolSoundsTest, HeatLoopsFadeInOthersStartAtOnce) {
    sounds->PlayCurl();
    sounds->PlayRazor();
    EXPECT_TRUE(sounds->curl->isPlaying());
    // The curl loop is already playing but silent: its fade begins at 0 and takes kSteps frames to
    // reach full volume.
    EXPECT_FLOAT_EQ(sounds->curl->volume, 0.0f);
    EXPECT_FLOAT_EQ(sounds->razor->volume, 1.0f);
    Frames(FadeOutSound::kSteps);
    EXPECT_FLOAT_EQ(sounds->curl->volume, 1.0f);
}

TEST_F(ToolSoundsTest, StopAllStopsMotorShowerAndGrowthAtOnceAndFadesTheRest) {
    sounds->PlayRazor();
    sounds->PlayShower();
    sounds->PlayGrow();
    sounds->PlayBlowDry();
    sounds->PlaySpray();
    sounds->PlayWaterHitsHeadSound();
    // Started on its source directly, yet StopAllSounds must fade it like the loops started
    // through a method.
    sounds->shampoo->Play();
    sounds->StopAllSounds();
    EXPECT_FALSE(sounds->razor->isPlaying());
    EXPECT_FALSE(sounds->shower->isPlaying());
    EXPECT_FALSE(sounds->grow->isPlaying());
    EXPECT_FALSE(sounds->showerHitsHead->isPlaying());
    // One step takes a tenth off the volume, from 1.0 to 0.9.
    Frames(1);
    for (auto* fading : {sounds->blowDry.get(), sounds->spray.get(), sounds->shampoo.get()}) {
        EXPECT_TRUE(fading->isPlaying());
        EXPECT_NEAR(fading->volume, 0.9f, 1e-4f);
    }
    // Together with the frame above this makes kSteps, the full length of the fade.
    Frames(FadeOutSound::kSteps - 1);
    for (auto* fading : {sounds->blowDry.get(), sounds->spray.get(), sounds->shampoo.get()}) {
        EXPECT_FALSE(fading->isPlaying());
        // The volume is put back once the source has stopped, or the next start would be silent.
        EXPECT_FLOAT_EQ(fading->volume, 1.0f);
    }
}
