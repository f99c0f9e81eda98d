/*
 * Adds the panel, the button that opens it and the three kinds of control on it to the engine's
 * component registry, with one Register call for each type.
 */
#include "game/grownups/grownups_components.h"

#include "engine/core/component_registry.h"
#include "game/grownups/confirm_button.h"
#include "game/grownups/grownups_button.h"
#include "game/grownups/grownups_panel.h"
#include "game/grownups/sound_switch.h"
#include "game/grownups/volume_slider.h"

namespace salon {

void RegisterGrownupsComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<GrownupsPanel>();
    ComponentRegistry::Register<GrownupsButton>();
    ComponentRegistry::Register<SoundSwitch>();
    ComponentRegistry::Register<VolumeSlider>();
    ComponentRegistry::Register<ConfirmButton>();
}

}  // namespace salon
