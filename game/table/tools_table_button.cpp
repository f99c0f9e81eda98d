#include "game/table/tools_table_button.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "game/core/finger_utils.h"

namespace salon {

void ToolsTableButton::OnEnable() {
    StartRoutine(SubscribeAfterDelay());
}

engine::Routine ToolsTableButton::SubscribeAfterDelay() {
    co_await engine::WaitForSeconds(kListenDelay);
    engine::Input& input = engine::Input::Install(engine::Engine::Current());
    downSubscription_ = input.fingerDown.Subscribe(
        [this](int finger, glm::vec2 pos) { OnFingerDown(finger, pos); });
    moveSubscription_ = input.fingerMove.Subscribe(
        [this](int finger, glm::vec2 pos) { OnFingerMove(finger, pos); });
    upSubscription_ = input.fingerUp.Subscribe(
        [this](int finger, glm::vec2 pos, float held) { OnFingerUp(finger, pos, held); });
}

void ToolsTableButton::OnDisable() {
    if (engine::Input* input = engine::Input::Current()) {
        input->fingerDown.Unsubscribe(downSubscription_);
        input->fingerMove.Unsubscribe(moveSubscription_);
        input->fingerUp.Unsubscribe(upSubscription_);
    }
    downSubscription_ = moveSubscription_ = upSubscription_ = 0;
}

bool ToolsTableButton::IsFingerOver(glm::vec2 fingerPos) const {
    return FingerUtils::tryPickObject(gameObject(), fingerPos);
}

void ToolsTableButton::Highlight() {
    if (isHighlighted) return;
    ButtonHighlighted();
    isHighlighted = true;
}

void ToolsTableButton::OnFingerDown(int, glm::vec2 fingerPos) {
    if (!IsFingerOver(fingerPos)) return;
    touchInside = true;
    fingerDownPosition = fingerPos;
    Highlight();
}

void ToolsTableButton::OnFingerMove(int, glm::vec2 fingerPos) {
    if (!IsFingerOver(fingerPos)) {
        if (isHighlighted) ButtonNormal();
        isHighlighted = false;
    } else if (touchInside) {
        Highlight();
    }
}

void ToolsTableButton::OnFingerUp(int, glm::vec2 fingerPos, float) {
    if (!touchInside) return;
    if (glm::distance(fingerPos, fingerDownPosition) < kTapSlop && IsFingerOver(fingerPos)) {
        isHighlighted = false;
        DidSelectButton();
    }
    touchInside = false;
}

}  // namespace salon
