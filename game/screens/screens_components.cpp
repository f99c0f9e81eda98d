/*
 * Enters the screen components into the engine's component registry, with one template call for
 * each class. It keeps no state of its own, and no call uses the result of another; the list is in
 * alphabetical order. The shared UI components follow through their own registration function.
 */
#include "game/screens/screens_components.h"

#include "engine/core/component_registry.h"
#include "game/audio/ambient_music.h"
#include "game/screens/android_back_button.h"
#include "game/screens/auto_change_state.h"
#include "game/screens/auto_fade.h"
#include "game/screens/back_button.h"
#include "game/screens/character_btn.h"
#include "game/screens/character_photo.h"
#include "game/screens/character_selection.h"
#include "game/screens/fade_in_start_scene.h"
#include "game/screens/fullscreen_overlay.h"
#include "game/screens/game_tip.h"
#include "game/screens/home_btn.h"
#include "game/screens/home_button.h"
#include "game/screens/intro_player.h"
#include "game/screens/load_scene_button.h"
#include "game/screens/photo_renderer.h"
#include "game/screens/play_button.h"
#include "game/screens/render_character.h"
#include "game/screens/render_texture_camera.h"
#include "game/screens/scene_loader.h"
#include "game/screens/start_screen_controller.h"
#include "game/ui/ui_components.h"

namespace salon {

// A new screen component needs its header included above and a line of its own here; nothing in
// this function finds classes by itself.
void RegisterScreensComponents() {
    using engine::ComponentRegistry;
    // Comes from the audio folder, yet is registered together with the screens.
    ComponentRegistry::Register<AmbientMusic>();
    ComponentRegistry::Register<AndroidBackButton>();
    ComponentRegistry::Register<AutoChangeState>();
    ComponentRegistry::Register<AutoFade>();
    ComponentRegistry::Register<BackButton>();
    ComponentRegistry::Register<CharacterBtn>();
    ComponentRegistry::Register<CharacterPhoto>();
    ComponentRegistry::Register<CharacterSelection>();
    ComponentRegistry::Register<FadeInStartScene>();
    ComponentRegistry::Register<FullscreenOverlay>();
    ComponentRegistry::Register<GameTip>();
    ComponentRegistry::Register<HomeBtn>();
    // HomeBtn and HomeButton are two separate classes with their own headers, so neither line
    // replaces the other.
    ComponentRegistry::Register<HomeButton>();
    ComponentRegistry::Register<IntroPlayer>();
    ComponentRegistry::Register<LoadSceneButton>();
    ComponentRegistry::Register<PhotoRenderer>();
    ComponentRegistry::Register<PlayButton>();
    ComponentRegistry::Register<RenderCharacter>();
    ComponentRegistry::Register<RenderTextureCamera>();
    ComponentRegistry::Register<SceneLoader>();
    ComponentRegistry::Register<StartScreenController>();
    // Whoever registers the screens gets the UI components too, without a second call.
    RegisterUiComponents();
}

}  // namespace salon
