/*
 * Registers the decoration components one type at a time. A new component type of this kind needs
 * its own line here before scene and prefab files can name it.
 */
#include "game/accessories/accessory_components.h"

#include "engine/core/component_registry.h"
#include "game/accessories/accessories.h"
#include "game/accessories/accessory.h"
#include "game/accessories/accessory_holder.h"
#include "game/accessories/hat.h"
#include "game/accessories/spawn_animation.h"

namespace salon {

void RegisterAccessoryComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<AccessoryHolder>();
    ComponentRegistry::Register<Accessory>();
    ComponentRegistry::Register<Hat>();
    ComponentRegistry::Register<Accessories>();
    ComponentRegistry::Register<SpawnAnimation>();
}

}  // namespace salon
