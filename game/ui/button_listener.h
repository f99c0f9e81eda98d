#pragma once
// Turns a 3D object with a collider into a button. Every finger event of the input reaches
// every button (any finger drives any button); a finger counts as over the button when the
// main camera's ray through it hits this object's own collider within 10 units. A finger that
// went down on the button highlights it, sliding off makes it normal again, sliding back
// highlights it again, and lifting it over the button selects it. Deaf for kListenDelay after
// each enabling, so the tap that opened a scene does not press what appears under it.
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace salon {

class ButtonListener : public engine::Component {
  public:
    /// Seconds after each enabling in which the button hears no finger.
    static constexpr float kListenDelay = 0.1f;

    /// A finger went down on this button and has not been lifted.
    bool touchInside = false;
    /// The button shows its highlighted state.
    bool isHighlighted = false;

    /// Overridables, called in this order over one press; all do nothing here. A selected
    /// button ends normal without a ButtonNormal call.
    virtual void ButtonHighlighted() {}
    virtual void ButtonNormal() {}
    virtual void DidSelectButton() {}

    /// The handlers of the input's finger events (screen pixels, origin lower left).
    void OnFingerDown(int fingerIndex, glm::vec2 fingerPos);
    void OnFingerMove(int fingerIndex, glm::vec2 fingerPos);
    void OnFingerUp(int fingerIndex, glm::vec2 fingerPos, float timeHeldDown);

    /// False during the first kListenDelay after enabling.
    bool listening() const { return _listening; }

  protected:
    // A button that overrides these calls them first: they keep it listening.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine ListenAfterDelay();
    bool IsFingerOver(glm::vec2 fingerPos) const;
    void Highlight();

    bool _listening = false;
};

}  // namespace salon
