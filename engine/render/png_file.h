#pragma once
// PNG in and out through libpng, with rows bottom-up in memory (pixel (0, 0) at the lower left).
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/color.h"

namespace engine::png_file {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;  // bottom row first
};

/// The largest image Read takes: 64 MB of pixels. A small compressed file can claim far more.
constexpr int kMaxSide = 8192;
constexpr long long kMaxPixels = 4096LL * 4096;
/// What the decoder itself may hold besides the pixels (its state, rows, palette, inflate
/// window); a file that needs more is refused rather than allowed to grow.
constexpr std::size_t kMaxDecoderBytes = 4u << 20;

/// False (nothing logged; `error`, when given, says why) unless the file is a non-interlaced
/// PNG of 8 bits or fewer per channel, of at least one pixel and at most kMaxSide a side and
/// kMaxPixels in all. The size is checked before anything is decompressed, and decoding stops
/// at the last row the header promises, however much compressed data follows. Colour types
/// other than RGBA are expanded to it; colour-space and text chunks are skipped unread.
bool Read(const std::filesystem::path& file, Image& out, std::string* error = nullptr);
/// Writes bottom-up `pixels` as an 8-bit RGBA PNG (top row first in the file) through
/// WriteFileAtomically (file_io.h); false with `error`, when given, saying why.
bool Write(const std::filesystem::path& file, int width, int height,
           const std::vector<Color32>& pixels, std::string* error = nullptr);

}  // namespace engine::png_file
