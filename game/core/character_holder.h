#pragma once
// Owns the hair of the customer in the chair: turns the model's tagged hair objects into
// strands, merges all ribbons into one skinned mesh that every strand writes into, keeps one
// tool behaviour per ActiveTool and hands each touch frame to the active one, and lets the
// strands settle between touches.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "game/core/active_tool.h"
#include "game/core/point.h"
#include "game/hair/custom_line_renderer.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace salon {

class Hair;
class ToolImplementation;
class ToolSounds;
class CharacterAnimation;

class CharacterHolder : public engine::Component {
public:
    CharacterHolder();
    ~CharacterHolder() override;

    /// Render-only holder (photos, previews): no start-up and no per-frame work.
    bool ignoreAll = false;
    engine::Ref<engine::GameObject> character;
    engine::Ref<engine::GameObject> headCollider;
    ToolSounds* toolSounds = nullptr;
    CharacterAnimation* characterAnimation = nullptr;
    std::vector<Hair*> hairs;
    int hairCount = 0;
    std::array<std::unique_ptr<ToolImplementation>, kToolCount> toolImplementations;
    /// Frames of settling still to run; tools set it to 10 after acting.
    int hairUpdates = 0;
    std::vector<Hair*> hairShafts;
    std::optional<Point> lastMousePosition;
    std::vector<engine::Ref<engine::GameObject>> interactiveTools;
    engine::SkinnedMeshRenderer* mr = nullptr;
    std::shared_ptr<ColorArray> colors;
    std::shared_ptr<VertexArray> vertices;
    std::shared_ptr<UVArray> uv;
    /// Smoothed frame time of the last touch frame, seconds.
    float dt = 0.0f;

    void SetupHair();
    void AddHairsWithTag(const std::string& transformTag, float maxLength, bool isBeard,
                         bool isMustache);
    void InitilizeToolImplementations();
    /// Hands the working arrays to the merged mesh: vertices, texture coordinates, colours.
    void ReloadData();
    void HandleInput(int currentFinger);
    void touchUp();
    void OnChangedActiveTool(ActiveTool oldTool);
    static void DeactivateChildrenOfName(engine::GameObject* current, const std::string& name);

    /// The merged hair mesh (null before SetupHair).
    std::shared_ptr<engine::Mesh> mergedMesh() const { return mergedMesh_; }

    const char* typeName() const override { return "CharacterHolder"; }
    void Reflect(engine::Archive& archive) override;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void MergeStrandMeshes();
    void UploadVertices();
    void UploadColors();
    void UploadUV();

    std::shared_ptr<engine::Mesh> mergedMesh_;
    engine::SubscriptionId toolSubscription_ = 0;
};

}  // namespace salon
