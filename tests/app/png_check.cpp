// Checks that strandsalon's headless screenshot shows a drawn scene, whichever scene it is:
//   png_check FILE   -> exit 0 when FILE is a PNG with many colours, none of which covers
//                       nearly the whole picture
// A frame left at its clear colour, or one where only a caption or an overlay got drawn, is
// almost all one colour; shaded meshes, textures and text edges bring hundreds of colours.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unordered_map>

#include "engine/render/png_file.h"

namespace {

constexpr std::size_t kMinColours = 64;
constexpr double kMaxShareOfOneColour = 0.95;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: png_check FILE\n");
        return 2;
    }
    engine::png_file::Image image;
    std::string error;
    if (!engine::png_file::Read(argv[1], image, &error)) {
        std::fprintf(stderr, "png_check: cannot read %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    const int width = image.width, height = image.height;
    const long count = static_cast<long>(width) * height;
    std::unordered_map<std::uint32_t, long> histogram;
    for (const engine::Color32& p : image.pixels)
        ++histogram[std::uint32_t(p.r) << 16 | std::uint32_t(p.g) << 8 | p.b];
    long commonest = 0;
    for (const auto& [colour, n] : histogram) commonest = std::max(commonest, n);
    const double share = count > 0 ? static_cast<double>(commonest) / count : 1.0;
    std::printf("png_check: %s is %dx%d, %zu colours, the commonest covers %.1f %%\n", argv[1],
                width, height, histogram.size(), share * 100.0);
    if (histogram.size() < kMinColours) {
        std::fprintf(stderr, "png_check: fewer than %zu colours: nothing much was drawn\n",
                     kMinColours);
        return 1;
    }
    if (share > kMaxShareOfOneColour) {
        std::fprintf(stderr, "png_check: one colour covers more than %.0f %% of the picture\n",
                     kMaxShareOfOneColour * 100.0);
        return 1;
    }
    return 0;
}
