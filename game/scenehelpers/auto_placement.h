#pragma once
// Pins a prop near the upper left corner of the screen, at a distance from the corner that
// grows with the screen's width, so corner props keep their place on every screen. Placed
// once, when it starts; a later change of screen size leaves it where it is.
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace salon {

class AutoPlacement : public engine::Component {
  public:
    /// Distance from the left and top edges in pixels of a 320-pixel-wide screen; only x is
    /// used.
    glm::vec2 padding{0.0f};

    ENGINE_COMPONENT_NAME(AutoPlacement)
    void Reflect(engine::Archive& archive) override;

  protected:
    void Start() override;
};

}  // namespace salon
