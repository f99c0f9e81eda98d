/*
 * Turns a PNG file into a texture of limited size. LoadPhotoPicture decodes the file, picks a
 * whole-number factor and has ShrinkBy average the pixels in blocks of that size.
 */
#include "game/gallery/photo_picture.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/render/png_file.h"
#include "engine/render/texture_2d.h"

namespace salon {
namespace {

// Each texel of the result is the mean of a `factor` x `factor` block (cut short at the
// right and top edges), which keeps thin lines of the photo from flickering away.
std::vector<engine::Color32> ShrinkBy(const engine::png_file::Image& image, int factor, int width,
                                      int height) {
    std::vector<engine::Color32> out(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned sum[4] = {0, 0, 0, 0};
            unsigned count = 0;
            // The caller rounds width and height up, so each block holds at least one pixel and
            // count is not 0. At 10 pixels and factor 4 there are 3 texels, the last from columns
            // 8 and 9.
            for (int sy = y * factor; sy < std::min((y + 1) * factor, image.height); ++sy)
                for (int sx = x * factor; sx < std::min((x + 1) * factor, image.width); ++sx) {
                    const engine::Color32& c =
                        image.pixels[static_cast<std::size_t>(sy) * image.width + sx];
                    sum[0] += c.r, sum[1] += c.g, sum[2] += c.b, sum[3] += c.a;
                    ++count;
                }
            const auto mean = [&](int i) { return static_cast<unsigned char>(sum[i] / count); };
            out[static_cast<std::size_t>(y) * width + x] = {mean(0), mean(1), mean(2), mean(3)};
        }
    return out;
}

}  // namespace

std::shared_ptr<engine::Texture2D> LoadPhotoPicture(const std::filesystem::path& photo,
                                                    int maxSide) {
    engine::png_file::Image image;
    std::string error;
    if (!engine::png_file::Read(photo, image, &error)) {
        engine::Log::Warning("gallery: photo " + photo.string() + " cannot be shown: " + error);
        return nullptr;
    }
    const int side = std::max(image.width, image.height);
    // Rounded up, so that the longer side ends within maxSide: 4000 x 3000 at 320 gives 4319 / 320
    // = 13 and a texture of 308 x 231. A photo that already fits gets factor 1 and is not
    // enlarged.
    const int factor = std::max(1, (side + std::max(maxSide, 1) - 1) / std::max(maxSide, 1));
    const int width = (image.width + factor - 1) / factor;
    const int height = (image.height + factor - 1) / factor;
    auto texture = std::make_shared<engine::Texture2D>(width, height);
    texture->name = photo.filename().string();
    // At factor 1 the pixels go in as they are, with no averaging pass.
    texture->SetPixels32(factor == 1 ? image.pixels : ShrinkBy(image, factor, width, height));
    texture->Apply();
    return texture;
}

}  // namespace salon
