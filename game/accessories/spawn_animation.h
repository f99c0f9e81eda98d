#pragma once
// Slides a new item up into its box slot (to local (0, 0, 0)), then removes itself.
#include "engine/core/component.h"

namespace salon {

class SpawnAnimation : public engine::Component {
  public:
    ENGINE_COMPONENT_NAME(SpawnAnimation)

  protected:
    void Update() override;
};

}  // namespace salon
