/*
 * Saves, lists and deletes photos as real files and checks the results on disk. The base fixture
 * points the pictures folder at a temporary one for each test, and the listing fixture fills the
 * album there with photos and with entries that only resemble them. File names carry the time and
 * a counter, so ordering by name is ordering by when a photo was taken; both the listing and the
 * tests rely on this. Refusals and failures are checked twice, by the return value and by the
 * logged message.
 */
#include "engine/platform/photo_album.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/user_folders.h"
#include "engine/render/png_file.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

// The user's pictures folder, pointed at a folder of the test's own (no save folder, which
// would take the photos elsewhere).
class PhotoAlbumTest : public ::testing::Test {
  protected:
    void SetUp() override {
        UserFolders::UseSaveFolder({});
        // The last argument makes setenv replace a value already present in the environment the
        // tests run in.
        setenv("XDG_PICTURES_DIR", pictures.path().c_str(), 1);
    }
    // Keeps later tests in the same process from being sent to this test's folder.
    void TearDown() override { unsetenv("XDG_PICTURES_DIR"); }

    // Reads the folder directly instead of asking PhotoAlbum::Photos, so saving is checked apart
    // from listing. With the error code, a folder that does not exist gives an empty list and no
    // exception.
    std::vector<std::filesystem::path> Photos() const {
        std::vector<std::filesystem::path> files;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(PhotoAlbum::Folder(), ec))
            files.push_back(entry.path());
        // A directory iterator gives entries in no particular order.
        std::sort(files.begin(), files.end());
        return files;
    }

    test::TempFolder pictures{"pictures"};
    // Red and blue differ in their channels and their place, so swapped channels or a reversed row
    // would show up when the file is read back.
    const std::vector<Color32> twoPixels{{255, 0, 0, 255}, {0, 0, 255, 255}};
};

TEST_F(PhotoAlbumTest, PhotosGoToTheGamesFolderInThePicturesFolder) {
    EXPECT_EQ(PhotoAlbum::Folder(), pictures / "Strand Salon");
    const auto file = PhotoAlbum::SavePhoto(2, 1, twoPixels);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->parent_path(), pictures / "Strand Salon");
    EXPECT_EQ(file->extension(), ".png");
    png_file::Image image;
    ASSERT_TRUE(png_file::Read(*file, image));
    EXPECT_EQ(image.width, 2);
    EXPECT_EQ(image.height, 1);
    EXPECT_EQ(image.pixels, twoPixels);
}

// Photos saved this quickly can fall in the same millisecond and share the time part of the name.
// The three-digit counter at the end then keeps them apart and in order.
TEST_F(PhotoAlbumTest, PhotosTakenAtOnceKeepTheirOwnFilesInTheOrderTaken) {
    std::vector<std::filesystem::path> saved;
    for (int i = 0; i < 3; ++i) {
        // The red channel carries the photo's number, so reading a file back tells which photo it
        // holds.
        const std::vector<Color32> pixel{{static_cast<unsigned char>(i), 0, 0, 255}};
        saved.push_back(*PhotoAlbum::SavePhoto(1, 1, pixel));
    }
    EXPECT_EQ(Photos(), saved);  // three files, sorted by name as they were taken
    for (int i = 0; i < 3; ++i) {
        png_file::Image image;
        ASSERT_TRUE(png_file::Read(saved[i], image));
        EXPECT_EQ(image.pixels[0].r, i);
    }
}

TEST_F(PhotoAlbumTest, AFolderThatCannotBeMadeIsLoggedAndNothingIsSaved) {
    // A file where the folder should go: unwritable even for a test run as root.
    std::ofstream(pictures / "Strand Salon") << "not a folder";
    LogCapture log;
    EXPECT_FALSE(PhotoAlbum::SavePhoto(2, 1, twoPixels));
    EXPECT_TRUE(log.Contains("photo not saved", LogLevel::Error));
}

TEST_F(PhotoAlbumTest, AReadOnlyFolderIsLoggedAndNothingIsSaved) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder";
    std::filesystem::create_directories(PhotoAlbum::Folder());
    // With read and execute the folder can still be listed and entered, but no file can be created
    // in it.
    std::filesystem::permissions(PhotoAlbum::Folder(), std::filesystem::perms::owner_read |
                                                           std::filesystem::perms::owner_exec);
    LogCapture log;
    EXPECT_FALSE(PhotoAlbum::SavePhoto(2, 1, twoPixels));
    EXPECT_TRUE(log.Contains("photo not saved", LogLevel::Error));
    std::filesystem::permissions(PhotoAlbum::Folder(), std::filesystem::perms::owner_all);
}

// The album as a user may leave it: the game's photos among files of the user's own.
class PhotoAlbumListingTest : public PhotoAlbumTest {
  protected:
    void SetUp() override {
        // Has to run first: Folder() depends on the variable that the base class sets.
        PhotoAlbumTest::SetUp();
        album = PhotoAlbum::Folder();
        std::filesystem::create_directories(album);
        // Made out of order, so a listing in order of creation would not pass as newest first.
        for (const char* name :
             {"2026-12-25_09-00-00.000_001.png", "2027-01-01_00-00-00.000_001.png",
              "2026-12-25_09-00-00.000_002.png"})
            Touch(album / name);
        Touch(album / "holiday.png");
        // Starts like a photo's name but goes on after .png, so matching only the beginning would
        // wrongly take it.
        Touch(album / "2026-12-25_09-00-00.000_003.png.txt");
        Touch(pictures / "2026-12-25_08-00-00.000_001.png");  // beside the album, not in it
        // A folder and a link with perfectly valid photo names: the name alone must not decide.
        // The link points at a real file outside the album.
        std::filesystem::create_directory(album / "2026-12-25_07-00-00.000_001.png");
        std::filesystem::create_symlink(pictures / "2026-12-25_08-00-00.000_001.png",
                                        album / "2026-12-25_06-00-00.000_001.png");
    }
    // The content is not a PNG, so listing and deleting must go by the name and the kind of entry,
    // not by what is inside.
    static void Touch(const std::filesystem::path& file) { std::ofstream(file) << "x"; }

