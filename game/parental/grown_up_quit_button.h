#pragma once
// The small door in a corner of the child's screen: a tap opens the grown-up gate, and only a
// grown-up who passes it closes the game. Sits on an object with a Button.
#include "engine/core/component.h"

namespace salon {

class GrownUpQuitButton : public engine::Component {
  public:
    /// Opens the gate; the game is asked to quit when it is passed.
    void OnClicked();

    ENGINE_COMPONENT_NAME(GrownUpQuitButton)

  protected:
    void Awake() override;
    bool wantsUpdates() const override { return false; }
};

}  // namespace salon
