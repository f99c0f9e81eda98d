#pragma once
// Owns the hair of the customer in the chair: turns each tagged hair object of the model into
// a strand, merges all ribbons into one skinned mesh whose arrays every strand writes into,
// keeps one tool behaviour per ActiveTool and feeds the active one the finger's motion.
// Between touches it lets the strands settle for as many frames as the last tool asked for.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "game/core/active_tool.h"
#include "game/hair/custom_line_renderer.h"
#include "game/salon/point.h"

namespace engine {
class Mesh;
class SkinnedMeshRenderer;
}  // namespace engine

namespace salon {

class Hair;
class ToolImplementation;
class ToolSounds;

class CharacterHolder : public engine::Component {
  public:
    CharacterHolder();
    ~CharacterHolder() override;

    /// Render-only holder (photos, previews): no start-up and no per-frame work.
    bool ignoreAll = false;
    engine::Ref<engine::GameObject> character;
    /// "HeadCollider"; tools read its position and collider.
    engine::Ref<engine::GameObject> headCollider;
    /// Tool sound player of "Sounds"; stopped whenever a touch on the character ends.
    engine::Ref<ToolSounds> toolSounds;
    /// Head hair, then beard, then mustache, in the order found. The strands live on the
    /// character's objects; the list is dropped when the character goes.
    std::vector<Hair*> hairs;
    int hairCount = 0;
    /// Indexed by ActiveTool; index 0 (kNoTool) stays empty.
    std::array<std::unique_ptr<ToolImplementation>, kToolCount> toolImplementations;
    /// Frames of settling still to run; tools set it to 10 after acting.
    int hairUpdates = 0;
    /// Previous finger position of the current touch on the character, world space.
    std::optional<Point> lastMousePosition;
    std::vector<engine::Ref<engine::GameObject>> interactiveTools;
    /// Draws the merged hair mesh: one bone per strand, one draw call for the whole head.
    engine::Ref<engine::SkinnedMeshRenderer> mr;
    /// The merged hair mesh and the working copies of its arrays, shared by reference with
    /// every strand's ribbon.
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
    /// Hands vertices, then texture coordinates, then colours to the merged mesh.
    void ReloadData();
    /// One frame of a touch on the character.
    void HandleInput(int currentFinger);
    /// The touch on the character ended or was taken away.
    void touchUp();
    void OnChangedActiveTool(ActiveTool oldTool);
    /// Deactivates `current` if it carries `name`, then looks at all its children.
    static void DeactivateChildrenOfName(engine::GameObject* current, const std::string& name);

    const char* typeName() const override { return "CharacterHolder"; }
    void Reflect(engine::Archive& archive) override;

  protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    /// Strand index for a draw s in [0, 1]; a draw of exactly 1 stays inside the array.
    Hair* StrandAt(float s) const;
    void MergeStrands();
    void AddMergedRenderer();
    void DropStrandsOfLostCharacter();
    void UnsubscribeToolChanges();

    std::vector<Hair*> hairShafts;  // only while set-up runs
    engine::SubscriptionId toolChangeSubscription_ = 0;
};

}  // namespace salon
