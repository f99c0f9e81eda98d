#pragma once
// Turns multi-touch off while it is enabled, so a second finger cannot disturb a scene.
#include "engine/core/component.h"

namespace salon {

class MultitouchDisabler : public engine::Component {
  public:
    ENGINE_COMPONENT_NAME(MultitouchDisabler)

  protected:
    void OnEnable() override;
    void OnDisable() override;
    bool wantsUpdates() const override { return false; }
};

}  // namespace salon
