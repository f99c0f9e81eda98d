#include "game/screens/screens_components.h"

#include "engine/core/component_registry.h"
#include "game/screens/character_photo.h"

namespace salon {

void RegisterScreensComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<CharacterPhoto>();
}

}  // namespace salon
