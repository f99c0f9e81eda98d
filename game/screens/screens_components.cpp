#include "game/screens/screens_components.h"

#include "engine/core/component_registry.h"
#include "game/screens/character_photo.h"
#include "game/screens/photo_renderer.h"

namespace salon {

void RegisterScreensComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<CharacterPhoto>();
    ComponentRegistry::Register<PhotoRenderer>();
}

}  // namespace salon
