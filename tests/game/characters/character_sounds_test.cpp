// The customer's voice answers the animation names of its set: one voice at a time, a name
// held off for 60 frames after it was asked for, a delayed voice dropped by the next request,
// and one of several entries drawn at random.
#include "game/characters/character_sounds.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/audio/sound_fixture.h"

using namespace salon;

namespace {

// Gives the voice a set of entries with clips of 0.5 s, which last 10 frames of 0.05 s. The tests
// ask for animation names and compare the clip that sounds with timeForPlayback, where the frame
// of each accepted request is kept.
class CharacterSoundsTest : public salon::testing::SoundTest {
  protected:
    void SetUp() override {
        SoundTest::SetUp();
        std::filesystem::create_directories(root / "Sounds" / "character_sounds");
        for (const char* clip : {"mm", "hello", "ooh", "wow", "eek"})
            salon::testing::WriteSilentClip(
                root / "Sounds" / "character_sounds" / (std::string(clip) + ".wav"), 0.5f);
        // The root is set again after the clips are written, as WriteClip does for its own.
        engine::Resources::SetRoot(root);
        voice = engine::GameObject::Create("Anton_Sounds")->AddComponent<CharacterSounds>();
        // "razor_start" has three entries for the random draw, "style_start" has a delay, and
        // "reaction1" names a clip that is never written.
        voice->soundInformation = {{"blink", "mm", 0.0f},         {"enter", "hello", 0.0f},
                                   {"razor_start", "ooh", 0.0f},  {"razor_start", "wow", 0.0f},
                                   {"razor_start", "eek", 0.0f},  {"style_start", "wow", 0.5f},
                                   {"reaction1", "missing", 0.0f}};
    }
    /// Name of the clip sounding now, "" for none.
    std::string Voice() const {
        return voice->soundSource && voice->soundSource->isPlaying()
                   ? ClipOf(voice->soundSource.get())
                   : "";
    }
    /// Asks, then lets the routine phase run once (a voice without delay starts there).
    void Ask(const std::string& animation) {
        voice->PlaySoundForAnimation(animation);
        Frames(1);
    }

    // Does nothing if that frame has already been reached.
    void FramesUntil(int frame) {
        while (static_cast<int>(engine::Time::Current().frameCount()) < frame) Frames(1);
    }

    CharacterSounds* voice = nullptr;
};

TEST_F(CharacterSoundsTest,
       ASecondRequestForANameWithinSixtyFramesIsIgnoredAndAnotherNameTakesOver) {
    ASSERT_TRUE(voice->soundSource) << "the source is made when the component is enabled";
    voice->PlaySoundForAnimation("blink");
    const int first = voice->timeForPlayback["blink"];
    Frames(1);
    EXPECT_EQ(Voice(), "mm");
    // Only 5 of the clip's 10 frames have passed, so "mm" would still be heard if the next request
    // did not stop it.
    Frames(4);
    Ask("enter");
    EXPECT_EQ(Voice(), "hello") << "the blink's voice is stopped";

    // "hello" has run out long before this frame, so silence below means that the blink was
    // refused.
    FramesUntil(first + 30);
    voice->PlaySoundForAnimation("blink");
    EXPECT_EQ(voice->timeForPlayback["blink"], first) << "an ignored request changes nothing";
    Frames(1);
    EXPECT_EQ(Voice(), "");
    // The limit itself is tested: a request exactly 60 frames after the first is accepted.
    FramesUntil(first + 60);
    Ask("blink");
    EXPECT_EQ(Voice(), "mm") << "60 frames on, the name is heard again";
}

TEST_F(CharacterSoundsTest, ANameWithoutEntriesIsSilentButHeldOffAllTheSame) {
    Ask("shower_start");
    EXPECT_EQ(Voice(), "");
    // The request is stamped although no entry matches the name.
    EXPECT_EQ(voice->timeForPlayback.count("shower_start"), 1u);
}

TEST_F(CharacterSoundsTest, AMissingClipPlaysNothingAndSaysNothing) {
    engine::LogCapture log;
    Ask("reaction1");
    EXPECT_EQ(Voice(), "");
    EXPECT_FALSE(log.Contains("missing", engine::LogLevel::Warning));
}

TEST_F(CharacterSoundsTest, ADelayedVoiceIsDroppedByTheNextRequestWhichPlaysAfterItsOwnDelay) {
    voice->soundInformation.push_back({"face_spray_start", "eek", 0.3f});
    voice->PlaySoundForAnimation("style_start");  // 0.5 s
    Frames(4);                                    // 0.2 s
    voice->PlaySoundForAnimation("face_spray_start");
    // 0.25 s into the second delay. Counted from the first request it is 0.45 s, so neither voice
    // is due yet.
    Frames(5);
    EXPECT_EQ(Voice(), "") << "within its own 0.3 s";
    Frames(2);
    EXPECT_EQ(Voice(), "eek");
    // The first voice would have been due 10 frames after its request and would last 10 more, so
    // these frames cover nearly all of the time it could be heard.
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        EXPECT_NE(Voice(), "wow") << "the first voice never starts";
    }
}

TEST_F(CharacterSoundsTest, EachOfSeveralEntriesForOneNameIsDrawnAboutEquallyOften) {
    engine::Random::Current().Seed(7);
    std::map<std::string, int> heard;
    constexpr int kRequests = 600;
    for (int i = 0; i < kRequests; ++i) {
        // Each request comes one frame after the last, so without this the 60-frame hold would
        // refuse nearly all of them.
        voice->timeForPlayback.clear();
        Ask("razor_start");
        ++heard[Voice()];
    }
    // A silent request would be counted under "" and make a fourth key.
    ASSERT_EQ(heard.size(), 3u);
    for (const auto& [clip, count] : heard) {
        // An even share is 200 of 600, with a spread of about 11.5, so the bounds of 140 and 260
        // leave room for chance but not for a clearly uneven draw.
        EXPECT_GT(count, kRequests / 3 - 60) << clip;
        EXPECT_LT(count, kRequests / 3 + 60) << clip;
    }
}

}  // namespace