    std::filesystem::path album;
};

// The check is of form only. "0000-00-00" passes though it is no date, because digits stand where
// digits belong. The counter must have exactly three digits, and the extension must be in lower
// case.
TEST(PhotoAlbumNames, OnlyTheNamesTheGameWritesArePhotos) {
    const struct {
        const char* name;
        bool photo;
    } cases[] = {
        {"2026-12-25_04-44-26.123_001.png", true},
        {"0000-00-00_00-00-00.000_999.png", true},
        {"2026-12-25_04-44-26.123_001.PNG", false},
        {"2026-12-25_04-44-26.123_01.png", false},
        {"2026-12-25_04-44-26.123_0011.png", false},
        {"2026-12-25 04-44-26.123_001.png", false},
        {"2026-1a-25_04-44-26.123_001.png", false},
        {"holiday.png", false},
        {"", false},
        {"../25_04-44-26.123_001.png", false},
    };
    for (const auto& c : cases) EXPECT_EQ(PhotoAlbum::IsPhotoName(c.name), c.photo) << c.name;
}

// The two photos of the same time are ordered by their counter, so 002 comes before 001.
TEST_F(PhotoAlbumListingTest, ListsOnlyTheGamesOwnPhotosNewestFirst) {
    EXPECT_EQ(PhotoAlbum::Photos(), (std::vector<std::filesystem::path>{
                                        album / "2027-01-01_00-00-00.000_001.png",
                                        album / "2026-12-25_09-00-00.000_002.png",
                                        album / "2026-12-25_09-00-00.000_001.png",
                                    }));
}

// Runs on the base fixture, where the album folder has not been created. A missing folder counts
// as an empty album and not as an error.
TEST_F(PhotoAlbumTest, AnAlbumNotYetMadeListsNothing) {
    EXPECT_TRUE(PhotoAlbum::Photos().empty());
    EXPECT_EQ(PhotoAlbum::DeleteAll(), 0);
}

TEST_F(PhotoAlbumListingTest, DeletesAPhotoOfTheAlbum) {
    const auto photo = album / "2026-12-25_09-00-00.000_002.png";
    EXPECT_TRUE(PhotoAlbum::Delete(photo));
    EXPECT_FALSE(std::filesystem::exists(photo));
    EXPECT_EQ(PhotoAlbum::Photos().size(), 2u);
}

TEST_F(PhotoAlbumListingTest, RefusesToDeleteAnythingButAPhotoOfTheAlbum) {
    // The path with ".." begins with the album's folder but leads to the file beside it, so
    // comparing the beginning of the path would not be enough.
    const std::filesystem::path refused[] = {
        album / "holiday.png",
        album / "2026-12-25_09-00-00.000_003.png.txt",
        pictures / "2026-12-25_08-00-00.000_001.png",
        album / ".." / "2026-12-25_08-00-00.000_001.png",
        album / "2026-12-25_07-00-00.000_001.png",  // a folder
        album / "2026-12-25_06-00-00.000_001.png",  // a link
        album / "2026-12-25_05-00-00.000_001.png",  // not there
        "2026-12-25_09-00-00.000_001.png",          // relative to wherever the game runs
    };
    for (const auto& path : refused) {
        // A fresh capture for each path, so every refusal has to log its own warning and cannot
        // pass on an earlier one.
        LogCapture log;
        EXPECT_FALSE(PhotoAlbum::Delete(path)) << path;
        EXPECT_TRUE(log.Contains("photo not deleted", LogLevel::Warning)) << path;
    }
    // symlink_status looks at the link itself. A plain exists would follow it and report on the
    // target, which is checked separately below.
    for (const char* kept : {"holiday.png", "2026-12-25_09-00-00.000_003.png.txt",
                             "2026-12-25_07-00-00.000_001.png", "2026-12-25_06-00-00.000_001.png"})
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(album / kept))) << kept;
    EXPECT_TRUE(std::filesystem::exists(pictures / "2026-12-25_08-00-00.000_001.png"));
    EXPECT_EQ(PhotoAlbum::Photos().size(), 3u);
}

TEST_F(PhotoAlbumListingTest, DeletingAllLeavesTheUsersOwnFiles) {
    // Counts the three real photos. The folder and the link with photo names are not among them.
    EXPECT_EQ(PhotoAlbum::DeleteAll(), 3);
    EXPECT_TRUE(PhotoAlbum::Photos().empty());
    EXPECT_TRUE(std::filesystem::exists(album / "holiday.png"));
    EXPECT_TRUE(std::filesystem::exists(pictures / "2026-12-25_08-00-00.000_001.png"));
}

}  // namespace
}  // namespace engine
