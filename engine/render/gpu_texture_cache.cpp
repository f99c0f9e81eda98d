/*
 * Keeps GPU copies of textures and render targets, keyed by address with a weak handle to notice
 * when the owner is gone. Bind makes or refreshes the copy, binds it to a unit and applies its
 * sampler settings; Framebuffer makes a target on demand for drawing into. Both share bound_, a
 * record of the name on each tracked unit that lets Bind skip repeated binds. The record must
 * match GL's real state, so code that binds textures elsewhere has to be followed by
 * ForgetBindings.
 */
#include "engine/render/gpu_texture_cache.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/prune_expired.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture_2d.h"

namespace engine {
namespace {

constexpr std::size_t kColorBytesPerPixel = 4;  // GL_RGBA8

// Adds up the mip chain, halving each side but never going below 1. A 4 by 2 texture with mipmaps
// takes 32 + 8 + 4 = 44 bytes, and without them 32.
std::size_t ColorBytes(int width, int height, bool mipmaps) {
    std::size_t bytes = 0;
    for (;;) {
        bytes += static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                 kColorBytesPerPixel;
        if (!mipmaps || (width == 1 && height == 1)) return bytes;
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
    }
}

}  // namespace

GpuTextureCache::GpuTextureCache(RenderStats& stats) : stats_(stats) {
    ForgetBindings();
    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // GL's default minifying filter expects mipmaps, and this texture has a single level; without
    // this setting it would be incomplete and not read as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GpuTextureCache::~GpuTextureCache() {
    for (auto& [texture, e] : entries_) Release(e);
    glDeleteTextures(1, &white_);
}

void GpuTextureCache::ForgetBindings() {
    bound_.fill(kUnknown);
}

// glBindTexture works on the active unit, so the caller must have made `unit` active already.
// Units past kTrackedUnits are bound but not recorded, and Bind therefore binds them again each
// time.
void GpuTextureCache::BindName(int unit, GLuint name) {
    glBindTexture(GL_TEXTURE_2D, name);
    ++stats_.textureBinds;
    if (unit < kTrackedUnits) bound_[unit] = name;
}

// If name 7 is deleted and then given to a new texture, a stale 7 in bound_ would make Bind skip a
// bind that is needed. All handles end up 0, so releasing an entry twice, or one that never held
// anything, changes nothing.
void GpuTextureCache::Release(Entry& e) {
    // GL unbinds a deleted texture and may hand its name to the next one made.
    for (GLuint& name : bound_)
        if (e.texture && name == e.texture) name = 0;
    if (e.framebuffer) glDeleteFramebuffers(1, &e.framebuffer);
    if (e.depth) glDeleteRenderbuffers(1, &e.depth);
    if (e.texture) glDeleteTextures(1, &e.texture);
    e.framebuffer = e.depth = e.texture = 0;
    Resize(e, 0);
}

// The count moves only when an entry goes between empty and non-empty: 0 to 64 bytes adds a
// texture, 64 to 16 just lowers the byte total.
void GpuTextureCache::Resize(Entry& e, std::size_t bytes) {
    if (e.bytes == 0 && bytes > 0) ++resident_.count;
    if (e.bytes > 0 && bytes == 0) --resident_.count;
    resident_.bytes = resident_.bytes - e.bytes + bytes;
    e.bytes = bytes;
}

GpuTextureCache::Entry& GpuTextureCache::Find(const Texture& texture) {
    Entry& e = entries_[&texture];
    if (e.owner.expired()) {
        // New, or a new texture at the address of one that is gone.
        Release(e);
        // Clears the old version, size, sampler state and failed flag too, so nothing about the
        // former texture is mistaken for the new one's. As Find does this whenever the owner is
        // expired, textures must be held by a shared_ptr to keep their copy between calls.
        e = Entry{};
        e.owner = texture.weak_from_this();
    }
    return e;
}

// The settings go to whatever texture is bound on the active unit, so e.texture has to be bound
// there first.
void GpuTextureCache::ApplySampler(Entry& e, const Texture& texture, bool mipmaps) {
    if (e.samplerSet && e.filter == texture.filterMode && e.wrap == texture.wrapMode) return;
    e.samplerSet = true;
    e.filter = texture.filterMode;
    e.wrap = texture.wrapMode;
    const bool point = texture.filterMode == FilterMode::Point;
    GLint mag = point ? GL_NEAREST : GL_LINEAR;
    // A mipmapped filter on a texture without mip levels would leave it incomplete, so without
    // them the magnifying filter is used for both. With them, one level is chosen and no blending
    // is done between levels.
    GLint min = mipmaps ? (point ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_NEAREST) : mag;
    GLint wrap = texture.wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void GpuTextureCache::Upload(Entry& e, const Texture2D& texture, int unit) {
    // The version alone is not enough: a fresh entry's starting version could equal the texture's
    // while nothing has been uploaded.
    if (e.version == texture.version() && e.texture) return;
    if (!e.texture) glGenTextures(1, &e.texture);
    BindName(unit, e.texture);
    e.version = texture.version();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    const void* pixels = texture.GetPixels32().data();
    // With the size unchanged the existing storage is overwritten; any other size needs new
    // storage.
    if (e.width == texture.width() && e.height == texture.height()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, e.width, e.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels);
    } else {
        e.width = texture.width();
        e.height = texture.height();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, e.width, e.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels);
    }
    // The smaller levels are computed from level 0, so they have to be made again after each
    // upload.
    if (texture.mipmaps()) glGenerateMipmap(GL_TEXTURE_2D);
    Resize(e, ColorBytes(e.width, e.height, texture.mipmaps()));
    ++stats_.textureUploads;
}

