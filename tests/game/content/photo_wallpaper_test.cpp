/*
 * Decodes each numbered photo booth background and checks that it is square, fully opaque and made
 * of at least three colours.
 */
#include <gtest/gtest.h>

#include <set>

#include "content_files.h"
#include "engine/render/png_file.h"

namespace salon::testing {
namespace {

class PhotoWallpaperTest : public ::testing::TestWithParam<int> {};

TEST_P(PhotoWallpaperTest, IsAnOpaqueSquarePictureWithMoreThanOneColour) {
    engine::png_file::Image image;
    ASSERT_TRUE(engine::png_file::Read(
        AssetPath("PhotoBooth/Textures/PhotoBoothBg" + std::to_string(GetParam()) + ".png"),
        image));
    EXPECT_EQ(image.width, image.height);
    std::set<std::uint32_t> colours;
    for (const engine::Color32& c : image.pixels) {
        ASSERT_EQ(c.a, 255);
        // Red, green and blue are packed into one integer so the set counts distinct colours.
        colours.insert(c.r << 16 | c.g << 8 | c.b);
    }
    EXPECT_GT(colours.size(), 2u);
}

// The upper bound is excluded, so this covers backgrounds 1 to 6.
INSTANTIATE_TEST_SUITE_P(Backgrounds, PhotoWallpaperTest, ::testing::Range(1, 7));

}  // namespace
}  // namespace salon::testing
