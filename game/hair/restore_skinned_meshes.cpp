/*
 * Walks the object trees of the loaded scenes and assigns each skinned mesh its own data again,
 * leaving the values as they were. Renderers without a mesh are skipped.
 */
#include "game/hair/restore_skinned_meshes.h"

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace salon {

namespace {
void Restore(engine::Mesh& mesh) {
    // The explicit copies give the setter an array separate from the one the mesh holds.
    mesh.SetVertices(std::vector<glm::vec3>(mesh.vertices()));
    mesh.SetColors(mesh.colors());
    mesh.SetColors32(std::vector<engine::Color32>(mesh.colors32()));
    mesh.SetUV(std::vector<glm::vec2>(mesh.uv()));
}
}  // namespace

void RestoreSkinnedMeshes::RestoreAll() {
    engine::SceneManager::Current().ForEachScene([](engine::Scene& scene) {
        for (engine::GameObject* root : scene.rootObjects())
            for (auto* renderer : root->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
                if (renderer->sharedMesh) Restore(*renderer->sharedMesh);
    });
}

}  // namespace salon
