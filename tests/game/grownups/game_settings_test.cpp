// The game's settings as the game reads them: good values kept, missing ones the default, and a
// value of the wrong kind or out of range reported and replaced by the default; keys the game
// does not know survive its saves; the sound switches and the volume reach the mixer's groups.
#include "game/grownups/game_settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"

namespace salon {
namespace {

class GameSettingsTest : public ::testing::Test {
  protected:
    /// What a fresh start of the game finds in settings.json.
    static void StartWith(const std::string& json) {
        // The temporary stream closes at the end of the line, so the file is complete before
        // Reset() makes the next read go back to it.
        std::ofstream(engine::Settings::FilePath()) << json;
        engine::Settings::Reset();
    }
};

struct ReadCase {
    // Also the last part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    const char* file;
    const char* key;
    float expected;  // a switch reads as 0 or 1
    // Whether the read has to log a warning that names the key; a missing key is no mistake and
    // stays silent.
    bool warned;
};

class GameSettingsRead : public GameSettingsTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(GameSettingsRead, GivesTheStoredValueOnlyWhenItIsAllowed) {
    const ReadCase& c = GetParam();
    StartWith(c.file);
    engine::LogCapture log;
    // Volume and switches have getters of their own; both results go into a float so one table
    // covers them.
    const bool isVolume = std::string(c.key) == GameSettings::kVolume;
    const float read =
        isVolume ? GameSettings::GetVolume() : static_cast<float>(GameSettings::GetSwitch(c.key));
    EXPECT_FLOAT_EQ(read, c.expected);
    EXPECT_EQ(log.Contains(std::string("settings: ") + c.key, engine::LogLevel::Warning), c.warned);
    // With the log emptied, reading the same bad value again must add nothing, so repeated reads
    // do not flood the log.
    log.Clear();
    if (isVolume)
        GameSettings::GetVolume();
    else
        GameSettings::GetSwitch(c.key);
    EXPECT_FALSE(log.Contains("settings:", engine::LogLevel::Warning)) << "reported once";
}

// The default is 1 for the volume and the sound switches but 0 for FirstShowTip. A switch takes
// only 0 or 1: 0.5 lies between them and is still refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameSettingsRead,
    ::testing::Values(
        ReadCase{"good_volume", R"({"volume": 0.25})", "volume", 0.25f, false},
        ReadCase{"good_switch", R"({"sound_music": 0})", "sound_music", 0, false},
        ReadCase{"missing_volume", "{}", "volume", 1.0f, false},
        ReadCase{"missing_switch", "{}", "sound_voices", 1, false},
        ReadCase{"missing_tip", "{}", "FirstShowTip", 0, false},
        ReadCase{"volume_word", R"({"volume": "loud"})", "volume", 1.0f, true},
        ReadCase{"volume_too_big", R"({"volume": 7})", "volume", 1.0f, true},
        ReadCase{"volume_below", R"({"volume": -0.5})", "volume", 1.0f, true},
        ReadCase{"switch_word", R"({"sound_effects": "off"})", "sound_effects", 1, true},
        ReadCase{"switch_two", R"({"sound_music": 2})", "sound_music", 1, true},
        ReadCase{"switch_fraction", R"({"sound_voices": 0.5})", "sound_voices", 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameSettingsTest, ABadValueIsReplacedByTheDefaultAndUnknownKeysSurviveTheSave) {
    StartWith(R"({"volume": "loud", "lang": "fr", "sound_music": 0, "from_a_newer_game": 3})");
    engine::LogCapture log;
    // Goes over the stored values in one pass: the bad volume becomes its default 1.0, while the
    // bad language is removed, leaving the key absent.
    GameSettings::CheckAll();
    EXPECT_TRUE(log.Contains("settings: volume is \"loud\"", engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("settings: lang is \"fr\"", engine::LogLevel::Warning));
    ASSERT_TRUE(GameSettings::Save());
    // Read back from the file itself, to check what was written and not what the settings hold in
    // memory.
    const auto saved = engine::ReadJsonFile(engine::Settings::FilePath());
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["volume"], 1.0);
    EXPECT_FALSE(saved->contains("lang")) << "the first start chooses the language again";
    EXPECT_EQ((*saved)["sound_music"], 0);
    EXPECT_EQ((*saved)["from_a_newer_game"], 3);
}

TEST_F(GameSettingsTest, TheSwitchesAndTheVolumeSetEachGroupsVolumeAndMultiplyWithTheFade) {
    engine::Engine eng;
    StartWith(R"({"sound_voices": 0, "volume": 0.5})");
    GameSettings::StartRun();
    // Group volume is the switch times the volume: 1 x 0.5 for effects, 0 x 0.5 for voices.
    EXPECT_FLOAT_EQ(engine::Audio::groupVolume(kSoundGroupEffects), 0.5f);
    EXPECT_FLOAT_EQ(engine::Audio::groupVolume(kSoundGroupVoices), 0.0f);
    EXPECT_FLOAT_EQ(engine::Audio::groupVolume(kSoundGroupMusic), 0.5f);

    engine::Audio::SetMasterVolume(0.3f);  // a scene fade under way
    GameSettings::SetSwitch(GameSettings::kVoices, true);
    GameSettings::SetSwitch(GameSettings::kMusic, false);
    // 3.0 is clamped to 1.0, so voices, now on, read 1 and music, now off, reads 0 whatever the
    // volume.
    GameSettings::SetVolume(3.0f);
    EXPECT_FLOAT_EQ(engine::Audio::masterVolume(), 0.3f) << "the fade keeps its own volume";
    EXPECT_FLOAT_EQ(engine::Audio::groupVolume(kSoundGroupVoices), 1.0f);
    EXPECT_FLOAT_EQ(engine::Audio::groupVolume(kSoundGroupMusic), 0.0f);
    EXPECT_FLOAT_EQ(GameSettings::GetVolume(), 1.0f) << "clamped";
}

}  // namespace
}  // namespace salon
