/*
 * Deactivates its own object at Start; a selection would only reach startWebcam, which logs.
 */
#include "game/photobooth/webcam_button.h"

#include "engine/core/game_object.h"
#include "game/photobooth/wallpaper_manager.h"

namespace salon {

void WebcamButton::Start() {
    gameObject()->SetActive(false);
}

void WebcamButton::DidSelectButton() {
    if (manager) manager->startWebcam();
}

}  // namespace salon
