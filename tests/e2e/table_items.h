#pragma once
// What a child's finger finds on the real salon's tools table: every item a tap picks (a tool
// or a paint can) with the tool it puts in hand, its page, and where it shows on the screen
// right now: its collider's centre seen through the main camera, where a finger hits it.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/core/active_tool.h"
#include "game/table/paint_bucket.h"
#include "game/table/rainbow_paint_bucket.h"
#include "game/table/tool_group.h"
#include "game/table/tools_table.h"
#include "game/tools/tool.h"

namespace salon::e2e {

struct TableItem {
    ActiveTool tool = kNoTool;  // the colour spray for a can
    bool rainbow = false;       // the rainbow can
    int page = 0;
    glm::vec2 screen{0.0f};  // pixels, origin at the lower left
    bool onScreen = false;
};

/// The items of every page, in page order.
inline std::vector<TableItem> TableItems(const ToolsTable& table) {
    std::vector<TableItem> items;
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return items;
    const auto add = [&](const engine::Component& item, ActiveTool tool, bool rainbow, int page) {
        const auto* collider = item.GetComponent<engine::Collider>();
        if (!collider || !item.gameObject()->activeInHierarchy()) return;
        const glm::vec3 at = camera->WorldToScreenPoint(collider->bounds().center);
        const bool inside = at.z > 0.0f && at.x >= 0.0f && at.y >= 0.0f &&
                            at.x < static_cast<float>(camera->pixelWidth()) &&
                            at.y < static_cast<float>(camera->pixelHeight());
        items.push_back({tool, rainbow, page, {at.x, at.y}, inside});
    };
    for (const auto& page : table.toolGroups) {
        if (!page) continue;
        for (const Tool* tool : page->gameObject()->GetComponentsInChildren<Tool>())
            add(*tool, tool->toolId, false, page->groupIndex);
        for (const PaintBucket* can : page->gameObject()->GetComponentsInChildren<PaintBucket>())
            add(*can, can->toolId, dynamic_cast<const RainbowPaintBucket*>(can) != nullptr,
                page->groupIndex);
    }
    return items;
}

}  // namespace salon::e2e
