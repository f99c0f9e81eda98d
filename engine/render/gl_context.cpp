/*
 * Brings up SDL video, a window and a GL context in that order, and takes them down in reverse.
 * Create records what it made itself in ownsVideo_ and ownsWindow_, so the destructor leaves a
 * caller's window and an already running video subsystem alone. After that each SwapBuffers passes
 * through FrameFences, which needs this context to be current.
 */
#include "engine/render/gl_context.h"

#include <GL/glcorearb.h>
#include <SDL2/SDL.h>

#include "engine/core/log.h"
#include "engine/render/frame_fences.h"
#include "engine/render/gl_driver_lifetime.h"

namespace engine {
namespace {

// SDL reads these attributes when it creates the window and the context, so they have to be set
// before both. With samples at 4 the request is one multisample buffer of 4 samples; 0 turns both
// settings off.
void RequestProfile(bool es, int samples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
}

std::string GlString(GLenum name) {
    const auto* s = reinterpret_cast<const char*>(glGetString(name));
    // glGetString gives null when no context is current, and a std::string must not be built from
    // null.
    return s ? s : "";
}

}  // namespace

bool CurrentContextIsOpenGLES() {
    // An ES version string starts with this prefix, while a desktop one starts with the version
    // number. Without a current context the string is empty and the answer is false.
    return GlString(GL_VERSION).starts_with("OpenGL ES");
}

std::unique_ptr<GlContext> GlContext::Create(const GlContextOptions& options) {
    // Every early return below destroys this half-built object, and the destructor undoes just the
    // steps whose flags or pointers are already set.
    std::unique_ptr<GlContext> gl(new GlContext());
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Error(std::string("GlContext: SDL video failed to start: ") + SDL_GetError());
            return nullptr;
        }
        gl->ownsVideo_ = true;
    }
    RequestProfile(options.openGLES, options.samples);
    gl->window_ = options.window;
    if (!gl->window_) {
        Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
        flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
        if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
        gl->window_ =
            SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, flags);
        if (!gl->window_) {
            Log::Error(std::string("GlContext: no window: ") + SDL_GetError());
            return nullptr;
        }
        gl->ownsWindow_ = true;
    }
    gl->context_ = SDL_GL_CreateContext(gl->window_);
    if (!gl->context_) {
        Log::Error(std::string("GlContext: no ") +
                   (options.openGLES ? "OpenGL ES 3.0" : "OpenGL 3.3 core") +
                   " context: " + SDL_GetError());
        return nullptr;
    }
    // The steps from here on act on the current context: the driver is pinned, the version strings
    // are read and the swap interval is set on it.
    gl->MakeCurrent();
    KeepGlDriverLoaded();
    gl->fences_ = std::make_unique<FrameFences>();
    gl->SetVsync(options.vsync);
    Log::Info("GlContext: " + gl->versionString() + " on " + gl->rendererString() + " (" +
              SDL_GetCurrentVideoDriver() + ")");
    return gl;
}

GlContext::~GlContext() {
    // Deleting a fence acts on the current context, and another one may be current by now. fences_
    // is null when Create gave up early, and then there is nothing to make current.
    if (fences_) {
        MakeCurrent();
        fences_.reset();
    }
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (ownsWindow_ && window_) SDL_DestroyWindow(window_);
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int GlContext::drawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int GlContext::drawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

void GlContext::MakeCurrent() {
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
}

bool GlContext::SetVsync(bool on) {
    if (SDL_GL_SetSwapInterval(on ? 1 : 0) == 0) return true;
    // Some drivers (the offscreen one among them) cannot sync; that only costs tearing.
    if (on) Log::Info(std::string("GlContext: vsync unavailable: ") + SDL_GetError());
    return false;
}

void GlContext::SwapBuffers() {
    SDL_GL_SwapWindow(window_);
    // The fence goes in after the swap, so it signals once the GPU has finished the frame's
    // commands that came before it.
    fences_->FramePresented();
}

int GlContext::framesPending() const {
    return fences_->pending();
}

std::string GlContext::versionString() const {
    return GlString(GL_VERSION);
}
std::string GlContext::rendererString() const {
    return GlString(GL_RENDERER);
}

}  // namespace engine
