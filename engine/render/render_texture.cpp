/*
 * Keeps one pool of render textures, shared by all callers, so a released texture can be handed
 * out again. GetTemporary marks an entry taken, ReleaseTemporary only clears that mark, and
 * ReleaseUnusedTemporaries is what shrinks the pool.
 */
#include "engine/render/render_texture.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

struct PoolEntry {
    std::shared_ptr<RenderTexture> texture;
    bool taken = false;
};

std::vector<PoolEntry>& Pool() {
    static std::vector<PoolEntry> pool;
    return pool;
}

}  // namespace

// Sizes below 1 are raised to 1, so a request for 0 x 5 makes a 1 x 5 texture.
RenderTexture::RenderTexture(int width, int height, int depthBits)
    : Texture(std::max(width, 1), std::max(height, 1)), depthBits_(depthBits) {}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits) {
    for (PoolEntry& e : Pool()) {
        const RenderTexture& t = *e.texture;
        if (!e.taken && t.width() == width && t.height() == height && t.depth() == depthBits) {
            e.taken = true;
            return e.texture;
        }
    }
    Pool().push_back({std::make_shared<RenderTexture>(width, height, depthBits), true});
    Pool().back().texture->name = "TempBuffer";
    return Pool().back().texture;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    for (PoolEntry& e : Pool())
        if (e.texture == texture) e.taken = false;
}

void RenderTexture::ReleaseUnusedTemporaries() {
    // This drops the pool's own reference; a released texture that someone still points to lives
    // until that pointer goes.
    std::erase_if(Pool(), [](const PoolEntry& e) { return !e.taken; });
}

int RenderTexture::temporaryCount() {
    return static_cast<int>(Pool().size());
}

}  // namespace engine
