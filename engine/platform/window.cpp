/*
 * Asks SDL afresh on each call and keeps no copy of the window's state, so the wrapped SDL window
 * has to exist for as long as this object is used. Changes report failure through the log and a
 * false return, while the density query falls back to a fixed value.
 */
#include "engine/platform/window.h"

#include <SDL2/SDL.h>

#include <cstring>

#include "engine/core/log.h"
#include "engine/render/png_file.h"

namespace engine {
namespace {
constexpr float kUnknownDpi = 96.0f;
}

bool Window::fullscreen() const {
    // The desktop flag includes the bit of SDL_WINDOW_FULLSCREEN, so the nonzero test is true for
    // both kinds of full screen.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool Window::SetFullscreen(bool fullscreen) {
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
        return true;
    Log::Warning(std::string("Window: cannot change full screen: ") + SDL_GetError());
    return false;
}

bool Window::SetIcon(const std::filesystem::path& file) {
    png_file::Image image;
    std::string error;
    if (!png_file::Read(file, image, &error)) {
        Log::Warning("Window: no icon from " + file.string() + ": " + error);
        return false;
    }
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!icon) {
        Log::Warning(std::string("Window: no icon: ") + SDL_GetError());
        return false;
    }
    // SDL's rows run from the top, the image's from the bottom.
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * sizeof(Color32);
    // With a height of 3, row 0 of the icon takes image row 2. The target steps by pitch, which
    // may be wider than rowBytes.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(static_cast<unsigned char*>(icon->pixels) + y * icon->pitch,
                    &image.pixels[static_cast<std::size_t>(image.height - 1 - y) * image.width],
                    rowBytes);
    SDL_SetWindowIcon(window_, icon);
    // SDL keeps its own copy of the icon, so the surface can go now.
    SDL_FreeSurface(icon);
    return true;
}

glm::ivec2 Window::size() const {
    glm::ivec2 s{0};
    SDL_GetWindowSize(window_, &s.x, &s.y);
    return s;
}

glm::ivec2 Window::drawableSize() const {
    glm::ivec2 s{0};
    SDL_GL_GetDrawableSize(window_, &s.x, &s.y);
    return s;
}

float Window::dpi() const {
    float horizontal = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetDisplayDPI(display, nullptr, &horizontal, nullptr) != 0 ||
        horizontal <= 0.0f)
        return kUnknownDpi;
    return horizontal;
}

}  // namespace engine
