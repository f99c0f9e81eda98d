#include "game/screens/screens_components.h"

#include "engine/core/component_registry.h"
#include "game/screens/character_photo.h"
#include "game/screens/character_selection.h"
#include "game/screens/game_tip.h"
#include "game/screens/render_character.h"
#include "game/screens/render_texture_camera.h"

namespace salon {

void RegisterScreensComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<CharacterPhoto>();
    ComponentRegistry::Register<CharacterSelection>();
    ComponentRegistry::Register<GameTip>();
    ComponentRegistry::Register<RenderCharacter>();
    ComponentRegistry::Register<RenderTextureCamera>();
}

}  // namespace salon
