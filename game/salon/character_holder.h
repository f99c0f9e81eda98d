#pragma once
// Owns the hair of the customer in the chair: turns each tagged hair object of the model into
// a strand, merges all ribbons into one skinned mesh whose arrays every strand writes into,
// keeps one tool behaviour per ActiveTool and feeds the active one the finger's motion.
// Between touches it lets the strands settle for as many frames as the last tool asked for.
// The tools see it as their ToolContext only.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/accessories/accessory_drop_target.h"
#include "game/core/active_tool.h"
#include "game/hair/custom_line_renderer.h"
#include "game/salon/point.h"
#include "game/tools/tool_context.h"

namespace engine {
class Mesh;
class SkinnedMeshRenderer;
}  // namespace engine

namespace salon {

class Hair;

class CharacterHolder : public engine::Component, public ToolContext, public AccessoryDropTarget {
  public:
    CharacterHolder();
    ~CharacterHolder() override;

    /// Render-only holder (photos, previews): no start-up and no per-frame work.
    bool ignoreAll = false;
    engine::Ref<engine::GameObject> character;
    /// Previous finger position of the current touch on the character, world space.
    std::optional<Point> lastMousePosition;
    std::vector<engine::Ref<engine::GameObject>> interactiveTools;
    /// Draws the merged hair mesh: one bone per strand, one draw call for the whole head.
    engine::Ref<engine::SkinnedMeshRenderer> mr;
    /// The merged hair mesh and its working arrays. The strands' ribbons write into these
    /// arrays; only the holder hands them to the mesh, once a frame and only those that
    /// changed (or all of them through ReloadData).
    std::shared_ptr<engine::Mesh> mergedMesh;
    std::shared_ptr<VertexArray> vertices;
    std::shared_ptr<ColorArray> colors;
    std::shared_ptr<UVArray> uv;
    /// Smoothed frame time of the last touch frame, seconds.
    float dt = 0.0f;

    /// Builds every strand and the merged mesh; `character` must be set.
    void SetupHair();
    /// Installs a strand on every object below the character tagged `transformTag`.
    void AddHairsWithTag(const std::string& transformTag, float maxLength, bool isBeard,
                         bool isMustache);
    void InitilizeToolImplementations();
    /// Hands vertices, then texture coordinates, then colours to the merged mesh at once.
    void ReloadData();
    /// One frame of a touch on the character.
    void HandleInput(int currentFinger);
    /// The touch on the character ended or was taken away.
    void touchUp();
    void OnChangedActiveTool(ActiveTool oldTool);
    /// Snaps a dropped decoration to the strand with a ribbon point within 0.1 of it (a strand
    /// in front before a back hair, which yields to the areas); false when none is that near.
    bool DropAccessory(engine::GameObject* accessory) override;
    /// Installs a decoration on the face (not a hat), hats or neck area it overlaps: an edge
    /// between two of its corners crosses the area, or two corners lie in its bounds.
    bool DropHat(engine::GameObject* hat) override;
    /// The four corners of g's box collider in the plane of g, world space: upper left,
    /// upper right, lower left, lower right.
    static std::array<glm::vec3, 4> getCornersForObject(engine::GameObject* g);
    /// Deactivates `current` if it carries `name`, then looks at all its children.
    static void DeactivateChildrenOfName(engine::GameObject* current, const std::string& name);

    ENGINE_COMPONENT_NAME(CharacterHolder)
    void Reflect(engine::Archive& archive) override;

  protected:
    void Start() override;
    void Update() override;
    /// After every Update (the touch router's HandleInput included): the frame's one hand-over.
    /// The strands' spaces worked out for this frame's passes are forgotten here.
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    /// Strand for a draw s in [0, 1]: a draw of exactly 1 stays inside the list; null when
    /// that strand is gone.
    Hair* StrandAt(float s) const;
    /// An empty hand on the customer's head tickles them.
    void TouchWithoutTool(glm::vec2 screenPosition);
    void MergeStrands();
    /// World z of the deepest strand in front of the head: cut pieces are drawn no deeper.
    float FrontHairDepth() const;
    void AddMergedRenderer();
    /// A gone strand's bone is gone too, and its slice would hang on the holder's object:
    /// the slice collapses to a point so nothing is drawn there.
    void CollapseGoneStrands();
    /// Hands the mesh the arrays written since the last hand-over: vertices, then colours,
    /// then texture coordinates.
    void CommitChangedArrays();
    /// Forgets what the strands wrote so far (ReloadData has handed everything over).
    void ForgetChanges();

    std::vector<Hair*> hairShafts;     // only while set-up runs
    std::uint32_t _changedArrays = 0;  // written by the holder itself (collapsed slices)
};

}  // namespace salon
