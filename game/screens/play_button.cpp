/*
 * A tap sounds even when no controller is set; with one, it also starts the move to the photos.
 */
#include "game/screens/play_button.h"

#include "game/audio/sound_manager.h"
#include "game/screens/start_screen_controller.h"

namespace salon {

void PlayButton::SelectAction() {
    SoundManager::SharedInstance().PlaySoundClip("Sounds/ui_startbutton_pressed");
    if (startScreenController) startScreenController->GoToCharacterSelect();
}

}  // namespace salon
