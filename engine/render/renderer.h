#pragma once
// Base of everything the render module draws: mesh renderers, skinned meshes, lines, trails
// and particles. A renderer is drawn by every camera whose cullingMask has its object's layer,
// while it is enabled and its object active. It does no per-frame work of its own; the render
// module asks it for a RenderItem once per camera that sees it.
//
// Materials: sharedMaterials are the assets as loaded (changing one changes every renderer
// that uses it); material() / materials() give this renderer its own copy the first time they
// are called, so a colour set through them touches this renderer alone. There are no
// sub-meshes: each material draws the whole mesh once, in its own queue (one draw call per
// material, so a renderer with one material is one draw call).
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/core/component.h"

namespace engine {

class Camera;
class Material;
class Mesh;

/// What a renderer hands the render module for one draw.
struct RenderItem {
    const Mesh* mesh = nullptr;
    glm::mat4 objectToWorld{1.0f};
    /// Skinned meshes: one matrix per bone (bone.localToWorld * bindpose); objectToWorld is
    /// then unused. Owned by the renderer, valid until its next PrepareDraw.
    const std::vector<glm::mat4>* skin = nullptr;
};

class Renderer : public Component {
  public:
    /// Within one render queue, lower orders draw first (further back, for transparent ones).
    int sortingOrder = 0;

    /// The first shared material, or null.
    std::shared_ptr<Material> sharedMaterial() const;
    /// Replaces the first material (adds one when there is none).
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    /// This renderer's own copy of its first material, made on first access (a new
    /// "Unlit/Opaque" material when it has none, so callers never get null).
    std::shared_ptr<Material> material();
    /// Own copies of every material, made on first access.
    const std::vector<std::shared_ptr<Material>>& materials();

    /// World-space box around what is drawn, computed from the current transforms.
    virtual Bounds bounds() const = 0;

    /// Enabled, its object active and its layer in the camera's culling mask.
    bool IsVisibleTo(const Camera& camera) const;

    /// For the render module: the mesh and placement to draw for `camera`; false when there
    /// is nothing to draw. Renderers that build geometry (lines, particles) rebuild it here.
    virtual bool PrepareDraw(const Camera& camera, RenderItem& item) = 0;

    void Reflect(Archive& archive) override;

  protected:
    bool wantsUpdates() const override { return false; }

    /// The world box of a mesh-space box under `localToWorld`.
    static Bounds TransformBounds(const Bounds& local, const glm::mat4& localToWorld);

  private:
    std::shared_ptr<Material> OwnCopy(std::size_t index);

    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> ownCopies_;             // per material: already this renderer's own copy
    std::vector<std::string> materialPaths_;  // resource paths, for scene files and the dump
};

}  // namespace engine
