/*
 * Sends the player home from a UI button: Awake finds the button, Start binds its click and GoHome
 * does the work.
 */
#include "game/screens/home_btn.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/publisher_service.h"
#include "engine/ui/button.h"
#include "game/audio/sound_manager.h"
#include "game/screens/auto_fade.h"
#include "game/screens/home_button.h"

namespace salon {

void HomeBtn::Awake() {
    _homeBtn = GetComponent<engine::Button>();
    engine::Log::Info(_homeBtn ? "[HomeBtn]: found its button" : "[HomeBtn]: has no button");
}

void HomeBtn::Start() {
    // Without a button nothing is bound, and GoHome runs only when called from code.
    if (!_homeBtn) return;
    Listen(_homeBtn->onClick, [this] { GoHome(); });
    engine::Log::Info("[HomeBtn]: GoHome bound to the click");
}

void HomeBtn::OnDisable() {
    engine::Log::Info("[HomeBtn]: disabled");
}

void HomeBtn::GoHome() {
    engine::Log::Info("[HomeBtn]: GoHome");
    engine::PublisherService::ChangeState(kHomeState);
    // Sound and scene come from HomeButton, so both home buttons sound alike and lead to the same
    // scene.
    SoundManager::SharedInstance().PlaySoundClip(HomeButton::kPressedSound);
    AutoFade::LoadLevel(HomeButton::kHomeScene);
}

}  // namespace salon
