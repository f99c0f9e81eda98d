#pragma once
// One tool model being written: its parts' meshes under "Tools/<name>/", the bounds of what it
// holds, and the prefab of a table tool, "Tools/<name>.json":
//   <name>           BoxCollider round the model, popped up or not (layer 0)
//     modelHolder    Animation with "ToolSelectionActive" and "ToolSelectionInactive"
//       mainModel    Animation listing the same clips, never played: the tool's start looks
//                    here for "ToolSelectionInactive" before it shows the tool put back
//         parts ...
// Model space: y up from the table top, the tool's front towards +z (the table camera).
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "asset_writer.h"
#include "mesh_data.h"
#include "scene_node.h"
#include "tool_clips.h"

namespace assetgen {

class ToolModel {
  public:
    ToolModel(AssetWriter& out, std::string name);

    /// Writes `mesh` (in model space) as the mesh of a part object placed at `pivot` (model
    /// space), the mesh moved into it. A part nested in another gives the parent's pivot.
    SceneNode Part(const std::string& part, MeshData mesh, const glm::vec3& pivot = glm::vec3(0.0f),
                   const glm::vec3& parentPivot = glm::vec3(0.0f));
    /// Writes `mesh` (in model space) moved to `pivot` as "Tools/<name>/<part>.mesh"; returns
    /// its resource path.
    std::string WriteMesh(const std::string& part, MeshData mesh,
                          const glm::vec3& pivot = glm::vec3(0.0f));

    const std::string& name() const { return name_; }
    /// "Tools/<name>/".
    const std::string& folder() const { return folder_; }
    AssetWriter& out() { return out_; }
    /// Box round every mesh written so far, model space.
    glm::vec3 low() const { return low_; }
    glm::vec3 high() const { return high_; }

  private:
    AssetWriter& out_;
    std::string name_;
    std::string folder_;
    glm::vec3 low_{1e9f};
    glm::vec3 high_{-1e9f};
};

/// The root's collider: the model's box, reaching `lift` higher for the popped-up tool.
SceneNode& AddToolCollider(SceneNode& root, const ToolModel& model, float lift);
/// The modelHolder and mainModel of the layout above, with `parts` in the model.
SceneNode SelectionRig(ToolModel& model, std::vector<SceneNode> parts,
                       const SelectionMotion& motion);
/// Writes "Tools/<name>.json" with `root`; returns its resource path.
std::string WriteToolPrefab(ToolModel& model, const SceneNode& root);
/// A table tool: the whole layout above. Returns the prefab's resource path.
std::string WriteTableTool(ToolModel& model, std::vector<SceneNode> parts,
                           const SelectionMotion& motion = {});

}  // namespace assetgen
