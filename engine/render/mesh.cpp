/*
 * Holds a mesh's arrays and reports changes through version numbers. Each setter copies its array
 * and calls Touch, which raises that attribute's counter and takes a new content version for the
 * whole mesh, so a reader can compare numbers and refresh only what is stale. Setters leave bounds
 * and normals alone: after changing vertices or triangles, call RecalculateBounds and
 * RecalculateNormals where those matter.
 */
#include "engine/render/mesh.h"

#include <bit>

#include "engine/render/content_version.h"

namespace engine {

// Colours are stored only as Color32, so each call converts them into a new vector.
std::vector<Color> Mesh::colors() const {
    std::vector<Color> out;
    out.reserve(colors32_.size());
    for (Color32 c : colors32_) out.push_back(Color::FromColor32(c));
    return out;
}

// The position of the flag's bit is the counter's index: 0b100 gives 2. Pass exactly one flag, as
// only the lowest of several would be counted.
void Mesh::Touch(Attribute a) {
    ++versions_[std::countr_zero(static_cast<std::uint32_t>(a))];
    anyVersion_ = NextContentVersion();
}

std::uint64_t Mesh::version(Attribute a) const {
    return versions_[std::countr_zero(static_cast<std::uint32_t>(a))];
}

void Mesh::SetVertices(const std::vector<glm::vec3>& v) {
    // A vector must not be assigned from its own range. Passing the mesh's own array therefore
    // skips the copy and only raises the version; the other array setters do the same.
    if (&v != &vertices_) vertices_.assign(v.begin(), v.end());
    Touch(kPositions);
}

void Mesh::SetNormals(const std::vector<glm::vec3>& n) {
    if (&n != &normals_) normals_.assign(n.begin(), n.end());
    Touch(kNormals);
}

void Mesh::SetColors32(const std::vector<Color32>& c) {
    if (&c != &colors32_) colors32_.assign(c.begin(), c.end());
    Touch(kColors);
}

void Mesh::SetColors(const std::vector<Color>& c) {
    colors32_.resize(c.size());
    for (std::size_t i = 0; i < c.size(); ++i) colors32_[i] = c[i].ToColor32();
    Touch(kColors);
}

void Mesh::SetUV(const std::vector<glm::vec2>& uv) {
    if (&uv != &uv_) uv_.assign(uv.begin(), uv.end());
    Touch(kUV);
}

void Mesh::SetTriangles(const std::vector<int>& t) {
    if (&t != &triangles_) triangles_.assign(t.begin(), t.end());
    Touch(kTriangles);
}

void Mesh::SetBoneWeights(const std::vector<BoneWeight>& w) {
    if (&w != &boneWeights_) boneWeights_.assign(w.begin(), w.end());
    Touch(kBones);
}

void Mesh::SetBindposes(const std::vector<glm::mat4>& b) {
    if (&b != &bindposes_) bindposes_.assign(b.begin(), b.end());
    // Bind poses share a counter with the bone weights, so changing either marks both as changed.
    Touch(kBones);
}

// Raises no version. An empty mesh gets default bounds.
void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    glm::vec3 lo = vertices_[0], hi = vertices_[0];
    for (const auto& v : vertices_) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
    normals_.assign(vertices_.size(), glm::vec3(0.0f));
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        int a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        // Triangles with an index outside the vertex array are skipped, since they would read and
        // write out of bounds.
        if (a < 0 || b < 0 || c < 0 || a >= vertexCount() || b >= vertexCount() ||
            c >= vertexCount())
            continue;
        // Left unnormalised on purpose: its length is twice the triangle's area, so larger
        // triangles weigh more in the shared normals. Perpendicular edges of 2 and 3 give length
        // 6.
        glm::vec3 n = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        normals_[a] += n;
        normals_[b] += n;
        normals_[c] += n;
    }
    for (auto& n : normals_) {
        float len = glm::length(n);
        // A vertex in no triangle, or whose normals cancel out, has length 0 and gets +Z instead
        // of a division by zero.
        n = len > 0.0f ? n / len : glm::vec3(0, 0, 1);
    }
    Touch(kNormals);
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    colors32_.clear();
    uv_.clear();
    triangles_.clear();
    boneWeights_.clear();
    bindposes_.clear();
    bounds_ = {};
    // Raises the counters directly rather than through Touch, so that clearing takes one new
    // content version, not six.
    for (int i = 0; i < 6; ++i) ++versions_[i];
    anyVersion_ = NextContentVersion();
}

}  // namespace engine
