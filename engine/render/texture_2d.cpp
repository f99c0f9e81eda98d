/*
 * Holds an image as one row-by-row array on the CPU, edits it, and converts it from and to PNG
 * files. Edits change the array alone; Apply then takes a new version number, which marks the
 * pixels as changed. The bulk setters accept only as many pixels as the array already has.
 */
#include "engine/render/texture_2d.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/png_file.h"

namespace engine {

Texture2D::Texture2D(int width, int height, bool mipmaps)
    : Texture(std::max(width, 1), std::max(height, 1)), mipmaps_(mipmaps) {
    pixels_.assign(static_cast<std::size_t>(width_) * height_, Color32{});
}

Color32 Texture2D::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    // At width 4, pixel (1, 2) is element 2 * 4 + 1 = 9. The cast makes the product a std::size_t
    // rather than an int.
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Texture2D::SetPixel(int x, int y, Color32 color) {
    // Unlike GetPixel, which clamps, a write outside is dropped, so a shape drawn past the edge
    // does not smear along the border.
    if (InRange(x, y)) pixels_[static_cast<std::size_t>(y) * width_ + x] = color;
}

void Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
    // Only the count is compared: pixels laid out as 8 x 2 pass for a 4 x 4 texture.
    if (pixels.size() != pixels_.size()) {
        Log::Warning("Texture2D '" + name + "': SetPixels with " + std::to_string(pixels.size()) +
                     " pixels for a " + std::to_string(width_) + "x" + std::to_string(height_) +
                     " texture");
        return;
    }
    pixels_ = pixels;
}

void Texture2D::SetPixels(const std::vector<Color>& pixels) {
    if (pixels.size() != pixels_.size()) {
        Log::Warning("Texture2D '" + name + "': SetPixels with the wrong pixel count");
        return;
    }
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels_[i] = pixels[i].ToColor32();
}

// Leaves the version alone, as the setters do; Apply announces the change.
void Texture2D::Reinitialize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    pixels_.assign(static_cast<std::size_t>(width_) * height_, Color32{});
}

void Texture2D::Apply() {
    Touch();
}

std::shared_ptr<Texture2D> Texture2D::LoadPNG(const std::filesystem::path& file) {
    png_file::Image image;
    std::string error;
    if (!png_file::Read(file, image, &error)) {
        Log::Warning("Texture2D: cannot read image " + file.string() + ": " + error);
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(image.width, image.height);
    texture->name = file.stem().string();
    // Replaces the blank pixels from the constructor, which also took a version, so no Apply is
    // needed.
    texture->pixels_ = std::move(image.pixels);
    return texture;
}

bool Texture2D::SavePNG(const std::filesystem::path& file) const {
    std::string error;
    if (png_file::Write(file, width_, height_, pixels_, &error)) return true;
    Log::Warning("Texture2D '" + name + "': cannot write " + file.string() + ": " + error);
    return false;
}

void Texture2D::RegisterLoader() {
    Resources::RegisterLoader<Texture2D>(
        {".png"}, [](const std::filesystem::path& file) { return LoadPNG(file); });
    // Lets a request for the base type find PNG files too; a null from LoadPNG stays null through
    // the cast.
    Resources::RegisterLoader<Texture>({".png"}, [](const std::filesystem::path& file) {
        return std::static_pointer_cast<Texture>(LoadPNG(file));
    });
}

}  // namespace engine
