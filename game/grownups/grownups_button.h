#pragma once
// The start screen's settings badge, beside the quit badge: a tap opens the grown-up gate, and
// the grown-ups' panel shows once it is passed. Sits on an object with a Button.
#include "engine/core/component.h"

namespace salon {

class GrownupsButton : public engine::Component {
  public:
    void OnClicked();

    ENGINE_COMPONENT_NAME(GrownupsButton)

  protected:
    void Awake() override;
    bool wantsUpdates() const override { return false; }
};

}  // namespace salon
