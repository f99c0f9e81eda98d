/*
 * Enters the scene helper types in the engine's component registry, one call per type; a new
 * helper needs its own call.
 */
#include "game/scenehelpers/scenehelpers_components.h"

#include "engine/core/component_registry.h"
#include "game/scenehelpers/auto_placement.h"
#include "game/scenehelpers/show_hide_renderer.h"

namespace salon {

void RegisterSceneHelpersComponents() {
    engine::ComponentRegistry::Register<ShowHideRenderer>();
    engine::ComponentRegistry::Register<AutoPlacement>();
}

}  // namespace salon
