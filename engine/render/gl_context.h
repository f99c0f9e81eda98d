#pragma once
// The OpenGL 3.3 core context every draw goes through, and the SDL window it belongs to.
//
//   auto gl = GlContext::Create({.width = 64, .height = 64, .hidden = true});
//   if (!gl) ...  // logged; nothing can be drawn
//
// Headless runs and tests set SDL_VIDEODRIVER=offscreen: SDL then makes the context through
// EGL on Mesa's llvmpipe, which offers 4.5 core, so no version override is needed. The
// platform layer creates the visible window itself and hands it in with `window`.
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class FrameFences;

struct GlContextOptions {
    int width = 1280;
    int height = 800;
    std::string title = "Strand Salon";
    /// A window nobody sees (tests, headless runs).
    bool hidden = false;
    bool resizable = false;
    bool vsync = true;
    /// Back-buffer multisamples; 0 = off.
    int samples = 0;
    /// OpenGL ES 3.0 instead of desktop 3.3 core (phones and tablets; the shaders serve both).
    bool openGLES = false;
    /// A window made elsewhere (with SDL_WINDOW_OPENGL); it stays owned by its maker.
    SDL_Window* window = nullptr;
};

/// Whether the current context is OpenGL ES (GL otherwise); needs one current.
bool CurrentContextIsOpenGLES();

class GlContext {
  public:
    /// Null, with an error logged, when SDL or GL refuses.
    static std::unique_ptr<GlContext> Create(const GlContextOptions& options);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    SDL_Window* window() const { return window_; }
    /// Size of the back buffer in pixels (can differ from the window size on high-DPI).
    int drawableWidth() const;
    int drawableHeight() const;
    void MakeCurrent();
    /// Turns vsync on or off; false when the driver refuses.
    bool SetVsync(bool on);
    /// Shows the back buffer, then waits until the GPU is at most one presented frame behind
    /// (FrameFences), in a window and headless alike.
    void SwapBuffers();
    /// Presented frames the GPU may still be drawing (tests).
    int framesPending() const;

    /// "4.5 (Core Profile) Mesa ..." and "llvmpipe ..." for logs.
    std::string versionString() const;
    std::string rendererString() const;

  private:
    GlContext() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;  // SDL_GLContext
    std::unique_ptr<FrameFences> fences_;
    bool ownsWindow_ = false;
    bool ownsVideo_ = false;  // this context initialised SDL's video subsystem
};

}  // namespace engine
