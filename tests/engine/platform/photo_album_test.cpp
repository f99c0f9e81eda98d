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
        setenv("XDG_PICTURES_DIR", pictures.path().c_str(), 1);
    }
    void TearDown() override { unsetenv("XDG_PICTURES_DIR"); }

    std::vector<std::filesystem::path> Photos() const {
        std::vector<std::filesystem::path> files;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(PhotoAlbum::Folder(), ec))
            files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        return files;
    }

    test::TempFolder pictures{"pictures"};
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

TEST_F(PhotoAlbumTest, PhotosTakenAtOnceKeepTheirOwnFilesInTheOrderTaken) {
    std::vector<std::filesystem::path> saved;
    for (int i = 0; i < 3; ++i) {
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
    std::filesystem::permissions(PhotoAlbum::Folder(), std::filesystem::perms::owner_read |
                                                           std::filesystem::perms::owner_exec);
    LogCapture log;
    EXPECT_FALSE(PhotoAlbum::SavePhoto(2, 1, twoPixels));
    EXPECT_TRUE(log.Contains("photo not saved", LogLevel::Error));
    std::filesystem::permissions(PhotoAlbum::Folder(), std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace engine
