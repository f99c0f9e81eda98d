// Settings live in one file in the settings folder and survive a restart; a damaged file is kept
// aside and read as defaults.
#include "engine/core/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/user_folders.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

using namespace engine;

namespace {

// Settings are reached through static calls, so their values outlive a single test. SetUp and
// TearDown both clear them, and the save folder points at a temporary folder in between, so no
// test sees another's values or the player's own file.
class SettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder comes first, then the reset: values are read from the file on the first use
        // after a reset, so that use must already find the test's folder.
        UserFolders::UseSaveFolder(folder);
        Settings::Reset();
    }
    void TearDown() override {
        Settings::Reset();
        // An empty path switches the save folder off again, so later tests in the same process do
        // not inherit a folder that is about to go.
        UserFolders::UseSaveFolder({});
    }
    /// What a fresh start of the app sees: nothing in memory, only the file.
    void Restart() { Settings::Reset(); }

    // Must stay declared before folder, which is initialised from it; members are built in the
    // order they are declared.
    test::TempFolder settingsFolder;
    const std::filesystem::path folder = settingsFolder.path();
};

TEST_F(SettingsTest, SavedValuesSurviveARestartAndUnsavedOnesDoNot) {
    Settings::SetInt("sound_enabled", 0);
    Settings::SetFloat("volume", 0.25f);
    Settings::SetString("lang", "zh");
    ASSERT_TRUE(Settings::Save());
    EXPECT_EQ(Settings::FilePath(), folder / "settings.json");
    // Set after the save, so it exists in memory and not in the file. The reset in Restart must
    // lose it, which proves that the values read below come from disk.
    Settings::SetInt("FirstShowTip", 1);  // never saved
    Restart();
    EXPECT_EQ(Settings::GetInt("sound_enabled", 1), 0);
    EXPECT_FLOAT_EQ(Settings::GetFloat("volume"), 0.25f);
    EXPECT_EQ(Settings::GetString("lang", "en"), "zh");
    EXPECT_FALSE(Settings::HasKey("FirstShowTip"));
    EXPECT_EQ(Settings::GetInt("FirstShowTip", 0), 0);
}

TEST_F(SettingsTest, AMissingKeyOrOneOfAnotherKindGivesTheDefault) {
    Settings::SetString("lang", "en");
    Settings::SetInt("count", 3);
    // A text under the key is not turned into a number: the caller's 7 comes back. The other way
    // round fails too, as the integer 3 is not handed out as the string "3".
    EXPECT_EQ(Settings::GetInt("lang", 7), 7);
    EXPECT_EQ(Settings::GetString("count", "none"), "none");
    EXPECT_FLOAT_EQ(Settings::GetFloat("count"), 3.0f) << "an integer reads as a number";
    EXPECT_EQ(Settings::GetInt("absent", 5), 5);
    Settings::DeleteKey("count");
    EXPECT_FALSE(Settings::HasKey("count"));
}

// Numbers past what an int or a float holds, as a hand-edited or damaged file has them.
TEST_F(SettingsTest, ANumberThatDoesNotFitItsKindGivesTheDefault) {
    // The temporary stream closes at the end of this statement, so the whole text is on disk
    // before Restart. Cut down to 32 bits, 4294967297 (2^32 + 1) would read as 1,
    // 18446744073709551615 as -1 and -2147483649 as 2147483647, all believable values, so a range
    // check has to come before the conversion.
    std::ofstream(Settings::FilePath())
        << R"({"huge": 4294967297, "unsigned": 18446744073709551615, "low": -2147483649,
               "far": 1e300, "int": -2147483648})";
    Restart();
    EXPECT_EQ(Settings::GetInt("huge", 7), 7);
    EXPECT_EQ(Settings::GetInt("unsigned", 7), 7);
    EXPECT_EQ(Settings::GetInt("low", 7), 7);
    // The lowest int itself still fits, so the range check must include its end.
    EXPECT_EQ(Settings::GetInt("int", 7), -2147483648);
    EXPECT_FLOAT_EQ(Settings::GetFloat("far", 0.5f), 0.5f);
    // The same entry that GetInt refuses is a valid float. The nearest float is 4294967296, and
    // the expected literal rounds the same way.
    EXPECT_FLOAT_EQ(Settings::GetFloat("huge"), 4294967297.0f);
}

// A newer version of the game (or a grown-up's own note) may keep keys this one never reads.
TEST_F(SettingsTest, KeysThisRunNeverTouchedSurviveASave) {
    std::ofstream(Settings::FilePath())
        << R"({"from_a_newer_game": 2.5, "note": "hi", "sound_enabled": 1})";
    Restart();
    // ValueText gives the value as JSON text, so a string keeps its quotes, and a key that is not
    // there gives empty text.
    EXPECT_EQ(Settings::ValueText("note"), "\"hi\"");
    EXPECT_EQ(Settings::ValueText("absent"), "");
    // Changes one key of three. Save has to write back the two it was never asked about as well,
    // with their types: 2.5 stays a number and "hi" a string.
    Settings::SetInt("sound_enabled", 0);
    ASSERT_TRUE(Settings::Save());
    const auto saved = ReadJsonFile(Settings::FilePath());
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["note"], "hi");
    EXPECT_EQ((*saved)["from_a_newer_game"], 2.5);
    EXPECT_EQ((*saved)["sound_enabled"], 0);
}

