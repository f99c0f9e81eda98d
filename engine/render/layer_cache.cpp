/*
 * Draws a camera's cached layers once, copies the finished pixels out of the target and, while the
 * hash stays equal, copies them back instead of drawing. Draw, DrawPart and Keep look up the
 * camera's record by instance id and mark it used; Prune drops unmarked records and clears the
 * marks, so it belongs after the frame's draws. In a record, `drawn` means the copy holds a whole
 * picture that matches `hash`, and `refused` turns the cache off for that camera until its record
 * is pruned.
 */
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

// Drops the viewport's offset, because copy rectangles are relative to the viewport: {100, 50,
// 640, 360} gives {0, 0, 640, 360}.
glm::ivec4 Whole(const glm::ivec4& viewport) {
    return {0, 0, viewport.z, viewport.w};
}

}  // namespace

// The viewport's x and y are left out on purpose: moving the viewport changes no pixel of the
// picture, so it causes no redraw.
std::uint64_t LayerCache::PictureHash(const Camera& camera, const glm::mat4& viewProjection,
                                      const glm::ivec4& viewport, const DrawList& draws) {
    ContentHash hash;
    hash.Add(viewProjection);
    hash.Add(viewport.z);
    hash.Add(viewport.w);
    hash.Add(camera.backgroundColor);
    draws.AddTo(hash);
    return hash.value();
}

LayerCache::LayerCache(RenderDevice& device)
    : device_(device), openGLES_(CurrentContextIsOpenGLES()) {}

LayerCache::~LayerCache() {
    for (Picture& p : pictures_) Release(p);
}

void LayerCache::Release(Picture& p) {
    p.copy.Release();
    p.drawn = false;
}

// The reference points into a vector, so a later Find that adds a camera may invalidate it.
LayerCache::Picture& LayerCache::Find(std::uint64_t camera) {
    for (Picture& p : pictures_)
        if (p.camera == camera) return p;
    pictures_.push_back({});
    pictures_.back().camera = camera;
    return pictures_.back();
}

bool LayerCache::Copy(Picture& p, const glm::ivec4& viewport, const glm::ivec4& rect, bool out) {
    if (p.copy.Copy(viewport, rect, out)) return true;
    Release(p);
    p.refused = true;
    return false;
}

bool LayerCache::Draw(const Camera& camera, const glm::ivec4& viewport, DrawList& draws) {
    Picture& p = Find(camera.instanceId());
    p.used = true;
    if (p.refused) return false;
    const GLuint target = device_.FramebufferOf(camera.targetTexture.get());
    // Framebuffer 0 is accepted only for a camera without a target texture; otherwise the draws
    // would land on the default framebuffer.
    if (camera.targetTexture && !target) return false;
    device_.BindFramebuffer(target, viewport);
    TargetPicture& copy = p.copy;
    if (!copy.allocated() || copy.target != target || copy.width != viewport.z ||
        copy.height != viewport.w) {
        // The hash does not cover the target, so an equal hash must not bring back a copy that is
        // about to be reallocated.
        p.drawn = false;
        if (!copy.Allocate(device_, openGLES_, target, viewport.z, viewport.w)) {
            p.refused = true;
            return false;
        }
    }
    const glm::mat4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    const std::uint64_t hash = PictureHash(camera, viewProjection, viewport, draws);
    if (p.drawn && hash == p.hash) return Copy(p, viewport, Whole(viewport), false);
    device_.Clear(true, true, camera.backgroundColor);
    device_.SetViewProjection(viewProjection);
    draws.Submit(device_);
    ++device_.stats().cacheRedraws;
    p.hash = hash;
    // The draws are already in the target here. If copying them out fails, the result is still
    // false and the caller clears and draws them again.
    p.drawn = Copy(p, viewport, Whole(viewport), true);
    return p.drawn;
}

void LayerCache::Prune() {
    for (Picture& p : pictures_)
        if (!p.used) Release(p);
    std::erase_if(pictures_, [](const Picture& p) { return !p.used; });
    // Survivors must be drawn or kept again before the next call, or they go too.
    for (Picture& p : pictures_) p.used = false;
}

void LayerCache::Keep(const Camera& camera) {
    Find(camera.instanceId()).used = true;
}

// Compares neither hash, size nor target with the stored ones, so it relies on an earlier Draw
// with the same target and viewport size.
bool LayerCache::DrawPart(const Camera& camera, const glm::ivec4& viewport,
                          const glm::ivec4& rect) {
    Picture& p = Find(camera.instanceId());
    p.used = true;
    if (p.refused || !p.drawn) return false;
    return Copy(p, viewport, rect, false);
}

}  // namespace engine
