#pragma once
// PNG in and out through stb, with rows bottom-up in memory (pixel (0, 0) at the lower left).
#include <filesystem>
#include <vector>

#include "engine/core/color.h"

namespace engine::png_file {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;  // bottom row first
};

/// False (nothing logged) when the file cannot be read as an image.
bool Read(const std::filesystem::path& file, Image& out);
/// Writes bottom-up `pixels` as a PNG (top row first in the file).
bool Write(const std::filesystem::path& file, int width, int height,
           const std::vector<Color32>& pixels);

}  // namespace engine::png_file
