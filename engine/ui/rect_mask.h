#pragma once
// Cuts everything drawn below this element (and pointer hits on it) to this element's
// rectangle, as a scroll view's viewport needs. Exact for elements that are not turned.
#include "engine/core/component.h"

namespace engine {

class RectMask final : public Component {
  public:
    ENGINE_COMPONENT_NAME(RectMask)

  protected:
    bool wantsUpdates() const override { return false; }
};

}  // namespace engine
