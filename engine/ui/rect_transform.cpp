/*
 * Computes an element's rectangle from its parent's and writes the resulting pivot position into
 * the Transform. Sizes are worked out on demand by walking up the parents, while positions are
 * stored and pushed down: Place writes this element, then refreshes the children. The setters for
 * anchors, pivot and size first take in moves made through the Transform, then change their value
 * and place again. Points are tested by bringing them into the element's own space, so rotation
 * and scale are respected.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/archive.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

const Canvas* RootCanvasOn(const GameObject& go) {
    const Canvas* canvas = go.GetComponent<Canvas>();
    return canvas && canvas->isRootCanvas() ? canvas : nullptr;
}

}  // namespace

RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform()->parent();
    return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

// Anchors 0 and 1 in a parent 800 wide with a sizeDelta of -40 give 800 - 40 = 760.
glm::vec2 RectTransform::size() const {
    // Only an element without a UI parent can be a screen canvas: the common case of a
    // parent skips the search for a Canvas component.
    if (const RectTransform* parent = parentRect())
        return (anchorMax_ - anchorMin_) * parent->size() + sizeDelta_;
    if (const Canvas* canvas = RootCanvasOn(*gameObject())) return canvas->size();
    return sizeDelta_;
}

Rect RectTransform::rect() const {
    glm::vec2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

// In a parent 200 wide with pivot 0.5, x runs from -100 to 100; anchors 0 and 1 with an own pivot
// of 0.25 give -100 + 200 * 0.25 = -50.
glm::vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = parentRect();
    if (!parent) return glm::vec2(0.0f);
    Rect pr = parent->rect();
    glm::vec2 lo = pr.min() + anchorMin_ * pr.size();
    glm::vec2 hi = pr.min() + anchorMax_ * pr.size();
    return lo + (hi - lo) * pivot_;
}

glm::vec2 RectTransform::anchoredPosition() const {
    if (!placed_) return anchoredPosition_;
    glm::vec2 local(transform()->localPosition());
    // The stored offset was measured in the old parent, so it is worked out afresh against the new
    // one.
    if (transform()->parent() != placedParent_) return local - AnchorReference();
    // If 100 was written and a tween has since moved x to 130, a stored offset of 20 reads as 50.
    return anchoredPosition_ + (local - placedLocal_);
}

void RectTransform::AdoptTransformMoves() {
    anchoredPosition_ = anchoredPosition();
}

void RectTransform::Place() {
    const Canvas* canvas = parentRect() ? nullptr : RootCanvasOn(*gameObject());
    if (canvas) {
        canvas->PlaceOnScreen();
    } else {
        glm::vec3 local = transform()->localPosition();
        glm::vec2 xy = AnchorReference() + anchoredPosition_;
        // Only x and y belong to the layout; z is kept as it was.
        transform()->SetLocalPosition({xy.x, xy.y, local.z});
        placedLocal_ = xy;
    }
    placedParent_ = transform()->parent();
    placed_ = true;
    // Children depend on this rectangle, so they follow once this element is placed. Children
    // without a RectTransform are passed over, along with what lies below them.
    for (Transform* child : transform()->children())
        if (auto* rt = child->gameObject()->GetComponent<RectTransform>()) rt->RefreshLayout();
}

void RectTransform::RefreshLayout() {
    AdoptTransformMoves();
    Place();
}

void RectTransform::SetAnchorMin(glm::vec2 v) {
    // This has to come before the change, since Place overwrites the Transform's x and y and would
    // lose the move.
    AdoptTransformMoves();
    anchorMin_ = v;
    Place();
}

void RectTransform::SetAnchorMax(glm::vec2 v) {
    AdoptTransformMoves();
    anchorMax_ = v;
    Place();
}

void RectTransform::SetPivot(glm::vec2 v) {
    AdoptTransformMoves();
    pivot_ = v;
    Place();
}

void RectTransform::SetSizeDelta(glm::vec2 v) {
    AdoptTransformMoves();
    sizeDelta_ = v;
    Place();
}

void RectTransform::SetAnchoredPosition(glm::vec2 v) {
    // The new value replaces the whole offset, so earlier Transform moves are dropped, not taken
    // in.
    anchoredPosition_ = v;
    Place();
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    glm::mat4 m = transform()->localToWorldMatrix();
    auto at = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0.0f, 1.0f)); };
    glm::vec2 lo = r.min(), hi = r.max();
    return {at(lo.x, lo.y), at(lo.x, hi.y), at(hi.x, hi.y), at(hi.x, lo.y)};
}

Rect RectTransform::worldRect() const {
    std::array<glm::vec3, 4> c = GetWorldCorners();
    // Starting from a real corner, not zero, keeps the origin out of the bounds.
    glm::vec2 lo(c[0]), hi(c[0]);
    for (const glm::vec3& p : c) {
        lo = glm::min(lo, glm::vec2(p));
        hi = glm::max(hi, glm::vec2(p));
    }
    return Rect::FromMinMax(lo, hi);
}

glm::vec2 RectTransform::ScreenToLocal(glm::vec2 screenPoint) const {
    // Screen canvases look straight down z, so the point sits at the element's own depth.
    glm::vec3 world(screenPoint, transform()->position().z);
    return glm::vec2(transform()->InverseTransformPoint(world));
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screenPoint) const {
    return rect().Contains(ScreenToLocal(screenPoint));
}

void RectTransform::Reflect(Archive& a) {
    if (!a.isReading() && gameObject()) AdoptTransformMoves();
    a.Field("anchorMin", anchorMin_);
    a.Field("anchorMax", anchorMax_);
    a.Field("pivot", pivot_);
    a.Field("anchoredPosition", anchoredPosition_);
    a.Field("sizeDelta", sizeDelta_);
    // The parent may read its fields later; its own placement then refreshes this one.
    if (a.isReading() && gameObject()) Place();
}

}  // namespace engine
