#pragma once
// What a child's finger finds on the real salon's tools table: every item a tap picks (a tool
// or a paint can) with the tool it puts in hand, its page, and where it shows on the screen
// right now: its collider's centre seen through the main camera, where a finger hits it. The
// decorations a finger can take from the decorations page show the same way.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/accessories/accessories.h"
#include "game/core/active_tool.h"
#include "game/table/paint_bucket.h"
#include "game/table/rainbow_paint_bucket.h"
#include "game/table/tool_group.h"
#include "game/table/tool_group_accessories.h"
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

/// Adds `item` to `items` as seen through the main camera, unless it has no collider or is
/// not active.
inline void AddSeen(const engine::Component& item, ActiveTool tool, bool rainbow, int page,
                    std::vector<TableItem>& items) {
    const engine::Camera* camera = engine::Camera::main();
    const auto* collider = item.GetComponent<engine::Collider>();
    if (!camera || !collider || !item.gameObject()->activeInHierarchy()) return;
    const glm::vec3 at = camera->WorldToScreenPoint(collider->bounds().center);
    const bool inside = at.z > 0.0f && at.x >= 0.0f && at.y >= 0.0f &&
                        at.x < static_cast<float>(camera->pixelWidth()) &&
                        at.y < static_cast<float>(camera->pixelHeight());
    items.push_back({tool, rainbow, page, {at.x, at.y}, inside});
}

/// The items of every page, in page order.
inline std::vector<TableItem> TableItems(const ToolsTable& table) {
    std::vector<TableItem> items;
    for (const auto& page : table.toolGroups) {
        if (!page) continue;
        for (const Tool* tool : page->gameObject()->GetComponentsInChildren<Tool>())
            AddSeen(*tool, tool->toolId, false, page->groupIndex, items);
        for (const PaintBucket* can : page->gameObject()->GetComponentsInChildren<PaintBucket>())
            AddSeen(*can, can->toolId, dynamic_cast<const RainbowPaintBucket*>(can) != nullptr,
                    page->groupIndex, items);
    }
    return items;
}

/// The decorations page of the table; null when it has none.
inline ToolGroupAccessories* DecorationsPage(const ToolsTable& table) {
    for (const auto& page : table.toolGroups)
        if (auto* decorations = dynamic_cast<ToolGroupAccessories*>(page.get())) return decorations;
    return nullptr;
}

/// The box on the decorations page; null when there is none.
inline Accessories* DecorationBox(const ToolsTable& table) {
    ToolGroupAccessories* page = DecorationsPage(table);
    return page ? page->gameObject()->GetComponentInChildren<Accessories>() : nullptr;
}

/// The decorations waiting in the filled slots of the box; no tool.
inline std::vector<TableItem> BoxDecorations(const ToolsTable& table) {
    std::vector<TableItem> items;
    const ToolGroupAccessories* page = DecorationsPage(table);
    const Accessories* box = DecorationBox(table);
    if (!page || !box) return items;
    for (const AccessoryGroup& slot : box->accessoryGroups)
        if (slot.currentGameObject)
            AddSeen(*slot.currentGameObject->transform(), kNoTool, false, page->groupIndex, items);
    return items;
}

/// The decorations still standing on the page itself; no tool.
inline std::vector<TableItem> ShelfDecorations(const ToolsTable& table) {
    std::vector<TableItem> items;
    const ToolGroupAccessories* page = DecorationsPage(table);
    if (!page) return items;
    for (const engine::Ref<engine::GameObject>& item : page->accessories)
        if (item) AddSeen(*item->transform(), kNoTool, false, page->groupIndex, items);
    return items;
}

}  // namespace salon::e2e
