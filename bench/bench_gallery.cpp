// Cost of one gallery thumbnail, the work the gallery does in a frame while a page fills:
// reading a saved photo (the booth's square one, a wide screen-sized one) and shrinking it to
// the thumbnail's size.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/png_file.h"
#include "engine/render/texture_2d.h"
#include "game/gallery/gallery_panel.h"
#include "game/gallery/photo_picture.h"

namespace {

// A photo with as much detail as a rendered one, so the PNG compresses about as well.
std::filesystem::path WritePhoto(int width, int height) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("bench_gallery_" + std::to_string(getpid()) + "_" + std::to_string(width) + ".png");
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[static_cast<std::size_t>(y) * width + x] = {
                static_cast<unsigned char>(x * 7 + y), static_cast<unsigned char>(x ^ y),
                static_cast<unsigned char>((x * y) >> 4), 255};
    engine::png_file::Write(file, width, height, pixels);
    return file;
}

void BM_Thumbnail(benchmark::State& state) {
    const std::filesystem::path photo =
        WritePhoto(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            salon::LoadPhotoPicture(photo, salon::GalleryPanel::kThumbnailSide));
    std::filesystem::remove(photo);
}
BENCHMARK(BM_Thumbnail)->Args({512, 512})->Args({1280, 800})->Unit(benchmark::kMillisecond);

}  // namespace
