#pragma once
// A mesh on the CPU side: vertex arrays, triangles, bone weights and bind poses. The renderer
// uploads an attribute again only when its version changed, so handing over the same array
// each frame costs one upload of that array and nothing else. No GL here: meshes are built
// and tested headless. Meshes that are drawn live in a shared_ptr: the GPU copy notices
// through a weak handle when its mesh is gone.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/core/color.h"
#include "engine/core/instance_counter.h"

namespace engine {

/// One bone per vertex (the hair mesh: one bone per strand).
struct BoneWeight {
    int boneIndex0 = 0;
    float weight0 = 1.0f;
};

class Mesh : public std::enable_shared_from_this<Mesh> {
  public:
    enum Attribute : std::uint32_t {
        kPositions = 1 << 0,
        kColors = 1 << 1,
        kUV = 1 << 2,
        kTriangles = 1 << 3,
        kNormals = 1 << 4,
        kBones = 1 << 5,
    };

    std::string name;

    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<glm::vec3>& normals() const { return normals_; }
    /// 8-bit colours; SetColors (float) converts into these.
    const std::vector<Color32>& colors32() const { return colors32_; }
    std::vector<Color> colors() const;
    const std::vector<glm::vec2>& uv() const { return uv_; }
    const std::vector<int>& triangles() const { return triangles_; }
    const std::vector<BoneWeight>& boneWeights() const { return boneWeights_; }
    const std::vector<glm::mat4>& bindposes() const { return bindposes_; }
    const Bounds& bounds() const { return bounds_; }

    /// Each setter marks its attribute changed. Handing a mesh its own array
    /// (SetVertices(vertices())) is allowed and only marks it, so it is sent to the GPU again.
    void SetVertices(const std::vector<glm::vec3>& v);
    void SetNormals(const std::vector<glm::vec3>& n);
    void SetColors32(const std::vector<Color32>& c);
    void SetColors(const std::vector<Color>& c);
    void SetUV(const std::vector<glm::vec2>& uv);
    /// Indices into the vertex arrays, three per triangle.
    void SetTriangles(const std::vector<int>& t);
    void SetBoneWeights(const std::vector<BoneWeight>& w);
    void SetBindposes(const std::vector<glm::mat4>& b);
    void RecalculateBounds();
    /// Face normals averaged per vertex.
    void RecalculateNormals();
    void Clear();

    /// Bumped by every change of that attribute; the renderer compares them.
    std::uint64_t version(Attribute a) const;
    /// New at every change of any attribute and unique among all meshes (content_version.h);
    /// 0 until the first change.
    std::uint64_t anyVersion() const { return anyVersion_; }

    /// Meshes in existence (the diagnostics).
    static std::size_t aliveCount() { return InstanceCounter<Mesh>::alive(); }

  private:
    void Touch(Attribute a);

    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec3> normals_;
    std::vector<Color32> colors32_;
    std::vector<glm::vec2> uv_;
    std::vector<int> triangles_;
    std::vector<BoneWeight> boneWeights_;
    std::vector<glm::mat4> bindposes_;
    Bounds bounds_;
    std::uint64_t versions_[6] = {};
    std::uint64_t anyVersion_ = 0;
    [[no_unique_address]] InstanceCounter<Mesh> counted_;
};

}  // namespace engine
