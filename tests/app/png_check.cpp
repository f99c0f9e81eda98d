// Checks that a PNG exists and shows something: strandsalon's headless screenshot test.
//   png_check FILE   -> exit 0 when FILE is a PNG with at least two different pixel colours
#include <stb/stb_image.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: png_check FILE\n");
        return 2;
    }
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(argv[1], &width, &height, &channels, 4);
    if (!pixels) {
        std::fprintf(stderr, "png_check: cannot read %s: %s\n", argv[1], stbi_failure_reason());
        return 1;
    }
    int differing = 0;
    const long count = static_cast<long>(width) * height;
    for (long i = 1; i < count; ++i)
        if (std::memcmp(pixels + i * 4, pixels, 4) != 0) ++differing;
    stbi_image_free(pixels);
    std::printf("png_check: %s is %dx%d, %d of %ld pixels differ from the first\n", argv[1], width,
                height, differing, count);
    // A frame of one colour means nothing was drawn over the clear.
    return differing > 0 ? 0 : 1;
}
