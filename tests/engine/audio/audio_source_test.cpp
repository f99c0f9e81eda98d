// Sources on the null device: playback follows the engine clock.
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component_registry.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/json_archive.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/platform/engine_components.h"
#include "support/temp_folder.h"
#include "wav_bytes.h"

using namespace engine;
using namespace engine::test;

namespace {

// The clip is mono at the mixer's own rate, so its length is simply the sample count over
// kFrequency: 0.5f gives half of kFrequency samples. The values are zero because the tests that
// use it look at time and state, not at sound.
std::shared_ptr<AudioClip> Silence(float seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * AudioClip::kFrequency), 0.0f);
    return AudioClip::FromSamples("silence", samples, 1, AudioClip::kFrequency);
}

// The device is installed before the source is created, so the source finds the null device in
// place. `source` is a borrowed pointer that belongs to its game object; once a test destroys that
// object the pointer must not be used again.
class NullDeviceSource : public testing::Test {
  protected:
    NullDeviceSource() {
        Audio::Install(eng, AudioDeviceKind::Null);
        source = GameObject::Create("Sounds")->AddComponent<AudioSource>();
    }

    Engine eng;
    AudioSource* source;
};

TEST_F(NullDeviceSource, AClipEndsWhenEngineTimeReachesItsLength) {
    source->SetClip(Silence(0.5f));
    source->Play();
    // Four steps of 0.1 s bring the clip to 0.4 s of its 0.5 s, so it still plays. The tolerance
    // covers the rounding of repeated float steps. The fifth step reaches the end, which stops the
    // source and puts its time back to exactly zero.
    for (int i = 0; i < 4; ++i) eng.Step(0.1f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.4f, 1e-4f);
    eng.Step(0.1f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(NullDeviceSource, ALoopingClipKeepsPlayingAndItsTimeWraps) {
    source->SetClip(Silence(0.5f));
    source->loop = true;
    source->Play();
    // Seven steps are 0.7 s, one full pass of 0.5 s and 0.2 s into the second, so the time must be
    // the remainder and not the total.
    for (int i = 0; i < 7; ++i) eng.Step(0.1f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.2f, 1e-4f);
}

TEST_F(NullDeviceSource, OddFrameTimesAddUpToTheRightLength) {
    source->SetClip(Silence(1.0f));
    source->Play();
    // 1/60 has no exact float value, so the sum of sixty steps may miss 1.0 by a rounding error.
    // The source must still play after 59 steps (about 0.983 s) and end on the 60th, not one frame
    // late.
    for (int i = 0; i < 59; ++i) eng.Step(1.0f / 60.0f);
    EXPECT_TRUE(source->isPlaying());
    eng.Step(1.0f / 60.0f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(NullDeviceSource, DisablingStopsAndADisabledSourceDoesNotPlay) {
    LogCapture log;
    source->SetClip(Silence(1.0f));
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    // Play on a disabled source is refused with a warning and not kept for later, so the source
    // stays stopped.
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log.Contains("not played", LogLevel::Warning));
}

TEST_F(NullDeviceSource, MasterVolumeIsTheMixersAndDestroyingASourceFreesItsVoice) {
    // A silent mixer still counts its voices: with the master volume at zero, Play takes up one
    // voice, and destroying the object must give it back at once, without waiting for a step.
    Audio::SetMasterVolume(0.0f);
    EXPECT_EQ(Audio::masterVolume(), 0.0f);
    source->SetClip(Silence(1.0f));
    source->Play();
    EXPECT_EQ(Audio::device().mixer().playingVoiceCount(), 1);
    DestroyImmediate(source->gameObject());
    EXPECT_EQ(Audio::device().mixer().playingVoiceCount(), 0);
    // The engine has to step on without the destroyed source; from here `source` dangles, so only
    // the mixer and the engine are used.
    eng.Step(0.1f);
}

TEST_F(NullDeviceSource, ItsGroupReachesTheMixerWithItsNextPlay) {
    source->SetClip(
        AudioClip::FromSamples("tone", std::vector<float>(4410, 0.5f), 1, AudioClip::kFrequency));
    source->loop = true;
    // The group is set before Play because it travels to the mixer with that call.
    source->group = 2;
    Audio::SetGroupVolume(2, 0.0f);
    source->Play();
    // Filled with ones so that zeros afterwards prove Mix wrote the buffer. Eight floats hold four
    // stereo frames.
    std::vector<float> out(8, 1.0f);
    Audio::device().mixer().Mix(out.data(), 4);
    for (float v : out) EXPECT_EQ(v, 0.0f) << "the source's group is switched off";
    // A group's volume works on voices that already play: with no second Play, the next Mix gives
    // the tone's full 0.5.
    Audio::SetGroupVolume(2, 1.0f);
    Audio::device().mixer().Mix(out.data(), 4);
    EXPECT_FLOAT_EQ(out[0], 0.5f);
    EXPECT_FLOAT_EQ(Audio::groupVolume(2), 1.0f);
}

class AudioSourceFromFile : public NullDeviceSource {
  protected:
    AudioSourceFromFile() {
        std::filesystem::create_directories(root / "Sounds");
        // PCM, mono, 16-bit: 2205 samples at 22050 Hz last 0.1 s, the length the scene test
        // expects after resampling.
        const auto wav = MakeWav({1, 1, 22050, 16}, Pcm16(std::vector<std::int16_t>(2205, 1000)));
        std::ofstream(root / "Sounds" / "comb_select.wav", std::ios::binary)
            .write(reinterpret_cast<const char*>(wav.data()),
                   static_cast<std::streamsize>(wav.size()));
        // Carries the RIFF and WAVE marks but stops right after the format chunk's tag, so it is
        // found by name and then fails to decode.
        std::ofstream(root / "Sounds" / "broken.wav") << "RIFF....WAVEfmt ";
        // Resources is shared static state, so what earlier tests left is dropped first. The root
        // is set only after both files are written, because setting it is what indexes the folder.
        Resources::Reset();
        Resources::SetRoot(root);
        RegisterEngineComponents();
    }
    ~AudioSourceFromFile() override { Resources::Reset(); }
    // Follows the steps of loading a scene: the component is attached, its fields are read from
    // JSON, and only then is the object awakened. Awakening earlier would run before `clip` and
    // `playOnAwake` have their values.
    AudioSource* Load(const nlohmann::json& fields) {
        GameObject* go = GameObject::Create("Radio");
        Component* c = go->AttachComponent(ComponentRegistry::Create("AudioSource"), false);
        JsonReadArchive archive(fields, "AudioSource on 'Radio'");
        c->Reflect(archive);
        go->Awaken();
        return dynamic_cast<AudioSource*>(c);
    }

    // `folder` must stay declared before `root`, which is initialised from its path.
    TempFolder folder;
    const std::filesystem::path root = folder.path();
};

TEST_F(AudioSourceFromFile, ASceneFileSourceLoadsItsClipAndPlaysOnAwake) {
    // The path differs in case from the file on disk and has no ending, yet it must find
    // Sounds/comb_select.wav. The clip's name comes from the file, not from the path as written
    // here.
    AudioSource* s = Load(
        {{"clip", "sounds/Comb_Select"}, {"loop", true}, {"volume", 0.5f}, {"playOnAwake", true}});
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->clip(), nullptr);
    EXPECT_EQ(s->clip()->name(), "comb_select");
    EXPECT_NEAR(s->clip()->length(), 0.1f, 1e-4f);  // 22050 Hz, resampled to the mixer's rate
    EXPECT_TRUE(s->loop);
    EXPECT_FLOAT_EQ(s->volume, 0.5f);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourceFromFile, ADamagedOrMissingClipIsNullWithAWarningAndTheSourceStaysQuiet) {
    LogCapture log;
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/broken"), nullptr);
    EXPECT_TRUE(log.Contains("broken", LogLevel::Warning));
    // A missing clip does not stop the source from being created: it comes back with a null clip,
    // and playOnAwake then has nothing to play.
    AudioSource* s = Load({{"clip", "Sounds/nothing_here"}, {"playOnAwake", true}});
    EXPECT_EQ(s->clip(), nullptr);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(log.Contains("nothing_here", LogLevel::Warning));
}

TEST(AudioClipFile, ADamagedOggIsNullWithAWarning) {
    const TempFolder folder;
    const auto file = folder / "audio_clip_damaged.ogg";
    std::ofstream(file) << "OggS but not really a stream";
    LogCapture log;
    EXPECT_EQ(AudioClip::Load(file), nullptr);
    EXPECT_TRUE(log.Contains("not an Ogg Vorbis stream", LogLevel::Warning));
}

}  // namespace
