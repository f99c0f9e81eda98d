#pragma once
// The GPU copies of textures: a Texture2D is uploaded when its version changes (Apply), a
// RenderTexture gets its colour texture, depth buffer and framebuffer on first use. Null
// textures bind as opaque white. Entries follow their texture through a weak handle and are
// freed by Prune once it is gone. A unit that already holds the texture is not bound again.
#include <GL/glcorearb.h>

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/render_stats.h"
#include "engine/render/texture.h"

namespace engine {

class RenderTexture;
class Texture2D;

class GpuTextureCache {
  public:
    explicit GpuTextureCache(RenderStats& stats);
    ~GpuTextureCache();
    GpuTextureCache(const GpuTextureCache&) = delete;
    GpuTextureCache& operator=(const GpuTextureCache&) = delete;

    /// Binds the texture (white when null) to a texture unit.
    void Bind(const Texture* texture, int unit);
    /// Forgets what the units hold; call after someone else bound textures (Dear ImGui).
    void ForgetBindings();
    /// The framebuffer that draws into `target`; 0 (logged once) when GL refuses it.
    GLuint Framebuffer(const RenderTexture& target);
    void Prune();
    /// The textures that have a GPU copy now.
    const GpuCopies& resident() const { return resident_; }

  private:
    struct Entry {
        std::weak_ptr<const Texture> owner;
        GLuint texture = 0;
        GLuint framebuffer = 0;
        GLuint depth = 0;
        std::uint64_t version = 0;
        int width = 0, height = 0;
        std::size_t bytes = 0;  // estimated, counted in resident_
        FilterMode filter = FilterMode::Bilinear;
        TextureWrapMode wrap = TextureWrapMode::Clamp;
        bool samplerSet = false;
        bool failed = false;
    };

    Entry& Find(const Texture& texture);
    void Upload(Entry& e, const Texture2D& texture, int unit);
    void MakeTarget(Entry& e, const RenderTexture& target, int unit);
    void ApplySampler(Entry& e, const Texture& texture, bool mipmaps);
    /// glBindTexture on the active unit `unit`, remembered and counted.
    void BindName(int unit, GLuint name);
    void Release(Entry& e);
    /// The entry's GPU copy now holds `bytes` (0 once freed).
    void Resize(Entry& e, std::size_t bytes);

    static constexpr GLuint kUnknown = ~0u;
    static constexpr int kTrackedUnits = 4;

    RenderStats& stats_;
    std::unordered_map<const Texture*, Entry> entries_;
    GLuint white_ = 0;
    std::array<GLuint, kTrackedUnits> bound_;
    GpuCopies resident_;
};

}  // namespace engine
