#pragma once
// Counters of GPU work, read by tests (upload only on change) and the frame-time overlay.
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
    std::uint64_t drawCalls = 0;

    RenderStats operator-(const RenderStats& earlier) const {
        return {bufferUploads - earlier.bufferUploads, uploadedBytes - earlier.uploadedBytes,
                textureUploads - earlier.textureUploads, boneUploads - earlier.boneUploads,
                drawCalls - earlier.drawCalls};
    }
};

}  // namespace engine
