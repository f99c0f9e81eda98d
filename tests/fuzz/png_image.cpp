// PNG images; a decoded image must be as large as it says, and no larger than Read allows.
#include <cstdlib>

#include "engine/render/png_file.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::InputFile file(".png");
    engine::png_file::Image image;
    if (!engine::png_file::Read(file.Write(data, size), image)) return 0;
    if (image.width < 1 || image.height < 1 || image.width > engine::png_file::kMaxSide ||
        image.height > engine::png_file::kMaxSide ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height)
        std::abort();
    return 0;
}
