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

struct Header {
    char bitDepth = 8;
    char colourType = 6;  // RGBA
    char interlace = 0;
};

/// The signature and a header of that size; `idat` is the compressed data.
std::string Png(std::uint32_t width, std::uint32_t height, const std::string& idat,
                Header kind = {}) {
    const std::string header = U32(width) + U32(height) + kind.bitDepth + kind.colourType +
                               std::string(2, '\0') + kind.interlace;
    return std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) + Chunk("IDAT", idat) +
           Chunk("IEND", "");
}

/// `raw` as a zlib stream of one stored block.
std::string Stored(const std::string& raw) {
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    const auto n = static_cast<std::uint16_t>(raw.size());
    const std::string length{static_cast<char>(n), static_cast<char>(n >> 8), static_cast<char>(~n),
                             static_cast<char>(~n >> 8)};
    return std::string("\x78\x01\x01", 3) + length + raw + U32(b << 16 | a);
}

// zlib: one stored block holding a 1x1 RGBA row (filter byte and four bytes), then its Adler-32.
const std::string kOnePixelIdat("\x78\x01\x01\x05\x00\xfa\xff\x00\x10\x20\x30\x40\x01\x45\x00\xa1",
                                16);

/// A one-pixel image whose image data claims 2 GB, of which 16 bytes follow. A 1,458-byte
/// file of this kind once had the decoder reserve all it claimed (its crash file is in
/// tests/fuzz/crashes/png_image).
std::string ClaimsTwoGigabytes() {
    std::string bytes = Png(1, 1, kOnePixelIdat);
    return bytes.replace(33, 4, U32(0x7F000000u));  // after the signature and the header chunk
}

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
    testing::Values(
        FileCase{"ZeroHeightPortablePixmap", "P6\n1 0\n255\n\x01\x02\x03", "not a PNG"},
        FileCase{"SixteenBitPortablePixmap", "P6 4 4 65535\n\x01\x02", "not a PNG"},
        FileCase{"ZeroHeightPng", Png(1, 0, kOnePixelIdat), "damaged PNG"},
        FileCase{"HugePng", Png(12000, 12000, kOnePixelIdat), "larger than"},
        FileCase{"TooManyPixels", Png(5000, 5000, kOnePixelIdat), "larger than"},
        FileCase{"TooWidePng", Png(png_file::kMaxSide + 1, 1, kOnePixelIdat), "larger than"},
        FileCase{"TruncatedPng", Png(1, 1, kOnePixelIdat).substr(0, 40), "damaged"},
        FileCase{"SixteenBitPng", Png(1, 1, Stored(std::string(9, '\0')), {16}), "16-bit"},
        FileCase{"InterlacedPng", Png(1, 1, kOnePixelIdat, {8, 6, 1}), "interlaced"},
        FileCase{"ImageDataClaimsTwoGigabytes", ClaimsTwoGigabytes(), "ends early"}),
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

// Grey, grey with alpha and RGB, each one pixel: the filter byte, then the channels.
TEST(PngFile, ExpandsEveryColourTypeToRgba) {
    const struct {
        char colourType;
        std::string row;
        Color32 expected;
    } cases[] = {{0, std::string("\0\x80", 2), Color32(0x80, 0x80, 0x80, 0xFF)},
                 {4, std::string("\0\x80\x40", 3), Color32(0x80, 0x80, 0x80, 0x40)},
                 {2, std::string("\0\x10\x20\x30", 4), Color32(0x10, 0x20, 0x30, 0xFF)}};
    TempFolder folder;
    for (const auto& c : cases) {
        const auto file = folder.path() / "Kind.png";
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            << Png(1, 1, Stored(c.row), {8, c.colourType});
        png_file::Image image;
        std::string error;
        ASSERT_TRUE(png_file::Read(file, image, &error)) << int(c.colourType) << ": " << error;
        ASSERT_EQ(image.pixels.size(), 1u);
        EXPECT_EQ(image.pixels[0], c.expected) << int(c.colourType);
    }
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
