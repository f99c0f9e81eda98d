#pragma once
// A texture a camera renders into: a colour buffer (RGBA8) and an optional depth buffer. The
// GL objects are made on first use by the render module. Photos come from the pool of
// temporaries, so taking one each time costs no new GL objects once the pool is warm.
#include <memory>

#include "engine/render/texture.h"

namespace engine {

class RenderTexture : public Texture {
  public:
    /// depthBits: 0 (none), 16 or 24.
    RenderTexture(int width, int height, int depthBits = 24);

    int depth() const { return depthBits_; }
    /// A new version: the render module calls it whenever a camera draws into the texture.
    void MarkDrawn() { Touch(); }

    /// A free pooled texture of that size and depth, or a new one.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depthBits = 24);
    /// Returns a texture to the pool (a texture not from the pool is ignored).
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    /// Drops the free textures of the pool; those still taken stay with their holders.
    static void ReleaseUnusedTemporaries();
    /// Pooled textures, free or taken (tests).
    static int temporaryCount();

  private:
    int depthBits_;
};

}  // namespace engine
