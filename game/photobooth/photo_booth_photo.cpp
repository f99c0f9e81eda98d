/*
 * Takes a printed photo through its slide, a wait for touch and its way out. AnimatePhoto starts
 * the clip, blocks touches through TouchHandler and sets the target; Update then waits for the
 * clip, polls the pointer directly and moves the photo until FinishMove puts everything back.
 * StopMovingLater runs beside this and shares isAnimating with it.
 */
#include "game/photobooth/photo_booth_photo.h"

#include "engine/anim/animation.h"
#include "engine/core/archive.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "game/photobooth/background_buttons.h"
#include "game/photobooth/flash.h"
#include "game/salon/touch_handler.h"

namespace salon {
namespace {

constexpr const char* kSlide = "photo_slide";
constexpr const char* kIdle = "photo_idle";

void SetTouchDisabled(bool disabled) {
    engine::GameObject* router = engine::GameObject::Find("TouchHandler");
    if (auto* handler = router ? router->GetComponent<TouchHandler>() : nullptr)
        handler->disableTouch = disabled;
}

bool ScreenTouched() {
    const engine::Input* input = engine::Input::Current();
    return input && input->primaryPointerHeld();
}

}  // namespace

void PhotoBoothPhoto::AnimatePhoto() {
    if (auto* animation = GetComponent<engine::Animation>()) {
        animation->Stop();
        animation->Play(kSlide);
    }
    SetTouchDisabled(true);
    // Only y changes, so the photo leaves straight down or up from where it stands now.
    targetPosition = transform()->localPosition();
    targetPosition.y = kAwayY;
    StartRoutine(StopMovingLater());
}

engine::Routine PhotoBoothPhoto::StopMovingLater() {
    co_await engine::WaitForSeconds(kMoveWindow);
    // A move still under way halts where it is; Update then needs a new touch to resume it.
    isAnimating = false;
}

void PhotoBoothPhoto::Start() {
    startPosition = transform()->localPosition();
}

void PhotoBoothPhoto::Update() {
    // Latched: once the clip has passed 0.97 its time is not consulted again.
    if (!didFinishAnimation) {
        const auto* animation = GetComponent<engine::Animation>();
        const engine::AnimationState* slide = animation ? animation->GetState(kSlide) : nullptr;
        // Without the clip there is nothing to wait for.
        if (slide && slide->normalizedTime() < kSlideDone) return;
        didFinishAnimation = true;
    }
    engine::Transform* t = transform();
    if (isAnimating) {
        const float step = kAwaySpeed * engine::Time::Current().deltaTime();
        // Covers a share of the remaining way: at 60 frames a second step is 3/60 = 0.05, so a
        // distance of 1 becomes 0.95, then about 0.90. The shrinking steps are why arrival is
        // tested with kArrived and not by equality.
        t->SetLocalPosition(glm::mix(t->localPosition(), targetPosition, step));
        if (glm::distance(t->localPosition(), targetPosition) < kArrived) FinishMove();
        return;
    }
    if (!ScreenTouched()) return;
    isAnimating = true;
    engine::GameObject* camera = engine::GameObject::Find("Camera");
    if (auto* flash = camera ? camera->GetComponent<Flash>() : nullptr) flash->removeBlack();
    // The background buttons come back as the move begins, while TouchHandler stays disabled until
    // FinishMove.
    SetBackgroundButtonsTouchable(true);
}

void PhotoBoothPhoto::FinishMove() {
    isAnimating = false;
    SetTouchDisabled(false);
    transform()->SetLocalPosition(startPosition);
    if (auto* animation = GetComponent<engine::Animation>()) animation->Play(kIdle);
    // PhotoOverDimming takes this component's presence as the sign that the photo is out, so
    // removing it also ends the overlay picture.
    engine::Destroy(this);
}

void PhotoBoothPhoto::Reflect(engine::Archive& a) {
    a.Field("isAnimating", isAnimating);
    a.Field("didFinishAnimation", didFinishAnimation);
    a.Field("targetPosition", targetPosition);
    a.Field("startPosition", startPosition);
}

}  // namespace salon
