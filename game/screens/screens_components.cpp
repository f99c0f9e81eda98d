#include "game/screens/screens_components.h"

#include "engine/core/component_registry.h"
#include "game/screens/auto_fade.h"
#include "game/screens/scene_loader.h"
#include "game/ui/ui_components.h"

namespace salon {

void RegisterScreensComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<AutoFade>();
    ComponentRegistry::Register<SceneLoader>();
    RegisterUiComponents();
}

}  // namespace salon
