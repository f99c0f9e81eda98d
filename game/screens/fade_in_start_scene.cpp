/*
 * Draws a white cover frame by frame from a routine, first held and then faded, and starts the
 * music during the fade. StartFade sets keepFlash, and the hold cannot end until code outside this
 * class clears it.
 */
#include "game/screens/fade_in_start_scene.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/audio/ambient_music.h"
#include "game/screens/fullscreen_quad.h"

namespace salon {

void FadeInStartScene::Start() {
    StartFade();
    gameObject()->AddComponent<AmbientMusic>();
}

void FadeInStartScene::StartFade() {
    keepFlash = true;
    // Ends a cover still running, so that two do not draw at once.
    StopRoutine(_cover);
    _cover = StartRoutine(Cover());
}

void FadeInStartScene::initializeSound() {
    if (auto* music = GetComponent<AmbientMusic>()) music->PlayAmbient();
}

engine::Routine FadeInStartScene::Cover() {
    const engine::Color white = engine::Color::White();
    float t = 0.0f;
    co_await engine::WaitForEndOfFrame();
    FullscreenQuad::DrawFullScreenQuad(white, 1.0f);
    while (keepFlash || t < kHoldTime) {
        co_await engine::WaitForEndOfFrame();
        t += engine::Time::Current().deltaTime();
        FullscreenQuad::DrawFullScreenQuad(white, 1.0f);
    }
    t = 0.0f;
    while (t < kFadeTime) {
        co_await engine::WaitForEndOfFrame();
        t += engine::Time::Current().deltaTime();
        // The last step can pass kFadeTime, and the clamp then keeps alpha at 0 instead of below.
        FullscreenQuad::DrawFullScreenQuad(white, std::clamp(1.0f - t / kFadeTime, 0.0f, 1.0f));
        // Past t = 0.5 the cover is below half opacity. The flag stays set, so a later StartFade
        // does not start the music again.
        if (!didInitializeSound && t > kFadeTime * 0.5f) {
            didInitializeSound = true;
            initializeSound();
        }
    }
}

}  // namespace salon
