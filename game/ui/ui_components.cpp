/*
 * Hands three button component types to the engine's registry; ButtonListenerWithAnimation, which
 * declares no component name of its own, is not among them.
 */
#include "game/ui/ui_components.h"

#include "engine/core/component_registry.h"
#include "game/ui/button_scale_fx.h"
#include "game/ui/button_sound_fx.h"
#include "game/ui/collider_button.h"

namespace salon {

void RegisterUiComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<ColliderButton>();
    ComponentRegistry::Register<ButtonScaleFx>();
    ComponentRegistry::Register<ButtonSoundFx>();
}

}  // namespace salon
