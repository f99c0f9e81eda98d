/*
 * Mirrors each mesh in a vertex array object with six buffers and compares version numbers to send
 * just the attributes that changed. Bind finds or makes the entry, binds its vertex array, lets
 * Sync upload, and then decides whether the mesh can be drawn. Entries are keyed by mesh address,
 * and a weak handle tells a living mesh from a new one at a reused address. Calls that touch GL,
 * the destructor included, need the context current.
 */
#include "engine/render/gpu_mesh_cache.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/gpu_program.h"
#include "engine/render/prune_expired.h"

namespace engine {
namespace {

// Turns an attribute's single bit into its buffer index: Mesh::kTriangles is 1 << 3, or 8, which
// has three trailing zeros and so gives slot 3.
int SlotOf(Mesh::Attribute a) {
    return std::countr_zero(static_cast<std::uint32_t>(a));
}

// Put into an entry's versions to make the comparisons in Sync fail, so that all attributes are
// sent.
constexpr std::uint64_t kNeverUploaded = ~std::uint64_t{0};
constexpr int kPos = 0, kCol = 1, kUV = 2, kTri = 3, kNrm = 4, kBone = 5;
static_assert(Mesh::kPositions == 1 << kPos && Mesh::kColors == 1 << kCol &&
              Mesh::kUV == 1 << kUV && Mesh::kTriangles == 1 << kTri &&
              Mesh::kNormals == 1 << kNrm && Mesh::kBones == 1 << kBone);

struct AttributeLayout {
    int slot;
    GLuint location;
    GLint components;
    GLenum type;
    GLboolean normalized;
};

// Slots number the buffers and locations number the shader inputs, and the two differ after the
// triangles: normals are slot 4 but location 3. Triangles have no row because they are indices.
// Colors are normalized, so a byte of 255 reaches the shader as 1.0.
constexpr AttributeLayout kLayouts[] = {
    {kPos, kSlotPosition, 3, GL_FLOAT, GL_FALSE}, {kCol, kSlotColor, 4, GL_UNSIGNED_BYTE, GL_TRUE},
    {kUV, kSlotUV, 2, GL_FLOAT, GL_FALSE},        {kNrm, kSlotNormal, 3, GL_FLOAT, GL_FALSE},
    {kBone, kSlotBone, 1, GL_FLOAT, GL_FALSE},
};

}  // namespace

GpuMeshCache::~GpuMeshCache() {
    for (auto& [mesh, e] : entries_) Release(e);
}

void GpuMeshCache::Create(Entry& e) {
    glGenVertexArrays(1, &e.gpu.vao);
    glGenBuffers(kBuffers, e.buffers);
    // The vertex array records the index buffer binding and, at each glVertexAttribPointer call,
    // the array buffer bound at that moment. It therefore has to be bound first, and each buffer
    // just before its pointer.
    glBindVertexArray(e.gpu.vao);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.buffers[kTri]);
    for (const AttributeLayout& l : kLayouts) {
        glBindBuffer(GL_ARRAY_BUFFER, e.buffers[l.slot]);
        glVertexAttribPointer(l.location, l.components, l.type, l.normalized, 0, nullptr);
    }
}

void GpuMeshCache::Release(Entry& e) {
    for (std::size_t& bytes : e.bytes) {
        residentBytes_ -= bytes;
        bytes = 0;
    }
    glDeleteBuffers(kBuffers, e.buffers);
    glDeleteVertexArrays(1, &e.gpu.vao);
}

// Binding an index buffer changes the vertex array that is bound, so the entry's own must be bound
// before this is called. Bind sees to that.
void GpuMeshCache::Upload(Entry& e, int slot, GLenum target, const void* data, std::size_t bytes) {
    glBindBuffer(target, e.buffers[slot]);
    if (bytes == e.bytes[slot]) {
        glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
    } else {
        // A buffer that is sent a second time is one that changes: say so to the driver.
        GLenum usage = e.bytes[slot] == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
        glBufferData(target, static_cast<GLsizeiptr>(bytes), data, usage);
        // Only the difference counts: a buffer growing from 1200 to 1800 bytes adds 600 to the
        // total.
        residentBytes_ = residentBytes_ - e.bytes[slot] + bytes;
        e.bytes[slot] = bytes;
    }
    ++stats_.bufferUploads;
    stats_.uploadedBytes += bytes;
}

