#pragma once
// A view that a finger scrolls: dragging moves `content` inside `viewport` (the view's own
// rectangle when not set) along the axes that are switched on. With Elastic movement the
// content can be pulled past its edges against a growing resistance and springs back on
// release; with inertia it glides on after a flick and slows down.
//
// A view nested in one that scrolls the other way sets `passCrossAxisDragsToParents`: a drag
// that starts along an axis the view cannot scroll then belongs, until its release, to the
// drag handlers of the view's ancestors, so the outer view scrolls instead.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect.h"

namespace engine {

class RectTransform;

class ScrollView : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// Seconds the content takes (roughly) to spring back from past an edge.
    float elasticity = 0.1f;
    bool inertia = true;
    /// Fraction of the glide speed left after one second.
    float decelerationRate = 0.135f;
    /// Canvas units per second of the glide.
    glm::vec2 velocity{0.0f};
    /// Drags that start along an axis the view does not scroll go to the ancestors; every
    /// press is announced to them too, before the view's own handling. A view that scrolls
    /// both ways never hands a drag on.
    bool passCrossAxisDragsToParents = false;

    bool dragging() const { return dragging_; }
    /// The current drag belongs to the ancestors.
    bool routeToParent() const { return routeToParent_; }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

    ENGINE_COMPONENT_NAME(ScrollView)
    void Reflect(Archive& archive) override;

  protected:
    /// Springs back and glides after the frame's updates.
    void LateUpdate() override;

  private:
    RectTransform* viewRect() const;
    /// The content's rectangle in the viewport's space, at least as big as the viewport.
    Rect ContentBounds() const;
    /// How far the content must move to be back inside its edges after moving by `delta`.
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    void SetContentPosition(glm::vec2 position);
    /// Whether a drag whose first movement is `delta` runs along an axis the view cannot scroll.
    bool IsCrossAxis(glm::vec2 delta) const;
    /// Calls `call` on every active handler of kind H on the parent, its parent and so on up
    /// to the root, in component order on each.
    template <typename H, typename Call>
    void DoForParents(Call&& call);

    glm::vec2 pointerStartLocal_{0.0f};
    glm::vec2 contentStartPosition_{0.0f};
    glm::vec2 previousPosition_{0.0f};
    bool dragging_ = false;
    bool routeToParent_ = false;
};

}  // namespace engine
