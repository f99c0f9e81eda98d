/*
 * Hands five component types of the surroundings to the engine's ComponentRegistry in one
 * function, one Register call per type, so a further component of this folder needs a line of its
 * own there.
 */
#include "game/surroundings/surroundings_components.h"

#include "engine/core/component_registry.h"
#include "game/surroundings/clock.h"
#include "game/surroundings/outdoor_object.h"
#include "game/surroundings/outdoor_objects.h"
#include "game/surroundings/radio.h"
#include "game/surroundings/street_greeting.h"

namespace salon {

void RegisterSurroundingsComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<Clock>();
    ComponentRegistry::Register<OutdoorObjects>();
    ComponentRegistry::Register<OutdoorObject>();
    ComponentRegistry::Register<Radio>();
    ComponentRegistry::Register<StreetGreeting>();
}

}  // namespace salon
