#include "engine/render/layer_cache.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/content_hash.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl_context.h"
#include "engine/render/render_device.h"
#include "engine/render/render_texture.h"

namespace engine {
namespace {

// A blit of depth needs the same format on both sides: the picture takes the target's.
// GL_NONE when the bound draw framebuffer has no depth.
GLenum DepthFormatOfBoundTarget(bool backBuffer) {
    const GLenum depth = backBuffer ? GL_DEPTH : GL_DEPTH_ATTACHMENT;
    const GLenum stencil = backBuffer ? GL_STENCIL : GL_STENCIL_ATTACHMENT;
    GLint type = GL_NONE;
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, depth,
                                          GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
    if (type == GL_NONE) return GL_NONE;
    GLint bits = 0, stencilType = GL_NONE;
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, depth,
                                          GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &bits);
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, stencil,
                                          GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &stencilType);
    if (stencilType != GL_NONE) return GL_DEPTH24_STENCIL8;
    return bits <= 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24;
}

std::uint64_t PictureHash(const Camera& camera, const glm::mat4& viewProjection,
                          const glm::ivec4& viewport, const DrawList& draws) {
    ContentHash hash;
    hash.Add(viewProjection);
    hash.Add(viewport.z);
    hash.Add(viewport.w);
    hash.Add(camera.backgroundColor);
    draws.AddTo(hash);
    return hash.value();
}

}  // namespace

LayerCache::LayerCache(RenderDevice& device)
    : device_(device), openGLES_(CurrentContextIsOpenGLES()) {}

LayerCache::~LayerCache() {
    for (Picture& p : pictures_) Release(p);
}

void LayerCache::Release(Picture& p) {
    if (p.framebuffer) glDeleteFramebuffers(1, &p.framebuffer);
    if (p.color) glDeleteTextures(1, &p.color);
    if (p.depth) glDeleteRenderbuffers(1, &p.depth);
    p.framebuffer = p.color = p.depth = 0;
    p.drawn = false;
}

LayerCache::Picture& LayerCache::Find(std::uint64_t camera) {
    for (Picture& p : pictures_)
        if (p.camera == camera) return p;
    pictures_.push_back({});
    pictures_.back().camera = camera;
    return pictures_.back();
}

bool LayerCache::Allocate(Picture& p, GLuint target, int width, int height) {
    Release(p);
    p.target = target;
    p.width = width;
    p.height = height;
    p.copiedOut = p.copiedIn = false;
    p.targetDepth = DepthFormatOfBoundTarget(target == 0);
    p.upsideDown = target == 0;
    glGenFramebuffers(1, &p.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, p.framebuffer);
    // The texture unit the device binds materials' textures to; it must forget the binding.
    glActiveTexture(GL_TEXTURE0);
    glGenTextures(1, &p.color);
    glBindTexture(GL_TEXTURE_2D, p.color);
    // Unsized RGBA with BGRA data is what makes Mesa store it as the back buffer is stored.
    if (p.upsideDown && !openGLES_)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA,
                     GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    device_.ForgetTextureBindings();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, p.color, 0);
    if (p.targetDepth != GL_NONE) {
        glGenRenderbuffers(1, &p.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, p.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, p.targetDepth, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER,
                                  p.targetDepth == GL_DEPTH24_STENCIL8 ? GL_DEPTH_STENCIL_ATTACHMENT
                                                                       : GL_DEPTH_ATTACHMENT,
                                  GL_RENDERBUFFER, p.depth);
    }
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    if (!complete) {
        Log::Warning("LayerCache: no framebuffer for a picture; cached layers are drawn as usual");
        Release(p);
        p.refused = true;
    }
    return complete;
}

bool LayerCache::Copy(Picture& p, const glm::ivec4& viewport, bool out) {
    bool& copied = out ? p.copiedOut : p.copiedIn;
    const bool check = !copied;
    if (check)
        while (glGetError() != GL_NO_ERROR) {
        }
    GLbitfield mask = GL_COLOR_BUFFER_BIT;
    if (p.targetDepth != GL_NONE) mask |= GL_DEPTH_BUFFER_BIT;
    // Rows as x0, y0, x1, y1; the picture's run from top to bottom when it is upside down.
    const glm::ivec4 picture =
        p.upsideDown ? glm::ivec4(0, p.height, p.width, 0) : glm::ivec4(0, 0, p.width, p.height);
    const glm::ivec4 screen(viewport.x, viewport.y, viewport.x + viewport.z,
                            viewport.y + viewport.w);
    const glm::ivec4& from = out ? screen : picture;
    const glm::ivec4& to = out ? picture : screen;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, out ? p.target : p.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, out ? p.framebuffer : p.target);
    // The scissor clips blits too: the picture's copy goes beyond the target's viewport.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(from.x, from.y, from.z, from.w, to.x, to.y, to.z, to.w, mask, GL_NEAREST);
    glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, p.target);
    if (!check) return true;
    copied = true;
    if (glGetError() == GL_NO_ERROR) return true;
    Log::Warning(
        "LayerCache: a picture cannot be copied to or from its camera's target; cached "
        "layers are drawn as usual");
    Release(p);
    p.refused = true;
    return false;
}

bool LayerCache::Draw(const Camera& camera, const glm::ivec4& viewport, const DrawList& draws) {
    Picture& p = Find(camera.instanceId());
    p.used = true;
    if (p.refused) return false;
    const GLuint target = device_.FramebufferOf(camera.targetTexture.get());
    if (camera.targetTexture && !target) return false;
    device_.BindFramebuffer(target, viewport);
    if (!p.framebuffer || p.target != target || p.width != viewport.z || p.height != viewport.w)
        if (!Allocate(p, target, viewport.z, viewport.w)) return false;
    const glm::mat4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    const std::uint64_t hash = PictureHash(camera, viewProjection, viewport, draws);
    if (p.drawn && hash == p.hash) return Copy(p, viewport, false);
    device_.Clear(true, true, camera.backgroundColor);
    device_.SetViewProjection(viewProjection);
    draws.Submit(device_);
    ++device_.stats().cacheRedraws;
    p.hash = hash;
    p.drawn = Copy(p, viewport, true);
    return p.drawn;
}

void LayerCache::Prune() {
    for (Picture& p : pictures_)
        if (!p.used) Release(p);
    std::erase_if(pictures_, [](const Picture& p) { return !p.used; });
    for (Picture& p : pictures_) p.used = false;
}

}  // namespace engine
