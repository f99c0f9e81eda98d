#pragma once
// Counters of GPU work, read by tests (upload only on change), the diagnostics (the F3 overlay
// and the state dump). The render module keeps them for its whole life and for its last frame.
// Beside them, what the GPU caches hold at a moment (GpuMemory).
#include <cstddef>
#include <cstdint>

namespace engine {

struct RenderStats {
    /// Mesh buffer uploads (glBufferData / glBufferSubData) and their bytes.
    std::uint64_t bufferUploads = 0;
    std::uint64_t uploadedBytes = 0;
    /// Texture2D pixel uploads.
    std::uint64_t textureUploads = 0;
    /// Bone matrix uploads of skinned draws.
    std::uint64_t boneUploads = 0;
    /// Draw calls of the cameras, the overlays and Dear ImGui, and the triangles they drew.
    std::uint64_t drawCalls = 0;
    std::uint64_t triangles = 0;
    /// Textures bound (for a draw or an upload); a draw with the texture of the draw before
    /// binds none.
    std::uint64_t textureBinds = 0;
    /// Pictures of cached layers drawn afresh (Camera::cachedLayers); a frame that copies
    /// an unchanged picture counts none.
    std::uint64_t cacheRedraws = 0;
    /// Flushes before large draws (RenderDevice::flushBeforeTriangles).
    std::uint64_t flushes = 0;

    RenderStats operator-(const RenderStats& earlier) const {
        return {bufferUploads - earlier.bufferUploads,
                uploadedBytes - earlier.uploadedBytes,
                textureUploads - earlier.textureUploads,
                boneUploads - earlier.boneUploads,
                drawCalls - earlier.drawCalls,
                triangles - earlier.triangles,
                textureBinds - earlier.textureBinds,
                cacheRedraws - earlier.cacheRedraws,
                flushes - earlier.flushes};
    }
};

/// How many GPU copies of a kind exist and their bytes: estimates from the sizes asked of GL
/// (drivers pad and compress as they please), summed as the copies are made and freed.
struct GpuCopies {
    std::size_t count = 0;
    std::size_t bytes = 0;
};

struct GpuMemory {
    /// Of textures: colour, mip levels and depth buffers.
    GpuCopies textures;
    /// Of meshes: their vertex and index buffers.
    GpuCopies meshes;
    /// Cached pictures of camera targets (colour and depth) that spare redrawing them.
    GpuCopies pictures;
};

}  // namespace engine