void GpuMeshCache::Sync(Entry& e, const Mesh& mesh) {
    bool changed = false;
    auto sync = [&](Mesh::Attribute a, const void* data, std::size_t count, std::size_t stride) {
        const int slot = SlotOf(a);
        if (mesh.version(a) == e.versions[slot]) return;
        e.versions[slot] = mesh.version(a);
        // An emptied attribute keeps its old buffer and byte count, but its element count of 0
        // makes UpdateAttributeArrays switch the array off.
        e.elements[slot] = static_cast<int>(count);
        if (count > 0)
            Upload(e, slot, a == Mesh::kTriangles ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER, data,
                   count * stride);
        changed = true;
    };
    sync(Mesh::kPositions, mesh.vertices().data(), mesh.vertices().size(), sizeof(glm::vec3));
    sync(Mesh::kColors, mesh.colors32().data(), mesh.colors32().size(), sizeof(Color32));
    sync(Mesh::kUV, mesh.uv().data(), mesh.uv().size(), sizeof(glm::vec2));
    sync(Mesh::kNormals, mesh.normals().data(), mesh.normals().size(), sizeof(glm::vec3));
    // The version is tested here as well as in the lambda, to spare the conversion when the bones
    // have not changed.
    if (mesh.version(Mesh::kBones) != e.versions[kBone]) {
        // Bone indices go up as floats: exact far past any bone count, no integer attributes.
        std::vector<float>& bones = boneScratch_;
        bones.resize(mesh.boneWeights().size());
        for (std::size_t i = 0; i < bones.size(); ++i)
            bones[i] = static_cast<float>(mesh.boneWeights()[i].boneIndex0);
        sync(Mesh::kBones, bones.data(), bones.size(), sizeof(float));
    }
    if (mesh.version(Mesh::kTriangles) != e.versions[kTri]) {
        const std::vector<int>& t = mesh.triangles();
        auto [lo, hi] = std::minmax_element(t.begin(), t.end());
        // A negative index becomes INT_MAX, so the range check in Bind refuses the mesh. An empty
        // list has no elements to dereference, hence the test for it comes first.
        e.maxIndex = t.empty() ? -1 : (*lo < 0 ? INT_MAX : *hi);
        // Leftover indices that form no whole triangle are not drawn: 8 indices give a count of 6.
        e.gpu.indexCount = static_cast<int>(t.size() - t.size() % 3);
        sync(Mesh::kTriangles, t.data(), t.size(), sizeof(int));
    }
    // This waits until all attributes are in, because a new vertex count can make an unchanged
    // array too short or long enough again.
    if (changed) UpdateAttributeArrays(e, e.elements[kPos]);
}

void GpuMeshCache::UpdateAttributeArrays(Entry& e, int vertexCount) {
    // An array that does not cover every vertex is left off: the shader then reads the
    // constant attribute (white, uv 0, normal +z, bone 0) instead of memory past the end.
    for (const AttributeLayout& l : kLayouts) {
        if (e.elements[l.slot] >= vertexCount && vertexCount > 0)
            glEnableVertexAttribArray(l.location);
        else
            glDisableVertexAttribArray(l.location);
    }
}

const GpuMesh* GpuMeshCache::Bind(const Mesh& mesh) {
    auto [it, created] = entries_.try_emplace(&mesh);
    Entry& e = it->second;
    if (created) Create(e);
    // A fresh entry has an empty owner, which also counts as expired. The mesh must be held by a
    // shared_ptr; otherwise its weak handle stays empty and each Bind uploads everything again.
    if (e.owner.expired()) {
        // New, or a new mesh at the address of one that is gone: send everything.
        std::fill(std::begin(e.versions), std::end(e.versions), kNeverUploaded);
        e.owner = mesh.weak_from_this();
        e.warned = false;
    }
    glBindVertexArray(e.gpu.vao);
    Sync(e, mesh);
    if (e.gpu.indexCount == 0 || e.elements[kPos] == 0) return nullptr;
    // With 4 vertices the highest valid index is 3, so a maxIndex of 4 is refused here, before the
    // GPU could read past the buffers.
    if (e.maxIndex >= e.elements[kPos]) {
        if (!e.warned)
            Log::Warning("Mesh '" + mesh.name +
                         "': triangles refer to missing vertices; not drawn");
        e.warned = true;
        return nullptr;
    }
    return &e.gpu;
}

void GpuMeshCache::Prune() {
    PruneExpired(entries_, [this](Entry& e) { Release(e); });
}

}  // namespace engine
