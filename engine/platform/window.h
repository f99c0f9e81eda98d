#pragma once
// The game's SDL window as the platform sees it: full screen on and off, its sizes and the
// density of its display. GlContext makes the window (resizable, for OpenGL); this wraps it.
//
//   Window window(gl->window());
//   window.ToggleFullscreen();   // F11
//
// Sizes come in two units: the window size in screen coordinates (what SDL's mouse events
// use) and the drawable size in pixels (what GL draws and engine::Screen reports). They
// differ on high-DPI displays.
#include <filesystem>
#include <glm/glm.hpp>

struct SDL_Window;

namespace engine {

class Window {
  public:
    /// Does not take ownership.
    explicit Window(SDL_Window* window) : window_(window) {}

    SDL_Window* handle() const { return window_; }

    bool fullscreen() const;
    /// Full screen at the desktop's resolution; SDL keeps the windowed size for going back.
    /// False (logged) when the video driver refuses.
    bool SetFullscreen(bool fullscreen);
    bool ToggleFullscreen() { return SetFullscreen(!fullscreen()); }

    /// Shows the PNG `file` as the window's icon, where the desktop draws one (title bars and
    /// task bars that do not take it from the desktop entry). False (logged) when it cannot be
    /// read; the window keeps the icon it had.
    bool SetIcon(const std::filesystem::path& file);

    /// Screen coordinates.
    glm::ivec2 size() const;
    /// Pixels of the GL back buffer.
    glm::ivec2 drawableSize() const;
    /// Horizontal dots per inch of the display the window is on; 96 when the display does
    /// not say (the offscreen driver never does).
    float dpi() const;

  private:
    SDL_Window* window_;
};

}  // namespace engine
