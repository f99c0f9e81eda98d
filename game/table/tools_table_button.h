#pragma once
// Base of the touch buttons that sit on the tools table (the camera button, the wallpaper
// buttons). Any finger counts. A finger that lands on the button highlights it; lifted over it
// within kTapSlop pixels of where it landed, it selects the button. So a finger that drags
// the table from the button selects nothing. Deaf for kListenDelay after being enabled.
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace salon {

class ToolsTableButton : public engine::Component {
  public:
    /// Seconds after each enabling in which the button hears no finger.
    static constexpr float kListenDelay = 0.1f;
    /// A release this many pixels or more from the landing point is no tap.
    static constexpr float kTapSlop = 10.0f;

    /// The current finger went down on the button.
    bool touchInside = false;
    bool isHighlighted = false;
    /// Screen pixels.
    glm::vec2 fingerDownPosition{0.0f};

    void OnFingerDown(int fingerIndex, glm::vec2 fingerPos);
    void OnFingerMove(int fingerIndex, glm::vec2 fingerPos);
    void OnFingerUp(int fingerIndex, glm::vec2 fingerPos, float timeHeldDown);

  protected:
    virtual void ButtonHighlighted() {}
    virtual void ButtonNormal() {}
    virtual void DidSelectButton() {}

    // A button that overrides these calls them first: they keep it listening.
    void Awake() override;
    void OnEnable() override;

  private:
    bool Hears() const;
    bool IsFingerOver(glm::vec2 fingerPos) const;
    void Highlight();

    /// Engine time from which the button hears fingers again after being enabled.
    double _hearsFrom = 0.0;
};

}  // namespace salon
