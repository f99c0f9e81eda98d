#pragma once
// What a component implements to receive pointer events from the event system, and the
// helpers that deliver them. A component may implement several; every active, enabled one on
// the receiving object gets the event.
//
//   class Knob : public Component, public IDragHandler {
//       void OnDrag(PointerEventData& e) override { ... e.delta ... }
//   };
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
/// Sent when the finger goes down on a drag receiver, before any movement.
class IInitializePotentialDragHandler {
  public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

namespace ui_events {

/// The handlers of kind H on `go` that are active and enabled, in component order.
template <typename H>
std::vector<H*> HandlersOn(const GameObject& go) {
    std::vector<H*> out;
    for (const auto& c : go.components())
        if (auto* h = dynamic_cast<H*>(c.get());
            h && c->isActiveAndEnabled() && !c->destroyRequested())
            out.push_back(h);
    return out;
}

/// Calls `call` on every handler of kind H on `go`; false when there was none.
template <typename H, typename Call>
bool Execute(GameObject* go, Call&& call) {
    if (!go) return false;
    // Collected first: a handler may add components to the object it is called on.
    std::vector<H*> handlers = HandlersOn<H>(*go);
    for (H* h : handlers) call(*h);
    return !handlers.empty();
}

/// `go` or its nearest ancestor with a handler of kind H, or null.
template <typename H>
GameObject* FindHandlerObject(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (!HandlersOn<H>(*t->gameObject()).empty()) return t->gameObject();
    return nullptr;
}

}  // namespace ui_events
}  // namespace engine
