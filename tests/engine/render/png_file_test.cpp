// Image files the decoder must refuse before it decodes: other formats under a .png name,
// images without pixels, and small files that expand past the size limit.
#include "engine/render/png_file.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <string>

#include "support/temp_folder.h"

namespace engine::test {
namespace {

std::uint32_t Crc32(const std::string& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        crc ^= b;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string U32(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

std::string Chunk(const std::string& type, const std::string& data) {
    return U32(static_cast<std::uint32_t>(data.size())) + type + data + U32(Crc32(type + data));
}

/// The signature and an 8-bit RGBA header of that size; `idat` is the compressed data.
std::string Png(std::uint32_t width, std::uint32_t height, const std::string& idat) {
    const std::string header = U32(width) + U32(height) + std::string("\x08\x06\x00\x00\x00", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) + Chunk("IDAT", idat) +
           Chunk("IEND", "");
}

// zlib: one stored block holding a 1x1 RGBA row (filter byte and four bytes), then its Adler-32.
const std::string kOnePixelIdat("\x78\x01\x01\x05\x00\xfa\xff\x00\x10\x20\x30\x40\x01\x45\x00\xa1",
                                16);

struct FileCase {
    const char* name;
    std::string bytes;
    const char* reason;
};

class RefusedImages : public testing::TestWithParam<FileCase> {};

TEST_P(RefusedImages, AreFailedReadsWithAReason) {
    const FileCase& c = GetParam();
    TempFolder folder;
    const auto file = folder.path() / "Image.png";
    std::ofstream(file, std::ios::binary) << c.bytes;
    png_file::Image image;
    std::string error;
    EXPECT_FALSE(png_file::Read(file, image, &error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedImages,
    testing::Values(FileCase{"ZeroHeightPortablePixmap", "P6\n1 0\n255\n\x01\x02\x03", "not a PNG"},
                    FileCase{"SixteenBitPortablePixmap", "P6 4 4 65535\n\x01\x02", "not a PNG"},
                    FileCase{"ZeroHeightPng", Png(1, 0, kOnePixelIdat), "damaged PNG"},
                    FileCase{"HugePng", Png(12000, 12000, kOnePixelIdat), "larger than"},
                    FileCase{"TooManyPixels", Png(5000, 5000, kOnePixelIdat), "larger than"},
                    FileCase{"TooWidePng", Png(png_file::kMaxSide + 1, 1, kOnePixelIdat),
                             "larger than"},
                    FileCase{"TruncatedPng", Png(1, 1, kOnePixelIdat).substr(0, 40), "damaged"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PngFile, ReadsAOnePixelImage) {
    TempFolder folder;
    const auto file = folder.path() / "Dot.png";
    std::ofstream(file, std::ios::binary) << Png(1, 1, kOnePixelIdat);
    png_file::Image image;
    std::string error;
    ASSERT_TRUE(png_file::Read(file, image, &error)) << error;
    ASSERT_EQ(image.pixels.size(), 1u);
    EXPECT_EQ(image.pixels[0].r, 0x10);
    EXPECT_EQ(image.pixels[0].a, 0x40);
}

TEST(PngFile, WritingOntoALinkLeavesTheLinkAndWhatItPointsAt) {
    TempFolder folder;
    const auto victim = folder.path() / "notes.txt";
    std::ofstream(victim) << "keep";
    const auto shot = folder.path() / "shot.png";
    std::filesystem::create_symlink(victim, shot);
    std::string error;
    EXPECT_FALSE(png_file::Write(shot, 1, 1, {Color32(1, 2, 3, 255)}, &error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    EXPECT_TRUE(std::filesystem::is_symlink(shot));
    std::ifstream in(victim);
    std::string text;
    in >> text;
    EXPECT_EQ(text, "keep");
}

}  // namespace
}  // namespace engine::test
