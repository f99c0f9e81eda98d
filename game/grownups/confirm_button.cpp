/*
 * Makes a button ask twice before it raises its event. Tap moves the state forward, Update lets it
 * fall back to Idle when its time runs out, and both go through Enter, which keeps state, timer,
 * text key and face colour in step.
 */
#include "game/grownups/confirm_button.h"

#include "engine/core/archive.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/grownups/touch_answer.h"
#include "game/localization/localization_text.h"

namespace salon {
namespace {

constexpr engine::Color kIdleFace{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kArmedFace{1.0f, 0.62f, 0.52f, 1.0f};
constexpr engine::Color kDoneFace{0.72f, 0.92f, 0.8f, 1.0f};

}  // namespace

void ConfirmButton::Reflect(engine::Archive& a) {
    a.Field("idleKey", idleKey);
    a.Field("armedKey", armedKey);
    a.Field("doneKey", doneKey);
    a.Field("label", label);
}

void ConfirmButton::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        Listen(button->onClick, [this] { Tap(); });
    else
        engine::Log::Warning("ConfirmButton on " + name() + " has no Button");
}

// A tap while Done arms the button again, so each confirmation takes two taps of its own.
void ConfirmButton::Tap() {
    AnswerTouch(gameObject());
    if (_state != State::Armed) {
        Enter(State::Armed);
        return;
    }
    // Entered before the event, so listeners already find the button in Done.
    Enter(State::Done);
    onConfirmed.Raise();
}

void ConfirmButton::Update() {
    if (_state == State::Idle) return;
    _secondsLeft -= engine::Time::Current().deltaTime();
    if (_secondsLeft <= 0.0f) Enter(State::Idle);
}

void ConfirmButton::Enter(State state) {
    _state = state;
    // Idle gets kDoneSeconds too, which has no effect: Update returns before counting in Idle.
    _secondsLeft = state == State::Armed ? kArmedSeconds : kDoneSeconds;
    if (LocalizationText* text = label.get())
        text->key = state == State::Armed ? armedKey : state == State::Done ? doneKey : idleKey;
    if (auto* face = GetComponent<engine::Image>())
        face->color = state == State::Armed  ? kArmedFace
                      : state == State::Done ? kDoneFace
                                             : kIdleFace;
}

}  // namespace salon