void GpuTextureCache::MakeTarget(Entry& e, const RenderTexture& target, int unit) {
    // The failed flag stops a target that did not work from being rebuilt, and its error logged,
    // on each later use.
    if (e.texture || e.failed) return;
    // May happen in the middle of drawing into another target: put its framebuffer back.
    GLint drawing = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawing);
    e.width = target.width();
    e.height = target.height();
    glGenTextures(1, &e.texture);
    BindName(unit, e.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, e.width, e.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    ApplySampler(e, target, false);
    glGenFramebuffers(1, &e.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, e.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, e.texture, 0);
    if (target.depth() > 0) {
        glGenRenderbuffers(1, &e.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, e.depth);
        glRenderbufferStorage(GL_RENDERBUFFER,
                              target.depth() <= 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24,
                              e.width, e.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, e.depth);
    }
    // Counts 24-bit depth as 4 bytes a pixel. A 256 by 256 target with 24-bit depth comes to
    // 262144 bytes of color plus 262144 of depth.
    const std::size_t depthBytes = target.depth() <= 0 ? 0u : target.depth() <= 16 ? 2u : 4u;
    Resize(e, ColorBytes(e.width, e.height, false) + static_cast<std::size_t>(e.width) *
                                                         static_cast<std::size_t>(e.height) *
                                                         depthBytes);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("RenderTexture '" + target.name +
                   "': framebuffer incomplete; nothing is drawn into it");
        // Release clears the handles, so from now on Bind falls back to the white texture for this
        // target.
        Release(e);
        e.failed = true;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawing));
}

void GpuTextureCache::Bind(const Texture* texture, int unit) {
    // Must come first, since the uploads, binds and sampler calls below all act on the active
    // unit.
    glActiveTexture(GL_TEXTURE0 + unit);
    GLuint name = white_;
    bool mipmaps = false;
    Entry* e = texture ? &Find(*texture) : nullptr;
    if (const auto* t2d = dynamic_cast<const Texture2D*>(texture)) {
        Upload(*e, *t2d, unit);
        name = e->texture;
        mipmaps = t2d->mipmaps();
    } else if (const auto* rt = dynamic_cast<const RenderTexture*>(texture)) {
        MakeTarget(*e, *rt, unit);
        if (e->texture) name = e->texture;
    }
    // Upload or MakeTarget may have bound the texture a moment ago; on a tracked unit bound_ shows
    // that and no second bind is made.
    if (unit >= kTrackedUnits || bound_[unit] != name) BindName(unit, name);
    // The sampler settings belong to the texture bound just now.
    if (e && e->texture) ApplySampler(*e, *texture, mipmaps);
}

// Returns 0 for a target whose framebuffer was incomplete, and 0 is also GL's name for the default
// framebuffer. Making the target here leaves unit 0 active with the new texture on it.
GLuint GpuTextureCache::Framebuffer(const RenderTexture& target) {
    Entry& e = Find(target);
    if (!e.texture) {
        glActiveTexture(GL_TEXTURE0);
        MakeTarget(e, target, 0);
    }
    return e.framebuffer;
}

// Release deletes GL objects, so this needs the context current.
void GpuTextureCache::Prune() {
    PruneExpired(entries_, [this](Entry& e) { Release(e); });
}

}  // namespace engine
