/*
 * Keeps one page's pick. A touch comes in through ToolWithCollider and a page change through
 * DidSelectGroup; both end in HighlightTool, which changes the selected tool, the tools'
 * animations and the active tool in SharedGameState together. Initialize only records the default
 * tool and shows nothing. Initialize and LayOutPage both fill the tool list, so either may run
 * first.
 */
#include "game/table/tool_group_tools.h"

#include "engine/core/archive.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/raycast_hit.h"
#include "game/core/shared_game_state.h"
#include "game/tools/tool.h"

namespace salon {

namespace {
// The tool's own step when its page is laid out: shown, and the shower, whose handle hangs
// on its hose, gets no marker under it.
void LayOutTool(Tool& tool) {
    tool.gameObject()->SetActive(true);
    tool.hideToolMarker = tool.toolId == kShower;
}
}  // namespace

void ToolGroupTools::FillToolsIfEmpty() {
    if (!tools.empty()) return;
    for (Tool* tool : gameObject()->GetComponentsInChildren<Tool>(true)) tools.emplace_back(tool);
}

Tool* ToolGroupTools::FirstDefaultTool() const {
    for (const auto& tool : tools)
        if (tool && tool->toolId == defaultTool) return tool.get();
    return nullptr;
}

void ToolGroupTools::Initialize() {
    FillToolsIfEmpty();
    selectedTool = FirstDefaultTool();
}

void ToolGroupTools::LayOutPage() {
    PlaceAndShowPage();
    FillToolsIfEmpty();
    for (const auto& tool : tools)
        if (tool) LayOutTool(*tool);
}

engine::GameObject* ToolGroupTools::ToolWithCollider(const engine::RaycastHit& hit) {
    for (const auto& tool : tools) {
        if (!tool || tool->GetComponent<engine::Collider>() != hit.collider) continue;
        // A tool with a hidden model is still returned, only not picked, so that the table knows
        // an item was hit and can be dragged by it.
        if (!IsInactiveTool(tool->gameObject())) HighlightTool(tool.get());
        return tool->gameObject();
    }
    return nullptr;
}

bool ToolGroupTools::IsInactiveTool(engine::GameObject* go) {
    const Tool* tool = go ? go->GetComponent<Tool>() : nullptr;
    // A tool without a mainModel counts as pickable, and so does an object without a Tool.
    return tool && tool->mainModel && !tool->mainModel->activeInHierarchy();
}

void ToolGroupTools::HighlightTool(Tool* tool) {
    if (!tool) {
        engine::Log::Error("Attempted to highlight a NULL tool.");
        return;
    }
    tool->playActiveAnimation();
    selectedTool = tool;
    SharedGameState::Instance().setActiveTool(tool->toolId);
    for (const auto& other : tools)
        if (other && other.get() != tool) other->playInactiveAnimation();
}

void ToolGroupTools::DidSelectGroup() {
    // If the page has no default tool either, HighlightTool gets null, logs it and leaves the
    // active tool as it was.
    if (!selectedTool) selectedTool = FirstDefaultTool();
    HighlightTool(selectedTool.get());
}

engine::GameObject* ToolGroupTools::currentToolHolder() {
    return selectedTool ? selectedTool->gameObject() : nullptr;
}

void ToolGroupTools::Reflect(engine::Archive& a) {
    ToolGroup::Reflect(a);
    a.Field("defaultTool", defaultTool);
    a.Field("tools", tools);
    a.Field("selectedTool", selectedTool);
}

}  // namespace salon
