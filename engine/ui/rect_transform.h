#pragma once
// Placement of a user-interface element inside its parent's rectangle: anchors (fractions of
// the parent's rectangle), a pivot (fraction of its own), the pivot's offset from the anchors
// and the size beyond the anchors' span. It lives next to the object's Transform and writes
// the Transform's local x and y, so scale, rotation and tweens of the Transform apply to UI
// elements as to anything else. A move made through the Transform (a tween, a shake) is kept
// as a change of the anchored position; after a change of parent the anchored position is
// read from where the Transform now sits in the new parent.
//
//   rt->SetAnchorMin({1, 1}); rt->SetAnchorMax({1, 1});   // the parent's upper right corner
//   rt->SetPivot({1, 1}); rt->SetAnchoredPosition({-20, -20}); rt->SetSizeDelta({64, 64});
//
// Units are those of the element's canvas (canvas.h); world space of a screen canvas is screen
// pixels with the origin at the lower left.
#include <array>
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/ui/rect.h"

namespace engine {

class RectTransform final : public Component {
  public:
    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    glm::vec2 pivot() const { return pivot_; }
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    /// The pivot's offset from the point between the anchors that the pivot picks.
    glm::vec2 anchoredPosition() const;
    void SetAnchorMin(glm::vec2 v);
    void SetAnchorMax(glm::vec2 v);
    void SetPivot(glm::vec2 v);
    void SetSizeDelta(glm::vec2 v);
    void SetAnchoredPosition(glm::vec2 v);

    /// Width and height: the anchors' span of the parent's size plus sizeDelta (the screen
    /// in canvas units for a canvas).
    glm::vec2 size() const;
    /// The rectangle in the element's own space; the pivot sits at the origin.
    Rect rect() const;
    /// Lower left, upper left, upper right, lower right, in world space.
    std::array<glm::vec3, 4> GetWorldCorners() const;
    /// The rectangle of the corners in world x and y (exact without rotation).
    Rect worldRect() const;
    /// Whether a screen point falls inside the rectangle, seen straight along z.
    bool ContainsScreenPoint(glm::vec2 screenPoint) const;
    /// A screen point in the element's own space (on its plane z = 0).
    glm::vec2 ScreenToLocal(glm::vec2 screenPoint) const;

    /// The RectTransform of the parent object, or null.
    RectTransform* parentRect() const;
    /// Places this element again and every element below it (after the parent's rectangle
    /// changed).
    void RefreshLayout();

    ENGINE_COMPONENT_NAME(RectTransform)
    void Reflect(Archive& archive) override;

  protected:
    void Awake() override { Place(); }
    bool wantsUpdates() const override { return false; }

  private:
    /// Where the anchors and pivot put the pivot in the parent's space, before the offset.
    glm::vec2 AnchorReference() const;
    void Place();
    /// Keeps moves made through the Transform since the last placement.
    void AdoptTransformMoves();

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.0f, 100.0f};
    glm::vec2 anchoredPosition_{0.0f};
    glm::vec2 placedLocal_{0.0f};              // the local x, y last written to the Transform
    const Transform* placedParent_ = nullptr;  // compared only, never followed
    bool placed_ = false;
};

}  // namespace engine
