#pragma once
// The GPU copies of meshes: one vertex array object per mesh with one buffer per attribute,
// so a changed attribute is uploaded alone (glBufferSubData when its size is unchanged) and
// an unchanged mesh costs no upload at all. Entries follow their mesh through a weak handle
// and are freed by Prune once the mesh is gone.
#include <GL/glcorearb.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/render_stats.h"

namespace engine {

struct GpuMesh {
    GLuint vao = 0;
    int indexCount = 0;
};

class GpuMeshCache {
  public:
    explicit GpuMeshCache(RenderStats& stats) : stats_(stats) {}
    ~GpuMeshCache();
    GpuMeshCache(const GpuMeshCache&) = delete;
    GpuMeshCache& operator=(const GpuMeshCache&) = delete;

    /// Uploads what changed since the last call and binds the mesh's vertex array. Null when
    /// there is nothing to draw (no triangles, or indices past the last vertex: logged once).
    const GpuMesh* Bind(const Mesh& mesh);
    /// Frees the GPU copies of meshes that no longer exist.
    void Prune();
    int size() const { return static_cast<int>(entries_.size()); }
    /// Bytes of every buffer of the GPU copies.
    std::size_t residentBytes() const { return residentBytes_; }

  private:
    static constexpr int kBuffers = 6;  // one per Mesh::Attribute bit
    struct Entry {
        std::weak_ptr<const Mesh> owner;
        GpuMesh gpu;
        GLuint buffers[kBuffers] = {};
        std::uint64_t versions[kBuffers] = {};
        std::size_t bytes[kBuffers] = {};
        int elements[kBuffers] = {};  // vertices (or indices) each buffer holds
        int maxIndex = -1;
        bool warned = false;
    };

    void Create(Entry& e);
    void Release(Entry& e);
    void Sync(Entry& e, const Mesh& mesh);
    void Upload(Entry& e, int slot, GLenum target, const void* data, std::size_t bytes);
    void UpdateAttributeArrays(Entry& e, int vertexCount);

    RenderStats& stats_;
    std::unordered_map<const Mesh*, Entry> entries_;
    std::vector<float> boneScratch_;
    std::size_t residentBytes_ = 0;
};

}  // namespace engine
