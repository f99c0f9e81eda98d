#pragma once
// A decoration that goes on the hats area (never on the face).
#include "game/accessories/accessory.h"

namespace salon {

class Hat : public Accessory {
  public:
    ENGINE_COMPONENT_NAME(Hat)

  protected:
    void Start() override;
};

}  // namespace salon
