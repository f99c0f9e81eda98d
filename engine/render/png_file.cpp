#include "engine/render/png_file.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>

namespace engine::png_file {

bool Read(const std::filesystem::path& file, Image& out) {
    int w = 0, h = 0, channels = 0;
    unsigned char* data = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
    if (!data) return false;
    out.width = w;
    out.height = h;
    out.pixels.resize(static_cast<std::size_t>(w) * h);
    const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
    for (int y = 0; y < h; ++y)
        std::memcpy(&out.pixels[static_cast<std::size_t>(h - 1 - y) * w], data + y * rowBytes,
                    rowBytes);
    stbi_image_free(data);
    return true;
}

bool Write(const std::filesystem::path& file, int width, int height,
           const std::vector<Color32>& pixels) {
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height)
        return false;
    // A negative stride walks the bottom-up rows from the top.
    const auto* last = reinterpret_cast<const unsigned char*>(
        &pixels[static_cast<std::size_t>(height - 1) * width]);
    return stbi_write_png(file.string().c_str(), width, height, 4, last, -width * 4) != 0;
}

}  // namespace engine::png_file
