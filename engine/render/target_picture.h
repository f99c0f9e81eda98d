#pragma once
// A copy of a camera target's colour and depth in a framebuffer of its own, and the blits
// that copy all or part of it out of the target and back in. The cached pictures (LayerCache,
// FrameCache) are kept in these.
//
// A picture of the back buffer is kept upside down in the back buffer's pixel format (BGRA):
// Mesa stores the window's buffer upside down, so a flipped blit between the two is a plain
// copy of memory there instead of a draw of the whole screen (a tenth of a millisecond against
// several on llvmpipe). Flipped on the way out and back on the way in, the picture comes back
// right side up on any driver.
#include <GL/glcorearb.h>

#include <cstddef>
#include <glm/glm.hpp>

namespace engine {

class RenderDevice;

struct TargetPicture {
    GLuint framebuffer = 0;
    GLuint color = 0;   // a texture: only a texture takes the BGRA layout
    GLuint depth = 0;   // a renderbuffer
    GLuint target = 0;  // the framebuffer it is copied from and into
    GLenum targetDepth = GL_NONE;
    int width = 0, height = 0;
    bool upsideDown = false;
    // The first copy each way is checked for a GL error; the rest are not.
    bool copiedOut = false, copiedIn = false;
    /// The estimated bytes of the storage, counted by the device while allocated.
    std::size_t bytes = 0;
    RenderDevice* countedBy = nullptr;

    /// Storage for a `width` x `height` part of `target` (0: the back buffer), which must be
    /// the bound draw framebuffer; leaves it bound. False (logged) when GL refuses.
    bool Allocate(RenderDevice& device, bool openGLES, GLuint target, int width, int height);
    /// Copies `rect` (x, y, width, height within the viewport) from the target's `viewport`
    /// into the picture (`out`) or back, the colour and, with `depth`, the depth. False when GL
    /// refuses the first copy that way (logged).
    bool Copy(const glm::ivec4& viewport, const glm::ivec4& rect, bool out, bool depth = true);
    bool allocated() const { return framebuffer != 0; }
    void Release();
};

}  // namespace engine
