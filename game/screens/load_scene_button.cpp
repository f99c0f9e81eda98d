/*
 * Answers a press once, with a sound and a faded change to the scene named in the scene data.
 */
#include "game/screens/load_scene_button.h"

#include "engine/core/archive.h"
#include "game/audio/sound_manager.h"
#include "game/screens/auto_fade.h"

namespace salon {

void LoadSceneButton::SelectAction() {
    if (didLoadScene) return;
    // Set before the fade is asked for, so a repeated press returns above.
    didLoadScene = true;
    SoundManager::SharedInstance().PlaySoundClip(kPressedSound);
    AutoFade::LoadLevel(sceneToLoad);
}

void LoadSceneButton::Reflect(engine::Archive& a) {
    a.Field("sceneToLoad", sceneToLoad);
}

}  // namespace salon
