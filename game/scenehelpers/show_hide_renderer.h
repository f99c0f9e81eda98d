#pragma once
// Shows or hides a group of props at once: every direct child of this object goes on or off.
// Grandchildren keep their own flags and come and go with their parent; this object itself
// stays active either way. For buttons and scene scripts; it does nothing per frame.
#include "engine/core/component.h"

namespace salon {

class ShowHideRenderer : public engine::Component {
  public:
    /// Deactivates every direct child, in child order.
    void Hide();
    /// Activates every direct child, also those that were inactive before a Hide.
    void Show();

    ENGINE_COMPONENT_NAME(ShowHideRenderer)

  protected:
    bool wantsUpdates() const override { return false; }

  private:
    void SetChildrenActive(bool active);
};

}  // namespace salon
