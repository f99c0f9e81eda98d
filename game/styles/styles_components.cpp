/*
 * Makes StyleKeeper and StyleSaver known to the engine's component registry through a single call.
 */
#include "game/styles/styles_components.h"

#include "engine/core/component_registry.h"
#include "game/styles/style_keeper.h"
#include "game/styles/style_saver.h"

namespace salon {

void RegisterStylesComponents() {
    engine::ComponentRegistry::Register<StyleKeeper>();
    engine::ComponentRegistry::Register<StyleSaver>();
}

}  // namespace salon
