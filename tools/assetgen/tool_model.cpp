/*
 * Turns a tool's meshes into mesh files, scene nodes and a prefab. Each mesh written through
 * ToolModel widens its bounds, and AddToolCollider reads them, so the collider has to be added
 * after the last mesh. WriteTableTool runs the closing steps in order: clips and rig, collider,
 * prefab.
 */
#include "tool_model.h"

#include <algorithm>

#include "materials.h"

namespace assetgen {
namespace {

constexpr float kColliderMargin = 0.01f;

nlohmann::json Player(const std::vector<std::string>& clips) {
    return {{"clips", clips}, {"playAutomatically", false}};
}

}  // namespace

ToolModel::ToolModel(AssetWriter& out, std::string name)
    : out_(out), name_(std::move(name)), folder_("Tools/" + name_ + "/") {}

std::string ToolModel::WriteMesh(const std::string& part, MeshData mesh, const glm::vec3& pivot) {
    // Measured before the shift to the pivot, so parts with different pivots share one box in
    // model space.
    for (const glm::vec3& v : mesh.vertices) {
        low_ = glm::min(low_, v);
        high_ = glm::max(high_, v);
    }
    mesh.Translate(-pivot);
    return WriteMeshAsset(out_, folder_ + part, mesh);
}

SceneNode ToolModel::Part(const std::string& part, MeshData mesh, const glm::vec3& pivot,
                          const glm::vec3& parentPivot) {
    SceneNode node(part, pivot - parentPivot);
    node.Mesh(WriteMesh(part, std::move(mesh), pivot), kOpaqueMaterial);
    return node;
}

SceneNode& AddToolCollider(SceneNode& root, const ToolModel& model, float lift) {
    const glm::vec3 low = model.low() - kColliderMargin;
    // For a model 0.5 high standing on y = 0 and a lift of 0.12, the box runs from y = -0.01 to
    // 0.63: only the top is raised, so it covers the tool both at rest and popped up.
    const glm::vec3 high =
        model.high() + glm::vec3(kColliderMargin, kColliderMargin + lift, kColliderMargin);
    return root.Box((low + high) * 0.5f, high - low);
}

SceneNode SelectionRig(ToolModel& model, std::vector<SceneNode> parts,
                       const SelectionMotion& motion) {
    const std::vector<std::string> clips = WriteSelectionClips(model.out(), model.folder(), motion);
    SceneNode holder("modelHolder");
    holder.Component("Animation", Player(clips));
    SceneNode mainModel("mainModel");
    mainModel.Component("Animation", Player(clips));
    for (SceneNode& part : parts) mainModel.Add(std::move(part));
    holder.Add(std::move(mainModel));
    return holder;
}

std::string WriteToolPrefab(ToolModel& model, const SceneNode& root) {
    const std::string path = "Tools/" + model.name();
    // The extension is for the file alone; the resource path returned goes without it.
    model.out().Json(path + ".json", {{"root", root.ToJson()}}, 1);
    return path;
}

std::string WriteTableTool(ToolModel& model, std::vector<SceneNode> parts,
                           const SelectionMotion& motion) {
    SceneNode root(model.name());
    root.Add(SelectionRig(model, std::move(parts), motion));
    AddToolCollider(root, model, motion.lift);
    return WriteToolPrefab(model, root);
}

}  // namespace assetgen
