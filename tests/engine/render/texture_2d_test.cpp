#include "engine/render/texture_2d.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_folder.h"

namespace engine::test {
namespace {

TEST(Texture2DLoad, AnImageWithoutPixelsIsAFailedLoad) {
    TempFolder folder;
    const auto file = folder.path() / "Flat.png";
    // A portable pixmap of height zero, which stb would take as an image.
    std::ofstream(file, std::ios::binary) << "P6\n1 0\n255\n\x01\x02\x03";
    EXPECT_EQ(Texture2D::LoadPNG(file), nullptr);
}

}  // namespace
}  // namespace engine::test
