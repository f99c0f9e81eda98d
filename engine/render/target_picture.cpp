/*
 * Builds an off-screen framebuffer matching part of a camera target and moves pixels between the
 * two with blits. Allocate reads the target's depth format, creates the storage and reports its
 * estimated bytes to the device; Copy then works in either direction, and Release gives back the
 * GL objects and the byte count. Allocate and Copy both leave the target bound. When GL refuses,
 * both release the picture and return false, so allocated() is false from then on.
 */
#include "engine/render/target_picture.h"

#include "engine/core/log.h"
#include "engine/render/render_device.h"

namespace engine {
namespace {

// A blit of depth needs the same format on both sides: the picture takes the target's.
// GL_NONE when the bound draw framebuffer has no depth.
GLenum DepthFormatOfBoundTarget(bool backBuffer) {
    // The default framebuffer names its buffers GL_DEPTH and GL_STENCIL, while a framebuffer
    // object is asked by attachment point; GL rejects the one kind of name for the other.
    const GLenum depth = backBuffer ? GL_DEPTH : GL_DEPTH_ATTACHMENT;
    const GLenum stencil = backBuffer ? GL_STENCIL : GL_STENCIL_ATTACHMENT;
    GLint type = GL_NONE;
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, depth,
                                          GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
    // Asking a missing attachment for its depth size would raise a GL error, so the queries end
    // here.
    if (type == GL_NONE) return GL_NONE;
    GLint bits = 0, stencilType = GL_NONE;
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, depth,
                                          GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &bits);
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, stencil,
                                          GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &stencilType);
    // Stencil decides first: a target that has it gets the packed format whatever its depth size.
    if (stencilType != GL_NONE) return GL_DEPTH24_STENCIL8;
    return bits <= 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24;
}

std::size_t DepthBytesPerPixel(GLenum format) {
    return format == GL_NONE ? 0u : format == GL_DEPTH_COMPONENT16 ? 2u : 4u;
}

}  // namespace

// May be called twice or on a half-built picture: zeroed names are skipped, and countedBy is set
// only once the bytes were counted, so the device's total drops by exactly what was added.
void TargetPicture::Release() {
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (color) glDeleteTextures(1, &color);
    if (depth) glDeleteRenderbuffers(1, &depth);
    framebuffer = color = depth = 0;
    // Cast before negating: `bytes` is unsigned and would wrap.
    if (countedBy) countedBy->CountPicture(-static_cast<std::ptrdiff_t>(bytes));
    countedBy = nullptr;
    bytes = 0;
}

bool TargetPicture::Allocate(RenderDevice& device, bool openGLES, GLuint target_, int width_,
                             int height_) {
    Release();
    target = target_;
    width = width_;
    height = height_;
    copiedOut = copiedIn = false;
    // Must come before the new framebuffer is bound, since it queries whichever draw framebuffer
    // is bound at that moment.
    targetDepth = DepthFormatOfBoundTarget(target == 0);
    upsideDown = target == 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The texture unit the device binds materials' textures to; it must forget the binding.
    glActiveTexture(GL_TEXTURE0);
    glGenTextures(1, &color);
    glBindTexture(GL_TEXTURE_2D, color);
    // Unsized RGBA with BGRA data is what makes Mesa store it as the back buffer is stored.
    if (upsideDown && !openGLES)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA,
                     GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
    // The default minifying filter expects mip levels, and this texture has only level 0.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    device.ForgetTextureBindings();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    if (targetDepth != GL_NONE) {
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, targetDepth, width, height);
        glFramebufferRenderbuffer(
            GL_FRAMEBUFFER,
            targetDepth == GL_DEPTH24_STENCIL8 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
            GL_RENDERBUFFER, depth);
    }
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Bound again before the result is looked at, so success and failure both leave the target
    // bound.
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    if (!complete) {
        Log::Warning("TargetPicture: no framebuffer for a picture; the camera draws as usual");
        Release();
        return false;
    }
    countedBy = &device;
    // Widened before multiplying. A 1920 x 1080 picture with depth and stencil takes 4 + 4 bytes a
    // pixel: 16,588,800.
    bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
            (4 + DepthBytesPerPixel(targetDepth));
    device.CountPicture(static_cast<std::ptrdiff_t>(bytes));
    return true;
}

bool TargetPicture::Copy(const glm::ivec4& viewport, const glm::ivec4& rect, bool out, bool depth) {
    bool& copied = out ? copiedOut : copiedIn;
    const bool check = !copied;
    // Errors left by earlier GL calls are drained, so the check below sees only this copy's.
    if (check)
        while (glGetError() != GL_NO_ERROR) {
        }
    GLbitfield mask = GL_COLOR_BUFFER_BIT;
    // `depth` is the parameter here; it hides the renderbuffer member.
    if (depth && targetDepth != GL_NONE) mask |= GL_DEPTH_BUFFER_BIT;
    // Rows as x0, y0, x1, y1; the picture's run from top to bottom when it is upside down.
    const int x0 = rect.x, x1 = rect.x + rect.z;
    // With height 100, a rect at y = 10 that is 20 high becomes rows 90 to 70; the descending
    // order makes the blit mirror it.
    const glm::ivec4 picture = upsideDown
                                   ? glm::ivec4(x0, height - rect.y, x1, height - rect.y - rect.w)
                                   : glm::ivec4(x0, rect.y, x1, rect.y + rect.w);
    // Only the target's side is shifted by the viewport, as the picture starts at 0, 0.
    const glm::ivec4 screen(viewport.x + x0, viewport.y + rect.y, viewport.x + x1,
                            viewport.y + rect.y + rect.w);
    const glm::ivec4& from = out ? screen : picture;
    const glm::ivec4& to = out ? picture : screen;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, out ? target : framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, out ? framebuffer : target);
    // The scissor clips blits too: the picture's copy goes beyond the target's viewport.
    glDisable(GL_SCISSOR_TEST);
    // Depth can only be blitted with GL_NEAREST; both rectangles have the same size, so nothing is
    // scaled.
    glBlitFramebuffer(from.x, from.y, from.z, from.w, to.x, to.y, to.z, to.w, mask, GL_NEAREST);
    glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    if (!check) return true;
    // Set even if the check fails. Allocate clears both flags, so new storage is checked afresh.
    copied = true;
    if (glGetError() == GL_NO_ERROR) return true;
    Log::Warning(
        "TargetPicture: a picture cannot be copied to or from its camera's target; the camera "
        "draws as usual");
    Release();
    return false;
}

}  // namespace engine
