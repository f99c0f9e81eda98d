/*
 * Handles touch on a home picture directly from the engine's finger events. Awake subscribes once,
 * and _listening, set by ListenAfterDelay and cleared in OnDisable, decides whether the handlers
 * see an event. Start picks the picture and records its resting place in normalRect, from which
 * scaleUp and scaleDown compute. A press sets selected, and the lift that follows decides whether
 * the fade starts.
 */
#include "game/screens/home_button.h"

#include "engine/core/archive.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/sound_manager.h"
#include "game/screens/auto_fade.h"

namespace salon {

void HomeButton::Awake() {
    engine::Input& input = engine::Input::Install(engine::Engine::Current());
    Listen(input.fingerDown, [this](int finger, glm::vec2 pos) {
        if (_listening) OnFingerDown(finger, pos);
    });
    Listen(input.fingerUp, [this](int finger, glm::vec2 pos, float held) {
        if (_listening) OnFingerUp(finger, pos, held);
    });
}

void HomeButton::Start() {
    const int width = engine::Screen::Current().width;
    // A width of exactly 800 takes the small picture.
    const bool large = width > kLargeScreenWidth;
    homeButton = large ? homeButtonHigh : homeButtonLow;
    engine::Ref<engine::Image> unused = large ? homeButtonLow : homeButtonHigh;
    if (unused) engine::Destroy(unused->gameObject());
    engine::RectTransform* rect = ButtonRect();
    if (!rect) return;
    // Halved before normalRect is taken, so the pressed and resting sizes both build on the halved
    // picture.
    if (width <= kTinyScreenWidth) rect->SetSizeDelta(rect->sizeDelta() * 0.5f);
    normalRect = RectTransformToRect(*rect);
}

void HomeButton::OnEnable() {
    StartRoutine(ListenAfterDelay());
}

void HomeButton::OnDisable() {
    _listening = false;
}

engine::Routine HomeButton::ListenAfterDelay() {
    co_await engine::WaitForSeconds(kListenDelay);
    _listening = true;
}

engine::RectTransform* HomeButton::ButtonRect() const {
    return homeButton ? homeButton->GetComponent<engine::RectTransform>() : nullptr;
}

bool HomeButton::IsOver(glm::vec2 fingerPos) const {
    return homeButton && GetScreenRect(*homeButton).Contains(fingerPos);
}

void HomeButton::OnFingerDown(int, glm::vec2 fingerPos) {
    selected = IsOver(fingerPos);
    if (selected) scaleUp();
}

void HomeButton::OnFingerUp(int, glm::vec2 fingerPos, float) {
    if (!selected) return;
    // Tested before scaleDown, so the grown picture is the target: a lift just outside the resting
    // edge can still count.
    if (IsOver(fingerPos)) {
        SoundManager::SharedInstance().PlaySoundClip(kPressedSound);
        AutoFade::LoadLevel(kHomeScene);
    }
    scaleDown();
}

void HomeButton::scaleUp() {
    engine::RectTransform* rect = ButtonRect();
    if (!rect) return;
    // Worked from normalRect and not from the current size, so repeated calls do not grow the
    // picture further. A width of 100 at x = 20 becomes 110 at x = 15, half of the extra 10 going
    // to each side.
    const glm::vec2 size = normalRect.size() * kPressedScale;
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(normalRect.min() + (normalRect.size() - size) * 0.5f);
}

void HomeButton::scaleDown() {
    engine::RectTransform* rect = ButtonRect();
    if (!rect) return;
    rect->SetSizeDelta(normalRect.size());
    rect->SetAnchoredPosition(normalRect.min());
}

engine::Rect HomeButton::GetScreenRect(const engine::Image& image) {
    auto* rect = image.GetComponent<engine::RectTransform>();
    return rect ? rect->worldRect() : engine::Rect{};
}

engine::Rect HomeButton::RectTransformToRect(const engine::RectTransform& rect) {
    const glm::vec2 at = rect.anchoredPosition();
    const glm::vec2 size = rect.sizeDelta();
    return {at.x, at.y, size.x, size.y};
}

void HomeButton::Reflect(engine::Archive& a) {
    a.Field("homeButtonHigh", homeButtonHigh);
    a.Field("homeButtonLow", homeButtonLow);
}

}  // namespace salon
