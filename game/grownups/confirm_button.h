#pragma once
// A grown-ups' button for what cannot be undone: the first tap only asks ("Tap again to
// delete"), a second one within kArmedSeconds raises onConfirmed; after that the label says it
// is done for kDoneSeconds. Sits on an object with a Button and the face's Image; `label` is a
// LocalizationText whose key the button switches.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace salon {

class LocalizationText;

class ConfirmButton : public engine::Component {
  public:
    static constexpr float kArmedSeconds = 3.0f;
    static constexpr float kDoneSeconds = 2.0f;

    enum class State { Idle, Armed, Done };

    /// Text keys of the three states.
    std::string idleKey, armedKey, doneKey;
    engine::Ref<LocalizationText> label;
    engine::Event<> onConfirmed;

    State state() const { return _state; }
    /// What a tap does.
    void Tap();

    ENGINE_COMPONENT_NAME(ConfirmButton)
    void Reflect(engine::Archive& archive) override;

  protected:
    void Awake() override;
    void Start() override { Enter(State::Idle); }
    void Update() override;

  private:
    void Enter(State state);

    State _state = State::Idle;
    float _secondsLeft = 0.0f;
};

}  // namespace salon
