#pragma once
// Joins a run of small draws that look alike (one material, or materials equal in everything a
// draw reads) into one mesh in world space, so the run is one draw call: the bits of a face,
// the dots of a pager, a handful of particle effects. The members' triangles keep their order,
// so every pixel sees them as it would draw by draw.
//
// A joined mesh is kept while its run stays the same (members, their mesh versions and
// placements), so a still run is not built or sent to the GPU again; one not used for a few
// lists is let go.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/renderer.h"

namespace engine {

class Material;
class Mesh;

class DrawBatches {
  public:
    /// Past this many vertices a mesh draws alone: a large mesh saves little by joining and
    /// would be copied whenever a small neighbour changes.
    static constexpr std::size_t kMostVertices = 1024;

    /// Can join a run: not skinned, at most kMostVertices vertices, and every triangle on them.
    static bool Joinable(const RenderItem& item);
    /// What of `material` a draw reads; equal for two materials that draw alike.
    static std::uint64_t LookOf(const Material& material);

    /// The members' meshes in world space, one after the other, with their colours, texture
    /// coordinates and normals (a member without one takes the shader's constant: white,
    /// (0, 0), +z). All members must be Joinable.
    const Mesh& Join(std::span<const RenderItem* const> members);
    /// A new draw list: runs not joined during the last few are let go.
    void NextList();
    /// Joined meshes kept (tests).
    std::size_t size() const { return batches_.size(); }

  private:
    struct Batch {
        std::uint64_t signature = 0;
        std::shared_ptr<Mesh> mesh;
        int idleLists = 0;
        bool usedInList = false;
    };
    static std::uint64_t SignatureOf(std::span<const RenderItem* const> members);
    void Build(Mesh& mesh, std::span<const RenderItem* const> members);

    std::vector<Batch> batches_;
    // Build's working arrays, kept so that a run rebuilt every frame allocates nothing.
    std::vector<glm::vec3> positions_, normals_;
    std::vector<Color32> colors_;
    std::vector<glm::vec2> uv_;
    std::vector<int> triangles_;
};

}  // namespace engine
