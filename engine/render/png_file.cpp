#include "engine/render/png_file.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/core/file_io.h"

namespace engine::png_file {
namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool LooksLikePng(const std::vector<unsigned char>& bytes) {
    return bytes.size() >= sizeof kSignature &&
           std::memcmp(bytes.data(), kSignature, sizeof kSignature) == 0;
}

}  // namespace

bool Read(const std::filesystem::path& file, Image& out, std::string* error) {
    auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    const auto bytes = ReadFileBytes(file);
    if (!bytes) return fail("cannot read the file");
    // stb reads more formats than the game ships, and not all of them safely.
    if (!LooksLikePng(*bytes)) return fail("not a PNG file");
    const int size = static_cast<int>(std::min<std::size_t>(bytes->size(), INT32_MAX));
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(bytes->data(), size, &w, &h, &channels))
        return fail(std::string("damaged PNG (") + stbi_failure_reason() + ")");
    if (w <= 0 || h <= 0) return fail("the image has no pixels");
    if (w > kMaxSide || h > kMaxSide || static_cast<long long>(w) * h > kMaxPixels)
        return fail(std::to_string(w) + "x" + std::to_string(h) + " is larger than " +
                    std::to_string(kMaxSide) + " a side or " + std::to_string(kMaxPixels) +
                    " pixels");
    int gotW = 0, gotH = 0;
    unsigned char* data = stbi_load_from_memory(bytes->data(), size, &gotW, &gotH, &channels, 4);
    if (!data) return fail(std::string("damaged PNG (") + stbi_failure_reason() + ")");
    if (gotW != w || gotH != h) {
        stbi_image_free(data);
        return fail("damaged PNG (its size changed while decoding)");
    }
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
           const std::vector<Color32>& pixels, std::string* error) {
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height) {
        if (error) *error = "no pixels, or not as many as the size says";
        return false;
    }
    // A negative stride walks the bottom-up rows from the top.
    const auto* last = reinterpret_cast<const unsigned char*>(
        &pixels[static_cast<std::size_t>(height - 1) * width]);
    std::string encoded;
    const auto append = [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
    };
    if (!stbi_write_png_to_func(append, &encoded, width, height, 4, last, -width * 4)) {
        if (error) *error = "the PNG encoder failed";
        return false;
    }
    // The one writer for every file we save: never through a link, never a torn file.
    return WriteFileAtomically(file, encoded, error);
}

}  // namespace engine::png_file
