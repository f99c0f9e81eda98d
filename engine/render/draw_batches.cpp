/*
 * Keeps a pool of joined meshes, looked up by a hash of the run that made them. NextList() opens
 * each draw list, then Join() is called once per run: it returns a kept mesh when the hash
 * matches, or has Build() fill a spare or new one. The usedInList mark ties the two together,
 * since it protects a mesh until the next list and tells NextList() which ones sat idle.
 */
#include "engine/render/draw_batches.h"

#include <algorithm>

#include "engine/render/content_hash.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

// Lists a joined run may go unused before it is let go: one list per camera and frame, so a
// few cameras keep theirs.
constexpr int kIdleLists = 4;

}  // namespace

bool DrawBatches::Joinable(const RenderItem& item) {
    // Build() writes no bone data, so a skinned mesh would lose its pose in a joined one.
    if (!item.mesh || (item.skin && !item.skin->empty())) return false;
    const std::size_t vertices = item.mesh->vertices().size();
    if (vertices == 0 || vertices > kMostVertices) return false;
    // A mesh whose triangles miss its vertices is left to draw alone, which refuses it.
    for (int v : item.mesh->triangles())
        if (v < 0 || static_cast<std::size_t>(v) >= vertices) return false;
    return true;
}

std::uint64_t DrawBatches::LookOf(const Material& material) {
    ContentHash hash;
    material.AddTo(hash);
    return hash.value();
}

// The material is left out because the joined mesh holds geometry only. Order counts: the same
// members in another order give another signature and another mesh.
std::uint64_t DrawBatches::SignatureOf(std::span<const RenderItem* const> members) {
    ContentHash hash;
    for (const RenderItem* m : members) {
        hash.Add(m->mesh);
        hash.Add(m->mesh->anyVersion());
        hash.Add(m->objectToWorld);
    }
    return hash.value();
}

void DrawBatches::Build(Mesh& mesh, std::span<const RenderItem* const> members) {
    positions_.clear();
    normals_.clear();
    colors_.clear();
    uv_.clear();
    triangles_.clear();
    for (const RenderItem* m : members) {
        const Mesh& part = *m->mesh;
        const std::size_t n = part.vertices().size();
        // Indices are shifted by the vertices already written: after a part with 4 vertices, the
        // next part's triangle 0, 1, 2 becomes 4, 5, 6.
        const int first = static_cast<int>(positions_.size());
        const glm::mat4& placed = m->objectToWorld;
        const glm::mat3 turned(placed);
        const bool identity = placed == glm::mat4(1.0f);
        for (std::size_t v = 0; v < n; ++v) {
            const glm::vec3& p = part.vertices()[v];
            positions_.push_back(identity ? p : glm::vec3(placed * glm::vec4(p, 1.0f)));
            const glm::vec3 normal =
                v < part.normals().size() ? part.normals()[v] : glm::vec3(0.0f, 0.0f, 1.0f);
            normals_.push_back(identity ? normal : turned * normal);
            // A colour or coordinate array shorter than the vertices is passed over for the whole
            // member, while normals fall back vertex by vertex.
            colors_.push_back(part.colors32().size() >= n ? part.colors32()[v]
                                                          : Color32{255, 255, 255, 255});
            uv_.push_back(part.uv().size() >= n ? part.uv()[v] : glm::vec2(0.0f));
        }
        // Only whole triangles are drawn.
        const std::vector<int>& t = part.triangles();
        for (std::size_t i = 0; i + 2 < t.size(); i += 3)
            for (std::size_t k = 0; k < 3; ++k) triangles_.push_back(first + t[i + k]);
    }
    mesh.SetVertices(positions_);
    mesh.SetNormals(normals_);
    mesh.SetColors32(colors_);
    mesh.SetUV(uv_);
    mesh.SetTriangles(triangles_);
}

const Mesh& DrawBatches::Join(std::span<const RenderItem* const> members) {
    const std::uint64_t signature = SignatureOf(members);
    for (Batch& b : batches_)
        if (b.signature == signature && b.mesh) {
            // The mark is enough here, as NextList() sets the idle count of a used batch back to
            // 0.
            b.usedInList = true;
            return *b.mesh;
        }
    // A batch already drawn in this list keeps its mesh: the GPU may still read it.
    auto spare = std::find_if(batches_.begin(), batches_.end(),
                              [](const Batch& b) { return !b.usedInList; });
    if (spare == batches_.end()) {
        batches_.push_back({});
        spare = batches_.end() - 1;
        spare->mesh = std::make_shared<Mesh>();
        spare->mesh->name = "Batch";
    }
    spare->signature = signature;
    spare->usedInList = true;
    spare->idleLists = 0;
    Build(*spare->mesh, members);
    // The batch holds its mesh by pointer, so this reference stays good when batches_ grows during
    // later joins.
    return *spare->mesh;
}

void DrawBatches::NextList() {
    for (Batch& b : batches_) {
        b.idleLists = b.usedInList ? 0 : b.idleLists + 1;
        b.usedInList = false;
    }
    // A batch used in one list survives four lists without use and goes at the end of the fifth,
    // when its count reaches 5.
    std::erase_if(batches_, [](const Batch& b) { return b.idleLists > kIdleLists; });
}

}  // namespace engine
