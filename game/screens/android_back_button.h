#pragma once
// The device back key (Escape on a desktop) leads home through the fade, once per scene however
// long the key is held.
#include "engine/core/component.h"

namespace salon {

class AndroidBackButton : public engine::Component {
  public:
    /// The back key has been acted on.
    bool didExit = false;

    ENGINE_COMPONENT_NAME(AndroidBackButton)

  protected:
    void Update() override;
};

}  // namespace salon
