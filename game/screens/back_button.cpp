#include "game/screens/back_button.h"

#include "engine/core/archive.h"
#include "game/audio/sound_manager.h"
#include "game/screens/start_screen_controller.h"

namespace salon {

void BackButton::SelectAction() {
    // The same pop as the home button, which does the same.
    SoundManager::SharedInstance().PlaySoundClip("Sounds/ui_button_pressed");
    if (startScreenController) startScreenController->GoToPlayButton();
}

void BackButton::Reflect(engine::Archive& a) {
    a.Field("startScreenController", startScreenController);
}

}  // namespace salon
