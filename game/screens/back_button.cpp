#include "game/screens/back_button.h"

#include "engine/core/archive.h"
#include "game/screens/start_screen_controller.h"

namespace salon {

void BackButton::SelectAction() {
    if (startScreenController) startScreenController->GoToPlayButton();
}

void BackButton::Reflect(engine::Archive& a) {
    a.Field("startScreenController", startScreenController);
}

}  // namespace salon
