#include "game/scenehelpers/show_hide_renderer.h"

#include "engine/core/game_object.h"

namespace salon {

void ShowHideRenderer::Hide() {
    SetChildrenActive(false);
}

void ShowHideRenderer::Show() {
    SetChildrenActive(true);
}

void ShowHideRenderer::SetChildrenActive(bool active) {
    // A child's activation may add or drop children elsewhere; a copy keeps the walk safe.
    const std::vector<engine::Transform*> children = transform()->children();
    for (engine::Transform* child : children) child->gameObject()->SetActive(active);
}

}  // namespace salon
