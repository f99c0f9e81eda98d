/*
 * Polls the back key each frame and starts a single fade to the home scene, unless OwnBackKey
 * claims the key first.
 */
#include "game/screens/android_back_button.h"

#include "engine/input/input.h"
#include "game/core/screen_panels.h"
#include "game/screens/auto_fade.h"
#include "game/screens/home_button.h"

namespace salon {

void AndroidBackButton::Update() {
    const engine::Input* input = engine::Input::Current();
    if (didExit || !input || !input->backKeyHeld() || ScreenPanels::OwnBackKey(*input)) return;
    didExit = true;
    AutoFade::LoadLevel(HomeButton::kHomeScene);
}

}  // namespace salon
