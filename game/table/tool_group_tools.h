#pragma once
// A page of tools: keeps one of its tools picked. Coming back to the page picks again the tool
// last picked there, or the page's default tool the first time.
#include <vector>

#include "engine/core/object.h"
#include "game/core/active_tool.h"
#include "game/table/tool_group.h"

namespace salon {

class Tool;

class ToolGroupTools : public ToolGroup {
  public:
    /// Scene data: the tool picked when the page is first shown.
    ActiveTool defaultTool = kNoTool;
    engine::Ref<Tool> selectedTool;
    /// Every Tool below the page in scene order, active or not, unless the scene lists them.
    std::vector<engine::Ref<Tool>> tools;

    /// Shows `tool` picked, puts it in the child's hand (raising ChangedActiveTool even when
    /// it is there already) and shows every other tool of the page put back.
    void HighlightTool(Tool* tool);

    void Initialize() override;
    engine::GameObject* ToolWithCollider(const engine::RaycastHit& hit) override;
    /// A tool whose model is hidden cannot be picked.
    bool IsInactiveTool(engine::GameObject* go) override;
    void DidSelectGroup() override;
    engine::GameObject* currentToolHolder() override;
    void LayOutPage() override;

    ENGINE_COMPONENT_NAME(ToolGroupTools)
    void Reflect(engine::Archive& archive) override;

  private:
    void FillToolsIfEmpty();
    Tool* FirstDefaultTool() const;
};

}  // namespace salon
