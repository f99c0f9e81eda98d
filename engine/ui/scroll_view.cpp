/*
 * Turns drag events into a position for the content and, once a frame, settles what the drag left
 * behind. OnBeginDrag records where finger and content were, OnDrag places the content from that
 * pair, and LateUpdate measures velocity during the drag, then spends it on gliding or springing
 * back. Both paths ask CalculateOffset how far the content is out of bounds and move it through
 * SetContentPosition, which holds locked axes still. While routeToParent_ is set the events go to
 * the ancestors instead; OnEndDrag clears both drag flags.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>
#include <limits>

#include "engine/core/archive.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Resistance past an edge: the further out, the less the content follows the finger.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // The result stays below viewSize however far the pull goes. With a view of 100 and a pull of
    // 100: 1 - 1 / 1.55 is about 0.355, so the content shows 35.5 past its edge.
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring toward `target`, reaching it in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step reached or passed the target from either side; snapping there and
    // dropping the velocity keeps the spring from swinging past the edge.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = 0.0f;
    }
    return output;
}

}  // namespace

RectTransform* ScrollView::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return GetComponent<RectTransform>();
}

Rect ScrollView::ContentBounds() const {
    const RectTransform* view = viewRect();
    const RectTransform* c = content.get();
    Rect viewBounds = view->rect();
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    // Going through world corners takes the content's own scale and rotation into account; turned
    // content is measured by its upright enclosing box.
    for (const glm::vec3& corner : c->GetWorldCorners()) {
        glm::vec2 p(view->transform()->InverseTransformPoint(corner));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // Content smaller than the view rests where its pivot puts it.
    glm::vec2 size = hi - lo, center = (lo + hi) * 0.5f;
    glm::vec2 excess = viewBounds.size() - size;
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] <= 0.0f) continue;
        // Widens the box to the view's size so that resting at the pivot gives no offset. View
        // 0..100, content 40..100 with pivot 1: the excess is 40, the center moves from 70 to 50,
        // and the bounds become 0..100.
        center[axis] -= excess[axis] * (c->pivot()[axis] - 0.5f);
        size[axis] = viewBounds.size()[axis];
    }
    return Rect::FromMinMax(center - size * 0.5f, center + size * 0.5f);
}

glm::vec2 ScrollView::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset(0.0f);
    // The null checks here cover ContentBounds, which uses both rectangles unchecked.
    if (movementType == MovementType::Unrestricted || !content || !viewRect()) return offset;
    Rect view = viewRect()->rect();
    Rect bounds = ContentBounds();
    glm::vec2 lo = bounds.min() + delta, hi = bounds.max() + delta;
    if (horizontal) {
        float minOffset = view.min().x - lo.x;
        float maxOffset = view.max().x - hi.x;
        // A negative minOffset is a gap at the low edge, a positive maxOffset one at the high
        // edge. Bounds are at least as big as the view, so there is never a real gap at both. View
        // 0..100, content 0..300, delta +20: minOffset is -20, and the content must go back by 20.
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        float minOffset = view.min().y - lo.y;
        float maxOffset = view.max().y - hi.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

// Callers must have checked that content is set. An axis that is switched off keeps its present
// coordinate, whatever the caller computed for it.
void ScrollView::SetContentPosition(glm::vec2 position) {
    RectTransform* c = content.get();
    glm::vec2 current = c->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) c->SetAnchoredPosition(position);
}

bool ScrollView::IsCrossAxis(glm::vec2 delta) const {
    const float across = std::abs(delta.x), along = std::abs(delta.y);
    // An exactly diagonal or zero movement is not cross-axis, so the view keeps that drag.
    return (!horizontal && across > along) || (!vertical && across < along);
}

template <typename H, typename Call>
void ScrollView::DoForParents(Call&& call) {
    // Starts at the parent, so the view does not call itself, and goes on to the root without
    // stopping at the first handler found.
    for (Transform* t = transform()->parent(); t; t = t->parent())
        for (H* handler : ui_events::HandlersOn<H>(*t->gameObject())) call(*handler);
}

void ScrollView::OnInitializePotentialDrag(PointerEventData& e) {
    if (passCrossAxisDragsToParents)
        DoForParents<IInitializePotentialDragHandler>(
            [&](auto& h) { h.OnInitializePotentialDrag(e); });
    // A press stops a running glide, even if no drag follows.
    velocity = glm::vec2(0.0f);
}

void ScrollView::OnBeginDrag(PointerEventData& e) {
    // Decided once, from the first movement: a drag that later turns stays where it began.
    routeToParent_ = passCrossAxisDragsToParents && IsCrossAxis(e.delta);
    if (routeToParent_) {
        DoForParents<IBeginDragHandler>([&](auto& h) { h.OnBeginDrag(e); });
        return;
    }
    if (!isActiveAndEnabled() || !content || !viewRect()) return;
    // From where the finger went down, so the content keeps the point under the finger there.
    pointerStartLocal_ = viewRect()->ScreenToLocal(e.pressPosition);
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollView::OnDrag(PointerEventData& e) {
    if (routeToParent_) {
        DoForParents<IDragHandler>([&](auto& h) { h.OnDrag(e); });
        return;
    }
    if (!dragging_ || !isActiveAndEnabled() || !content || !viewRect()) return;
    // Measured from the start of the drag rather than from the last event, so rounding does not
    // add up and a finger that returns brings the content back with it.
    glm::vec2 pointerDelta = viewRect()->ScreenToLocal(e.position) - pointerStartLocal_;
    glm::vec2 position = contentStartPosition_ + pointerDelta;
    // The bounds are measured where the content is now, so the planned position is passed as a
    // difference from there.
    glm::vec2 offset = CalculateOffset(position - content->anchoredPosition());
    // This alone puts the content exactly at its edge, which is all Clamped needs; Elastic then
    // gives back the damped part of the pull.
    position += offset;
    if (movementType == MovementType::Elastic) {
        glm::vec2 viewSize = viewRect()->size();
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
    }
    SetContentPosition(position);
}

void ScrollView::OnEndDrag(PointerEventData& e) {
    if (routeToParent_) DoForParents<IEndDragHandler>([&](auto& h) { h.OnEndDrag(e); });
    // Cleared on both routes, so the next drag is decided afresh. The velocity is kept for
    // LateUpdate to glide on.
    routeToParent_ = false;
    dragging_ = false;
}

void ScrollView::LateUpdate() {
    RectTransform* c = content.get();
    float dt = Time::Current().deltaTime();
    // A frame without elapsed time is skipped, since the drag velocity below divides by dt.
    if (!c || !viewRect() || dt <= 0.0f) return;
    glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    if (!dragging_ && (offset != glm::vec2(0.0f) || velocity != glm::vec2(0.0f))) {
        glm::vec2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // Springing back goes before inertia, separately on each axis: one axis can return to
            // its edge while the other still glides.
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = velocity[axis];
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed,
                                            elasticity, dt);
                // Speeds under one unit per second count as rest, so the motion ends instead of
                // creeping on.
                velocity[axis] = std::abs(speed) < 1.0f ? 0.0f : speed;
            } else if (inertia) {
                // The power makes the slowdown independent of frame rate. At 0.135, half a second
                // leaves a factor of about 0.37, and two such steps multiply to 0.135 again.
                velocity[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity[axis]) < 1.0f) velocity[axis] = 0.0f;
                position[axis] += velocity[axis] * dt;
            } else {
                velocity[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped)
            position += CalculateOffset(position - c->anchoredPosition());
        SetContentPosition(position);
    }
    if (dragging_ && inertia) {
        glm::vec2 newVelocity = (c->anchoredPosition() - previousPosition_) / dt;
        // Blends toward the newest speed so that one uneven frame does not decide the flick: at dt
        // 0.02 it moves 20% of the way, and from dt 0.1 on it takes the new speed outright.
        velocity += (newVelocity - velocity) * std::min(dt * 10.0f, 1.0f);
    }
    // Also recorded while no drag runs, so that the first frame of a drag does not measure earlier
    // movement.
    previousPosition_ = c->anchoredPosition();
}

void ScrollView::Reflect(Archive& a) {
    // Settings only; velocity and the state of a running drag are not archived.
    a.Field("content", content);
    a.Field("viewport", viewport);
    a.Field("horizontal", horizontal);
    a.Field("vertical", vertical);
    a.Field("movementType", movementType);
    a.Field("elasticity", elasticity);
    a.Field("inertia", inertia);
    a.Field("decelerationRate", decelerationRate);
    a.Field("passCrossAxisDragsToParents", passCrossAxisDragsToParents);
}

}  // namespace engine
