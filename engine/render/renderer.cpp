/*
 * Keeps a renderer's materials in three vectors that run in parallel: the material, whether it is
 * already an own copy, and its resource path. The setters put shared assets in and reset flags and
 * paths together, while material() and materials() swap in copies through OwnCopy. Reflect works
 * on the paths and loads assets only when they differ. The layer test and the box transform are
 * helpers for culling and for derived renderers.
 */
#include "engine/render/renderer.h"

#include "engine/core/archive.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace engine {

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        SetSharedMaterials({std::move(material)});
        return;
    }
    materials_.front() = std::move(material);
    // With the flag left set, the next material() would hand out the new shared asset itself, and
    // edits would reach its other users.
    ownCopies_.front() = false;
    materialPaths_.front().clear();
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    ownCopies_.assign(materials_.size(), false);
    materialPaths_.assign(materials_.size(), std::string());
}

// The index must be in range. The path stays as it was, so a copy is still written out under the
// path of its asset.
std::shared_ptr<Material> Renderer::OwnCopy(std::size_t index) {
    if (!ownCopies_[index]) {
        const std::shared_ptr<Material>& shared = materials_[index];
        auto copy = shared ? std::make_shared<Material>(*shared) : std::make_shared<Material>();
        copy->name = (shared ? shared->name : std::string("Default")) + " (Instance)";
        materials_[index] = std::move(copy);
        ownCopies_[index] = true;
    }
    return materials_[index];
}

std::shared_ptr<Material> Renderer::material() {
    // A single null slot gives OwnCopy(0) something to fill with a default material.
    if (materials_.empty()) SetSharedMaterials({nullptr});
    return OwnCopy(0);
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    for (std::size_t i = 0; i < materials_.size(); ++i) OwnCopy(i);
    return materials_;
}

bool Renderer::IsVisibleTo(const Camera& camera) const {
    const int layer = gameObject()->layer();
    // The layer is a bit number: layer 3 tests mask bit 8.
    return isActiveAndEnabled() && (camera.cullingMask & (1 << layer)) != 0;
}

Bounds Renderer::TransformBounds(const Bounds& local, const glm::mat4& m) {
    // The world extents of a box are the absolute values of the axes, scaled by its extents.
    const glm::vec3 center(m * glm::vec4(local.center, 1.0f));
    // For a quarter turn about z, extents (2, 1, 0) become (0, 2, 0) + (1, 0, 0) = (1, 2, 0).
    glm::vec3 extents(0.0f);
    for (int axis = 0; axis < 3; ++axis)
        extents += glm::abs(glm::vec3(m[axis])) * local.extents[axis];
    return {center, extents};
}

void Renderer::Reflect(Archive& a) {
    a.Field("sortingOrder", sortingOrder);
    // Scene files name one material ("material") or several ("materials"); the list wins.
    std::string single = materialPaths_.empty() ? std::string() : materialPaths_.front();
    std::vector<std::string> paths = materialPaths_;
    a.Field("material", single);
    a.Field("materials", paths);
    if (!a.isReading()) return;
    if (paths.empty() && !single.empty()) paths = {single};
    // Reading back the same paths keeps the current materials, own copies included.
    if (paths == materialPaths_) return;
    std::vector<std::shared_ptr<Material>> loaded;
    for (const std::string& path : paths)
        loaded.push_back(path.empty() ? nullptr : Resources::Load<Material>(path));
    SetSharedMaterials(std::move(loaded));
    // Has to follow SetSharedMaterials, which blanks every path.
    materialPaths_ = std::move(paths);
}

}  // namespace engine
