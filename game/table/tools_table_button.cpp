/*
 * Turns finger events into highlights and taps for the buttons derived from it. Awake subscribes
 * once, and each event must pass Hears() before it reaches a handler, so OnEnable only has to set
 * a time. A landing on the button sets touchInside, without which neither a move nor a release
 * does anything for it beyond ending a highlight.
 */
#include "game/table/tools_table_button.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/core/finger_utils.h"

namespace salon {

void ToolsTableButton::Awake() {
    engine::Input& input = engine::Input::Install(engine::Engine::Current());
    Listen(input.fingerDown, [this](int finger, glm::vec2 pos) {
        if (Hears()) OnFingerDown(finger, pos);
    });
    Listen(input.fingerMove, [this](int finger, glm::vec2 pos) {
        if (Hears()) OnFingerMove(finger, pos);
    });
    Listen(input.fingerUp, [this](int finger, glm::vec2 pos, float held) {
        if (Hears()) OnFingerUp(finger, pos, held);
    });
}

void ToolsTableButton::OnEnable() {
    _hearsFrom = engine::Time::Current().time() + kListenDelay;
}

bool ToolsTableButton::Hears() const {
    return engine::Time::Current().time() >= _hearsFrom;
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
    // touchInside outlives leaving the button, so a finger that slides back highlights it again.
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
        // ButtonNormal() is not called on a tap, so the look afterwards is up to
        // DidSelectButton().
        isHighlighted = false;
        DidSelectButton();
    }
    touchInside = false;
}

}  // namespace salon
