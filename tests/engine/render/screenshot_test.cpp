/*
 * Checks that what was drawn can be captured, both from the screen and from a render texture. Each
 * test renders a frame first, since the capture reads the pixels that frame left behind, then
 * compares sizes and a few chosen pixels. Files go to the temporary folder and are removed at the
 * end of the test.
 */
#include "engine/render/screenshot.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/render/png_file.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture_2d.h"
#include "gl_test_fixture.h"

using namespace engine;
using namespace engine::testing_gl;

namespace {

class ScreenshotTest : public GlRenderTest {
  protected:
    std::filesystem::path File(const char* name) const {
        // The process id in the name keeps test processes that run at the same time from
        // overwriting each other's files.
        return std::filesystem::path(testing::TempDir()) / (std::to_string(::getpid()) + name);
    }
};

TEST_F(ScreenshotTest, ScreenIsWrittenAsAPngTheRightWayUp) {
    AddCamera({0, 0, 1, 1});
    AddQuad({-0.5f, 0.5f, 0}, 1.0f, Flat("Unlit/Opaque", {1, 0, 0, 1}));  // upper left
    Frame();
    const auto file = File("screen.png");
    ASSERT_TRUE(Screenshot::SaveScreen(file));
    png_file::Image image;
    ASSERT_TRUE(png_file::Read(file, image));
    EXPECT_EQ(image.width, kScreenSize);
    EXPECT_EQ(image.height, kScreenSize);
    // Read back bottom row first: the upper left is at a high y.
    EXPECT_TRUE(Near(image.pixels[(kScreenSize - 8) * kScreenSize + 8], Color32(255, 0, 0, 255)));
    // Pixels are indexed as row * width + column, so this is row 8 from the bottom: the lower
    // left, where just the blue background shows.
    EXPECT_TRUE(Near(image.pixels[8 * kScreenSize + 8], Color32(0, 0, 255, 255)));
    std::filesystem::remove(file);
}

TEST_F(ScreenshotTest, RenderTextureIsCapturedAtItsOwnSize) {
    Camera* photo = AddCamera({0, 1, 0, 1}, "CameraPhoto");
    // Width and height differ, so swapping them anywhere on the way would fail the size checks.
    auto target = std::make_shared<RenderTexture>(8, 4);
    target->name = "Photo";
    photo->targetTexture = target;
    Frame();
    auto captured = Screenshot::CaptureTexture(*target);
    ASSERT_NE(captured, nullptr);
    EXPECT_EQ(captured->width(), 8);
    EXPECT_EQ(captured->height(), 4);
    // The last column of the last row, so the clear colour has to reach the far corner.
    EXPECT_TRUE(Near(captured->GetPixel(7, 3), Color32(0, 255, 0, 255)));
    const auto file = File("photo.png");
    EXPECT_TRUE(Screenshot::SaveTexture(*target, file));
    EXPECT_TRUE(std::filesystem::exists(file));
    std::filesystem::remove(file);
}

}  // namespace
