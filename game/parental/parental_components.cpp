/*
 * Registers the four parental component types with the engine's registry in a single call; a
 * further one needs its own line here and its header above.
 */
#include "game/parental/parental_components.h"

#include "engine/core/component_registry.h"
#include "game/parental/grown_up_quit_button.h"
#include "game/parental/parental_gate.h"
#include "game/parental/parental_lock.h"
#include "game/parental/parental_lock_panel.h"

namespace salon {

void RegisterParentalComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<ParentalLockPanel>();
    ComponentRegistry::Register<ParentalGate>();
    ComponentRegistry::Register<ParentalLock>();
    ComponentRegistry::Register<GrownUpQuitButton>();
}

}  // namespace salon
