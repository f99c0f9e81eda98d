/*
 * Turns the input's finger events into highlight, normal and select calls. Awake subscribes once,
 * and _listening then decides whether an event gets through; it is raised by a delayed routine
 * after enabling and lowered on disabling. The handlers share touchInside, which remembers where
 * the press began, and isHighlighted, which keeps the callbacks from repeating.
 */
#include "game/ui/button_listener.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "game/core/finger_utils.h"

namespace salon {

void ButtonListener::Awake() {
    engine::Input& input = engine::Input::Install(engine::Engine::Current());
    Listen(input.fingerDown, [this](int finger, glm::vec2 pos) {
        if (_listening) OnFingerDown(finger, pos);
    });
    Listen(input.fingerMove, [this](int finger, glm::vec2 pos) {
        if (_listening) OnFingerMove(finger, pos);
    });
    Listen(input.fingerUp, [this](int finger, glm::vec2 pos, float held) {
        if (_listening) OnFingerUp(finger, pos, held);
    });
}

void ButtonListener::OnEnable() {
    StartRoutine(ListenAfterDelay());
}

void ButtonListener::OnDisable() {
    // Lowered here so that the next enabling starts deaf again and waits out its delay.
    _listening = false;
}

engine::Routine ButtonListener::ListenAfterDelay() {
    co_await engine::WaitForSeconds(kListenDelay);
    _listening = true;
}

bool ButtonListener::IsFingerOver(glm::vec2 fingerPos) const {
    // A panel on the screen (the grown-ups' gate, say) covers the buttons of the set behind it.
    if (engine::EventSystem::TopUnder(fingerPos)) return false;
    return FingerUtils::tryPickObject(gameObject(), fingerPos);
}

void ButtonListener::Highlight() {
    if (isHighlighted) return;
    ButtonHighlighted();
    isHighlighted = true;
}

void ButtonListener::OnFingerDown(int, glm::vec2 fingerPos) {
    if (!IsFingerOver(fingerPos)) return;
    touchInside = true;
    Highlight();
}

void ButtonListener::OnFingerMove(int, glm::vec2 fingerPos) {
    // Sliding off leaves touchInside set, which is what lets the same press highlight the button
    // again on return.
    if (!IsFingerOver(fingerPos)) {
        if (isHighlighted) ButtonNormal();
        isHighlighted = false;
    } else if (touchInside) {
        Highlight();
    }
}

void ButtonListener::OnFingerUp(int, glm::vec2 fingerPos, float) {
    if (touchInside && IsFingerOver(fingerPos)) {
        // Cleared before the callback, so DidSelectButton already finds the button unhighlighted.
        isHighlighted = false;
        DidSelectButton();
    }
    // Cleared wherever the finger lifts, so a press that ended elsewhere cannot select later.
    touchInside = false;
}

}  // namespace salon
