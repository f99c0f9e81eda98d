#pragma once
// Tells the publisher service which screen is showing when its scene starts; each scene that
// needs it carries one with its own number.
#include "engine/core/component.h"

namespace salon {

class AutoChangeState : public engine::Component {
  public:
    int _changeStateNum = 1;

    ENGINE_COMPONENT_NAME(AutoChangeState)
    void Reflect(engine::Archive& archive) override;

  protected:
    void Start() override;
};

}  // namespace salon
