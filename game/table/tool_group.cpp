/*
 * Gives a page its default behaviour: no collider matches, no item is held, and selecting the page
 * clears the active tool. Start calls the virtual Initialize, so a derived page can set itself up
 * without overriding Start.
 */
#include "game/table/tool_group.h"

#include "engine/core/archive.h"
#include "engine/core/game_object.h"
#include "game/core/shared_game_state.h"

namespace salon {

void ToolGroup::Start() {
    Initialize();
}

engine::GameObject* ToolGroup::ToolWithCollider(const engine::RaycastHit&) {
    return nullptr;
}

bool ToolGroup::IsInactiveTool(engine::GameObject*) {
    return false;
}

void ToolGroup::DidSelectGroup() {
    SharedGameState::Instance().setActiveTool(kNoTool);
}

engine::GameObject* ToolGroup::currentToolHolder() {
    return nullptr;
}

void ToolGroup::PlaceAndShowPage() {
    transform()->SetLocalPosition({cameraPosition, 0.0f, 0.0f});
    gameObject()->SetActive(true);
}

void ToolGroup::LayOutPage() {
    // Kept as a separate step so that a page overriding LayOutPage can still place and show
    // itself.
    PlaceAndShowPage();
}

void ToolGroup::Reflect(engine::Archive& a) {
    a.Field("cameraPosition", cameraPosition);
    a.Field("groupIndex", groupIndex);
}

}  // namespace salon
