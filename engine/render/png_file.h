#pragma once
// PNG in and out through stb, with rows bottom-up in memory (pixel (0, 0) at the lower left).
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

/// False (nothing logged; `error`, when given, says why) unless the file is a PNG of at least
/// one pixel and at most kMaxSide a side and kMaxPixels in all.
bool Read(const std::filesystem::path& file, Image& out, std::string* error = nullptr);
/// Writes bottom-up `pixels` as a PNG (top row first in the file) through
/// WriteFileAtomically (file_io.h); false with `error`, when given, saying why.
bool Write(const std::filesystem::path& file, int width, int height,
           const std::vector<Color32>& pixels, std::string* error = nullptr);

}  // namespace engine::png_file
