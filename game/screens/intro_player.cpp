/*
 * Start records and logs a clip name picked by screen size, then a routine waits a tenth of a
 * second before it asks for the next scene.
 */
#include "game/screens/intro_player.h"

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"

namespace salon {

const char* IntroPlayer::ClipFor(int width, int height) {
    // Both tests must hold: 1280 by 800 gets the small clip, 1280 by 845 the large one.
    return width >= 1280 && height > 844 ? kLargeClip : kSmallClip;
}

void IntroPlayer::Start() {
    const engine::Screen& screen = engine::Screen::Current();
    clipName = ClipFor(screen.width, screen.height);
    engine::Log::Info("Playing movie. Clipname: " + clipName);
    StartRoutine(LoadStartScreen());
}

engine::Routine IntroPlayer::LoadStartScreen() {
    co_await engine::WaitForSeconds(kDelay);
    engine::SceneManager::Current().LoadScene(kNextScene);
}

}  // namespace salon
