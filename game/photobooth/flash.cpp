/*
 * Runs one routine that draws over the finished frame, waiting for the end of a frame between
 * steps. flash() raises both holds before starting it, and the phases of Fade reuse t as either a
 * clock or an opacity. removeFlash() and removeBlack() only clear flags, so a hold cleared early
 * takes effect when its phase is reached.
 */
#include "game/photobooth/flash.h"

#include <algorithm>

#include "engine/core/archive.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/photobooth/photo_over_dimming.h"
#include "game/screens/fullscreen_quad.h"

namespace salon {
namespace {

float FrameTime() {
    return engine::Time::Current().deltaTime();
}

// The dimming lies behind the printed photo: the photo is laid over it again.
void DrawDimming(float alpha) {
    FullscreenQuad::DrawFullScreenQuad(engine::Color::Black(), alpha, Flash::kDimDepth);
    engine::GameObject* photo = engine::GameObject::Find("photobooth_photo");
    if (auto* over = photo ? photo->GetComponent<PhotoOverDimming>() : nullptr) over->Draw();
}

}  // namespace

void Flash::flash() {
    keepFlash = true;
    keepBlack = true;
    StartRoutine(Fade(kFlashIn, kFlashOut, engine::Color::White()));
}

engine::Routine Flash::Fade(float fadeOut, float fadeIn, engine::Color color) {
    using engine::WaitForEndOfFrame;
    float t = 0.0f;
    co_await WaitForEndOfFrame();  // the press's own frame shows nothing yet

    do {
        co_await WaitForEndOfFrame();
        t = std::clamp(t + FrameTime() / fadeOut, 0.0f, 1.0f);
        FullscreenQuad::DrawFullScreenQuad(color, 1.0f);
    } while (t < 1.0f);

    t = 0.0f;
    // Both conditions must be met: a hold released after 0.2 s still leaves the white up until 0.5
    // s.
    do {
        co_await WaitForEndOfFrame();
        t += FrameTime();
        FullscreenQuad::DrawFullScreenQuad(color, 1.0f);
    } while (keepFlash || t < kLeastWhite);

    t = 1.0f;
    do {
        co_await WaitForEndOfFrame();
        // The factor 2 halves the time: a fadeIn of 2.5 s clears the cover in 1.25 s.
        t = std::clamp(t - 2.0f * FrameTime() / fadeIn, 0.0f, 1.0f);
        FullscreenQuad::DrawFullScreenQuad(color, t);
    } while (t > 0.0f);

    t = 0.0f;
    do {
        co_await WaitForEndOfFrame();
        t += FrameTime();
    } while (t < kPause);

    t = 0.0f;
    do {
        co_await WaitForEndOfFrame();
        t += FrameTime();
        DrawDimming(t);
    } while (t < kDimAlpha);

    for (;;) {
        co_await WaitForEndOfFrame();
        // Leaves before drawing, because the fade below draws kDimAlpha in this same frame;
        // drawing here as well would darken it twice.
        if (!keepBlack) break;
        DrawDimming(kDimAlpha);
    }

    t = kDimAlpha;
    for (;;) {
        DrawDimming(t);
        t -= FrameTime();
        if (t <= 0.0f) break;
        co_await WaitForEndOfFrame();
    }
    engine::Destroy(this);
}

void Flash::Reflect(engine::Archive& a) {
    a.Field("keepFlash", keepFlash);
    a.Field("keepBlack", keepBlack);
}

}  // namespace salon
