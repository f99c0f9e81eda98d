#pragma once
// The small badge in a corner of the child's screen: a tap opens the grown-up gate, and only a
// grown-up who passes it closes the game. Sits on an object with a Button.
#include "engine/core/component.h"

namespace salon {

class GrownUpQuitButton : public engine::Component {
  public:
    /// Opens the gate; the game is asked to quit when it is passed.
    void OnClicked();

    /// The two-finger swipe card instead of the keypad panel.
    bool swipeGate = false;

    ENGINE_COMPONENT_NAME(GrownUpQuitButton)
    void Reflect(engine::Archive& archive) override;

  protected:
    void Awake() override;
    bool wantsUpdates() const override { return false; }
};

}  // namespace salon