TEST_F(SettingsTest, AStringThatIsNotUtf8IsSavedWithReplacementCharacters) {
    // Neither 0xff nor 0xfe can occur in UTF-8. Each of the two bytes becomes one U+FFFD, which is
    // ef bf bd in UTF-8, while the letters around them stay.
    Settings::SetString("lang", "e\xff\xfen");
    ASSERT_TRUE(Settings::Save());
    Restart();
    EXPECT_EQ(Settings::GetString("lang"), "e\xef\xbf\xbd\xef\xbf\xbdn");
}

class DamagedSettings : public SettingsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DamagedSettings, AreKeptAsideAndReadAsDefaultsWithAWarning) {
    const std::string damaged = GetParam();
    // No Restart is needed here: SetUp left nothing loaded, so the GetInt below is the first use
    // and the one that reads this file. The log capture has to start before it to see the warning.
    std::ofstream(folder / "settings.json") << damaged;
    LogCapture log;
    EXPECT_EQ(Settings::GetInt("sound_enabled", 1), 1);
    EXPECT_TRUE(log.Contains("settings file damaged", LogLevel::Warning));
    EXPECT_EQ(ReadFileText(folder / "settings.json.damaged-1").value_or(""), damaged)
        << "kept for a look";
    Settings::SetInt("sound_enabled", 0);
    ASSERT_TRUE(Settings::Save());
    Restart();
    EXPECT_EQ(Settings::GetInt("sound_enabled", 1), 0);
    EXPECT_TRUE(std::filesystem::exists(folder / "settings.json.damaged-1"))
        << "a good save leaves it alone";
}

// Damage is more than broken syntax. Besides a cut-off object and stray bytes, the list takes
// valid JSON of the wrong shape: an array at the top, and an object where a plain value belongs.
INSTANTIATE_TEST_SUITE_P(Files, DamagedSettings,
                         ::testing::Values("{\"sound_enabled\": 0", "\x01\x02garbage", "[1, 2]",
                                           "{\"lang\": {\"nested\": true}}", ""));

TEST_F(SettingsTest, ASecondDamagedFileGetsItsOwnName) {
    // The first round sets "broken 0" aside as damaged-1. The second must find that name taken and
    // use damaged-2, or the earlier copy would be lost.
    for (int i = 0; i < 2; ++i) {
        std::ofstream(folder / "settings.json") << "broken " << i;
        Restart();
        // The key does not matter; some read is needed to make the settings load the file and set
        // it aside.
        Settings::GetInt("x");
    }
    EXPECT_TRUE(std::filesystem::exists(folder / "settings.json.damaged-1"));
    EXPECT_EQ(ReadFileText(folder / "settings.json.damaged-2").value_or(""), "broken 1");
}

TEST_F(SettingsTest, ASaveThatCannotWriteIsAnErrorAndLeavesNoTemporaryFile) {
    // The save folder's path is then taken by a plain file, so settings.json cannot be created
    // beneath it. This fails for root as well, which permission bits would not ensure.
    UserFolders::UseSaveFolder(folder / "file-not-folder");
    std::ofstream(folder / "file-not-folder") << "x";
    LogCapture log;
    Settings::SetInt("a", 1);
    EXPECT_FALSE(Settings::Save());
    EXPECT_TRUE(log.Contains("settings not saved", LogLevel::Error));
    int files = 0;
    // The one entry expected is file-not-folder itself; a temporary file left by the failed save
    // would make it two.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++files;
    EXPECT_EQ(files, 1);
}

TEST_F(SettingsTest, ASaveIntoAReadOnlyFolderSaysWhereAndWhyAndKeepsTheOldFile) {
    Settings::SetInt("volume", 1);
    ASSERT_TRUE(Settings::Save());
    const std::string saved = ReadFileText(Settings::FilePath()).value_or("");
    // Changed in memory and not yet saved: the file still says 1. The child process starts with
    // this 2 and must still report it after its save fails.
    Settings::SetInt("volume", 2);
    ::chmod(folder.c_str(), 0555);
    // Root may write into a folder with mode 0555, so the save runs as an ordinary user, in a
    // child process so that the test itself keeps its rights. The log is captured inside the child
    // too, and what it learns comes back as one string.
    const test::ChildOutcome outcome = test::RunInChild([] {
        if (!test::DropRoot()) return std::string("cannot drop root");
        LogCapture log;
        std::string said = Settings::Save() ? "written anyway\n" : "";
        for (const LogEntry& entry : log.entries())
            if (entry.level == LogLevel::Error) said += entry.message + "\n";
        // The game plays on with the values it has.
        return said + "volume " + std::to_string(Settings::GetInt("volume", 0));
    });
    ::chmod(folder.c_str(), 0755);
    // The folder is writable again before this check can leave the test early, so a failure does
    // not leave a read-only folder behind.
    ASSERT_TRUE(outcome.exited) << "ended by signal " << outcome.signal;
    EXPECT_EQ(outcome.reported.find("written anyway"), std::string::npos) << outcome.reported;
    // If root could not be dropped, the child's report holds none of these parts, so the test
    // fails instead of passing without having tried the save.
    for (const std::string& part :
         {std::string("settings not saved"), Settings::FilePath().string(),
          std::string("Permission denied"), std::string("volume 2")})
        EXPECT_NE(outcome.reported.find(part), std::string::npos) << outcome.reported;
    EXPECT_EQ(ReadFileText(Settings::FilePath()).value_or(""), saved);
}

}  // namespace
