#pragma once
// A mesh whose vertices follow bones: vertex v is drawn at
//   bones[b].localToWorld * bindposes[b] * v,   b = the boneIndex0 of v's bone weight,
// one bone per vertex (weight0 is taken as 1). The whole mesh is one draw call however many
// bones it has: the matrices go to the GPU as a float texture each frame, so moving a bone
// costs no mesh upload. The hair is such a mesh: one bone per strand, identity bind poses.
//
// A missing bind pose counts as identity; a bone that is gone (or an index past `bones`)
// follows this renderer's own transform; a mesh without bone weights hangs on bone 0. Without
// bones the mesh is drawn like a MeshRenderer's.
// bounds() is recomputed from the bones at every call, on screen or off.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/renderer.h"

namespace engine {

class Transform;

class SkinnedMeshRenderer final : public Renderer {
  public:
    std::shared_ptr<Mesh> sharedMesh;
    /// Indexed by the mesh's bone indices.
    std::vector<Ref<Transform>> bones;
    /// Informational (what the bones hang under); drawing uses `bones` alone.
    Ref<Transform> rootBone;

    Bounds bounds() const override;
    bool PrepareDraw(const Camera& camera, RenderItem& item) override;

    ENGINE_COMPONENT_NAME(SkinnedMeshRenderer)
    /// "mesh": resource path; "material(s)" as every renderer; "rootBone": a reference. The
    /// bone list is set up in code (the hair holder makes it), not read from scene files.
    void Reflect(Archive& archive) override;

  private:
    /// Fills skin_ with one matrix per bone the mesh refers to.
    void ComputeSkin();
    /// Bone b's world matrix times its bind pose; `own` stands in for a missing bone.
    glm::mat4 BoneMatrix(std::size_t b, const glm::mat4& own) const;

    std::vector<glm::mat4> skin_;
    std::string meshPath_;
    // The highest bone index of the mesh, remembered per bone-weight version.
    const Mesh* scannedMesh_ = nullptr;
    std::uint64_t scannedVersion_ = 0;
    int maxBoneIndex_ = -1;
};

}  // namespace engine
