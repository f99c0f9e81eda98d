// Each kind of user file has its own XDG folder, a save folder takes all of them, and a
// relative XDG variable (which the XDG rules call invalid) falls back to the home folder.
#include "engine/core/user_folders.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>

#include "support/temp_folder.h"

namespace engine {
namespace {

// One row per kind of folder: the variable that sets its base, the base under the home folder used
// otherwise, and the app's own folder below either.
struct FolderCase {
    UserFolder which;
    const char* variable;
    const char* homeFallback;
    const char* below;
};

// Shared by the tests and by the fixture, which saves and restores the variables listed here; a
// new row is covered by all of them.
const FolderCase kCases[] = {
    {UserFolder::Data, "XDG_DATA_HOME", ".local/share", "strand-salon"},
    {UserFolder::Config, "XDG_CONFIG_HOME", ".config", "strand-salon"},
    {UserFolder::State, "XDG_STATE_HOME", ".local/state", "strand-salon"},
    {UserFolder::Pictures, "XDG_PICTURES_DIR", "Pictures", "Strand Salon"},
};

// Environment variables belong to the whole process, so the fixture puts back what it found, or
// later tests would look for folders in the wrong place.
class UserFoldersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A save folder left in effect would override the variables under test.
        UserFolders::UseSaveFolder({});
        for (const FolderCase& c : kCases) {
            const char* value = std::getenv(c.variable);
            // An empty optional marks a variable that was not set, so that TearDown removes it
            // instead of setting it to empty text.
            saved.emplace_back(c.variable,
                               value ? std::optional<std::string>(value) : std::nullopt);
        }
        setenv("HOME", home.path().c_str(), 1);
    }
    void TearDown() override {
        for (const auto& [name, value] : saved)
            value ? setenv(name, value->c_str(), 1) : unsetenv(name);
        setenv("HOME", oldHome.c_str(), 1);
    }

    test::TempFolder home{"home"};
    // Read while the fixture is constructed, which is before SetUp replaces HOME.
    const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
};

TEST_F(UserFoldersTest, EachKindFollowsItsVariableOrTheHomeFolder) {
    for (const FolderCase& c : kCases) {
        SCOPED_TRACE(c.variable);
        setenv(c.variable, "/srv/kid", 1);
        EXPECT_EQ(UserFolders::Path(c.which), std::filesystem::path("/srv/kid") / c.below);
        // A relative value must count as if the variable were not set; used as it is, it would
        // depend on the folder the app was started from.
        setenv(c.variable, "relative/place", 1);
        EXPECT_EQ(UserFolders::Path(c.which), home / c.homeFallback / c.below);
        unsetenv(c.variable);
        EXPECT_EQ(UserFolders::Path(c.which), home / c.homeFallback / c.below);
    }
}

TEST_F(UserFoldersTest, ASaveFolderHoldsEverythingWithPhotosInAFolderOfTheirOwn) {
    const test::TempFolder saves{"saves"};
    UserFolders::UseSaveFolder(saves / "kid");
    // Every variable holds a valid absolute path, so the results below show that the save folder
    // wins over them.
    for (const FolderCase& c : kCases) setenv(c.variable, "/srv/kid", 1);
    EXPECT_EQ(UserFolders::Path(UserFolder::Data), saves / "kid");
    EXPECT_EQ(UserFolders::Path(UserFolder::Config), saves / "kid");
    EXPECT_EQ(UserFolders::Path(UserFolder::State), saves / "kid");
    EXPECT_EQ(UserFolders::Path(UserFolder::Pictures), saves / "kid" / "photos");
    // Asking for a path must not create anything. Create does that, here two levels at once, as
    // neither kid nor photos exists yet.
    EXPECT_FALSE(std::filesystem::exists(saves / "kid"));
    EXPECT_EQ(UserFolders::Create(UserFolder::Pictures), saves / "kid" / "photos");
    EXPECT_TRUE(std::filesystem::is_directory(saves / "kid" / "photos"));
}

}  // namespace
}  // namespace engine
