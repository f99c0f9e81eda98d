/*
 * Supplies a skinned mesh's draw data and world box from the current bone transforms. PrepareDraw
 * has ComputeSkin refill skin_ and hands out a pointer to it, so the next call overwrites what an
 * earlier item points to. BoneMatrix serves both drawing and bounds(), which keeps their fallbacks
 * for missing bones and bind poses the same.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include <algorithm>

#include "engine/core/archive.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/render/mesh.h"

namespace engine {

void SkinnedMeshRenderer::ComputeSkin() {
    const Mesh& mesh = *sharedMesh;
    // The weights are rescanned only for another mesh or a new bone-weight version; moving bones
    // does not trigger it.
    if (scannedMesh_ != &mesh || scannedVersion_ != mesh.version(Mesh::kBones)) {
        scannedMesh_ = &mesh;
        scannedVersion_ = mesh.version(Mesh::kBones);
        // Starting at -1 makes a mesh without weights ask for 0 matrices, leaving the bone list
        // alone to set the count.
        maxBoneIndex_ = -1;
        for (const BoneWeight& w : mesh.boneWeights())
            maxBoneIndex_ = std::max(maxBoneIndex_, w.boneIndex0);
    }
    // Every index the shader can meet has a matrix, so no vertex reads past the bone texture.
    const std::size_t count =
        std::max<std::size_t>(bones.size(), static_cast<std::size_t>(maxBoneIndex_ + 1));
    const glm::mat4 own = transform()->localToWorldMatrix();
    // With 2 bones and a highest index of 4 there are 5 matrices, and slots 2 to 4 are built from
    // the renderer's own transform.
    skin_.resize(count);
    for (std::size_t b = 0; b < count; ++b) skin_[b] = BoneMatrix(b, own);
}

glm::mat4 SkinnedMeshRenderer::BoneMatrix(std::size_t b, const glm::mat4& own) const {
    const Transform* bone = b < bones.size() ? bones[b].get() : nullptr;
    const glm::mat4 world = bone ? bone->localToWorldMatrix() : own;
    const std::vector<glm::mat4>& bindposes = sharedMesh->bindposes();
    return b < bindposes.size() ? world * bindposes[b] : world;
}

bool SkinnedMeshRenderer::PrepareDraw(const Camera&, RenderItem& item) {
    item.mesh = sharedMesh.get();
    if (!item.mesh) return false;
    item.objectToWorld = transform()->localToWorldMatrix();
    // Clears what an earlier draw may have left in the item, so a mesh without bones is placed by
    // objectToWorld.
    item.skin = nullptr;
    if (bones.empty()) return true;
    ComputeSkin();
    item.skin = &skin_;
    return true;
}

Bounds SkinnedMeshRenderer::bounds() const {
    const glm::mat4 own = transform()->localToWorldMatrix();
    // Without a mesh the box has no size and sits at the renderer's position, the matrix's fourth
    // column.
    if (!sharedMesh) return {glm::vec3(own[3]), glm::vec3(0.0f)};
    const Bounds local = sharedMesh->bounds();
    if (bones.empty()) return TransformBounds(local, own);
    // The mesh box under every bone: loose, but it holds every vertex and costs one box per bone.
    Bounds box = TransformBounds(local, BoneMatrix(0, own));
    // Bone 0 already seeded the box. Adding a box's two opposite corners is enough to enclose it,
    // as both boxes are axis-aligned.
    for (std::size_t i = 1; i < bones.size(); ++i) {
        const Bounds b = TransformBounds(local, BoneMatrix(i, own));
        box.Encapsulate(b.min());
        box.Encapsulate(b.max());
    }
    return box;
}

void SkinnedMeshRenderer::Reflect(Archive& a) {
    Renderer::Reflect(a);
    a.Field("rootBone", rootBone);
    std::string path = meshPath_;
    a.Field("mesh", path);
    // An unchanged path keeps the current mesh, even one assigned from code.
    if (!a.isReading() || path == meshPath_) return;
    sharedMesh = path.empty() ? nullptr : Resources::Load<Mesh>(path);
    meshPath_ = std::move(path);
}

}  // namespace engine
