#include "game/screens/screens_components.h"

#include "engine/core/component_registry.h"
#include "game/audio/ambient_music.h"
#include "game/screens/android_back_button.h"
#include "game/screens/auto_change_state.h"
#include "game/screens/auto_fade.h"
#include "game/screens/back_button.h"
#include "game/screens/character_photo.h"
#include "game/screens/fade_in_start_scene.h"
#include "game/screens/fullscreen_overlay.h"
#include "game/screens/home_btn.h"
#include "game/screens/home_button.h"
#include "game/screens/intro_player.h"
#include "game/screens/load_scene_button.h"
#include "game/screens/photo_renderer.h"
#include "game/screens/play_button.h"
#include "game/screens/scene_loader.h"
#include "game/screens/start_screen_controller.h"
#include "game/ui/ui_components.h"

namespace salon {

void RegisterScreensComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<CharacterPhoto>();
    ComponentRegistry::Register<PhotoRenderer>();
    ComponentRegistry::Register<AutoFade>();
    ComponentRegistry::Register<SceneLoader>();
    ComponentRegistry::Register<LoadSceneButton>();
    ComponentRegistry::Register<FadeInStartScene>();
    ComponentRegistry::Register<FullscreenOverlay>();
    ComponentRegistry::Register<IntroPlayer>();
    ComponentRegistry::Register<HomeButton>();
    ComponentRegistry::Register<HomeBtn>();
    ComponentRegistry::Register<AndroidBackButton>();
    ComponentRegistry::Register<AutoChangeState>();
    ComponentRegistry::Register<AmbientMusic>();
    RegisterUiComponents();
    ComponentRegistry::Register<StartScreenController>();
    ComponentRegistry::Register<PlayButton>();
    ComponentRegistry::Register<BackButton>();
}

}  // namespace salon
