#include "engine/platform/window.h"

#include <SDL2/SDL.h>

#include "engine/core/log.h"

namespace engine {
namespace {
constexpr float kUnknownDpi = 96.0f;
}

bool Window::fullscreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool Window::SetFullscreen(bool fullscreen) {
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
        return true;
    Log::Warning(std::string("Window: cannot change full screen: ") + SDL_GetError());
    return false;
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
