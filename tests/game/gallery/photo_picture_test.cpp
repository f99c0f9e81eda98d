/*
 * Writes small PNG files to a temporary folder, loads them through LoadPhotoPicture with a limit
 * on the side length, and checks what comes out. A picture that fits passes through unchanged, a
 * larger one is averaged down block by block, and a file that cannot be read gives null and a
 * warning.
 */
#include "game/gallery/photo_picture.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "engine/render/png_file.h"
#include "engine/render/texture_2d.h"
#include "support/temp_folder.h"

namespace salon::testing {
namespace {

class PhotoPictureTest : public ::testing::Test {
  protected:
    std::filesystem::path Photo(int width, int height, std::vector<engine::Color32> pixels) {
        const auto file = folder / "photo.png";
        EXPECT_TRUE(engine::png_file::Write(file, width, height, pixels));
        return file;
    }
    engine::test::TempFolder folder{"photos"};
};

TEST_F(PhotoPictureTest, ALargePhotoShrinksToFitKeepingItsShapeAndItsColours) {
    // 5 x 2: a red left half and a blue right column, so a shrink by 2 has a half block at
    // the right edge.
    std::vector<engine::Color32> pixels;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 5; ++x)
            pixels.push_back(x < 4 ? engine::Color32{200, 0, 0, 255}
                                   : engine::Color32{0, 0, 250, 255});
    pixels[0] = {0, 0, 0, 255};  // one dark texel darkens its block's mean
    const auto picture = LoadPhotoPicture(Photo(5, 2, pixels), 3);
    ASSERT_NE(picture, nullptr);
    // 5 pixels against a limit of 3 call for a shrink by 2; 5 / 2 rounds up to 3 columns and 2 / 2
    // gives 1 row.
    EXPECT_EQ(picture->width(), 3);
    EXPECT_EQ(picture->height(), 1);
    // One black and three 200-red pixels average to 600 / 4 = 150.
    EXPECT_EQ(picture->GetPixel(0, 0), (engine::Color32{150, 0, 0, 255}));
    EXPECT_EQ(picture->GetPixel(1, 0), (engine::Color32{200, 0, 0, 255}));
    // The half block is averaged over the two pixels it has; dividing by four would give 125.
    EXPECT_EQ(picture->GetPixel(2, 0), (engine::Color32{0, 0, 250, 255}));
}

TEST_F(PhotoPictureTest, APhotoWithinTheSizeIsKeptAsItIs) {
    const std::vector<engine::Color32> pixels{{1, 2, 3, 255}, {4, 5, 6, 255}};
    const auto picture = LoadPhotoPicture(Photo(2, 1, pixels), 2);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetPixels32(), pixels);
}

TEST_F(PhotoPictureTest, ADamagedOrMissingPhotoIsLoggedAndGivesNoPicture) {
    const auto cut = Photo(4, 4, std::vector<engine::Color32>(16, {9, 9, 9, 255}));
    // Cut in half, the file still begins like a proper PNG but its data ends early.
    std::filesystem::resize_file(cut, std::filesystem::file_size(cut) / 2);
    std::ofstream(folder / "text.png") << "not a picture";
    for (const auto& file : {cut, folder / "text.png", folder / "gone.png"}) {
        engine::LogCapture log;
        EXPECT_EQ(LoadPhotoPicture(file, 64), nullptr) << file;
        EXPECT_TRUE(log.Contains("cannot be shown", engine::LogLevel::Warning)) << file;
    }
}

}  // namespace
}  // namespace salon::testing
