/*
 * Turns finger input into handler calls on user-interface objects. OnEnable subscribes to the
 * input, and each finger index has a slot whose data lasts from press to release. OnFingerDown
 * picks the topmost graphic and stores a press receiver and a drag receiver, which can be
 * different objects. Moves go through ProcessDrag, which starts a drag once the finger has
 * travelled far enough; a release sends up, click and end of drag in that order. The enabled
 * systems share one list, whose first entry answers current() and TopUnder.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/archive.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Enabled event systems in the order they were enabled; the first one works.
std::vector<EventSystem*>& EnabledSystems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

int DefaultDragThreshold() {
    float dpi = Engine::HasCurrent() ? Screen::Current().dpi : 96.0f;
    // Written as a negation so that NaN falls back to 96 as well.
    if (!(dpi > 0.0f)) dpi = 96.0f;
    // The distance grows with pixel density, so 192 dpi doubles it; it is at least 1 pixel.
    return std::max(
        1, static_cast<int>(std::lround(EventSystem::kDragThresholdAt96Dpi * dpi / 96.0f)));
}

}  // namespace

EventSystem::EventSystem() : pixelDragThreshold(DefaultDragThreshold()) {}

// A teardown that skips OnDisable must not leave a dangling entry behind.
EventSystem::~EventSystem() {
    std::erase(EnabledSystems(), this);
}

EventSystem* EventSystem::current() {
    auto& systems = EnabledSystems();
    return systems.empty() ? nullptr : systems.front();
}

void EventSystem::OnEnable() {
    // Registered before the input check, so TopUnder works even without input.
    EnabledSystems().push_back(this);
    input_ = Input::Current();
    if (!input_) {
        Log::Warning("EventSystem: no input installed; the user interface gets no pointer events");
        return;
    }
    downId_ = input_->fingerDown.Subscribe([this](int i, glm::vec2 p) { OnFingerDown(i, p); });
    moveId_ = input_->fingerMove.Subscribe([this](int i, glm::vec2 p) { OnFingerMove(i, p); });
    upId_ = input_->fingerUp.Subscribe([this](int i, glm::vec2 p, float) { OnFingerUp(i, p); });
}

void EventSystem::OnDisable() {
    std::erase(EnabledSystems(), this);
    // Uses the stored pointer, not Input::Current(), because the ids belong to the input
    // subscribed to in OnEnable.
    if (input_) {
        input_->fingerDown.Unsubscribe(downId_);
        input_->fingerMove.Unsubscribe(moveId_);
        input_->fingerUp.Unsubscribe(upId_);
    }
    input_ = nullptr;
    // Presses and drags in progress are forgotten without an up or end-drag call.
    for (Finger& f : fingers_) f = Finger{};
}

EventSystem::Finger* EventSystem::FingerAt(std::array<Finger, Input::kMaxFingers>& fingers,
                                           int finger) {
    return finger >= 0 && finger < Input::kMaxFingers ? &fingers[finger] : nullptr;
}

const PointerEventData& EventSystem::pointer(int finger) const {
    static const PointerEventData none;
    return finger >= 0 && finger < Input::kMaxFingers ? fingers_[finger].data : none;
}

bool EventSystem::IsPointerOverUi(int finger) const {
    return finger >= 0 && finger < Input::kMaxFingers && fingers_[finger].down &&
           fingers_[finger].overUi;
}

Graphic* EventSystem::TopUnder(glm::vec2 screenPoint) {
    EventSystem* system = current();
    return system ? system->RaycastTop(screenPoint) : nullptr;
}

Graphic* EventSystem::RaycastTop(glm::vec2 p) {
    Canvas::CollectRootCanvases(canvases_);
    // Both lists are in draw order, so walking them backwards meets the topmost element first. The
    // walk is over before the finger methods call handlers, so a handler may call TopUnder, which
    // refills the same lists.
    for (auto c = canvases_.rbegin(); c != canvases_.rend(); ++c) {
        if ((*c)->targetTexture) continue;  // not on the screen
        (*c)->UpdateLayout();
        graphics_.clear();
        CollectCanvasGraphics(**c, graphics_);
        for (auto g = graphics_.rbegin(); g != graphics_.rend(); ++g) {
            if (!g->graphic->raycastTarget) continue;
            if (g->clipped && !g->clip.Contains(p)) continue;
            if (const RectTransform* rt = g->graphic->rectTransform();
                rt && rt->ContainsScreenPoint(p))
                return g->graphic;
        }
    }
    return nullptr;
}

void EventSystem::Track(Finger& f, glm::vec2 position) {
    f.data.delta = position - f.data.position;
    f.data.position = position;
}

void EventSystem::OnFingerDown(int finger, glm::vec2 position) {
    Finger* f = FingerAt(fingers_, finger);
    if (!f || !handlesEvents()) return;
    *f = Finger{};
    PointerEventData& d = f->data;
    d.pointerId = finger;
    d.position = d.pressPosition = position;
    d.eligibleForClick = true;
    f->down = true;

    Graphic* hit = RaycastTop(position);
    GameObject* over = hit ? hit->gameObject() : nullptr;
    f->overUi = over != nullptr;
    d.pointerCurrentRaycast = over;

    // The nearest object upwards with a down handler takes the press. Without one the nearest
    // click handler does, so an element that handles only clicks still gets them.
    GameObject* press = ui_events::FindHandlerObject<IPointerDownHandler>(over);
    if (press)
        ui_events::Execute<IPointerDownHandler>(press, [&](auto& h) { h.OnPointerDown(d); });
    else
        press = ui_events::FindHandlerObject<IPointerClickHandler>(over);
    d.pointerPress = press;

    // Searched separately from the press: for a button inside a draggable panel, the button
    // becomes the press and the panel the drag.
    GameObject* drag = ui_events::FindHandlerObject<IDragHandler>(over);
    d.pointerDrag = drag;
    ui_events::Execute<IInitializePotentialDragHandler>(
        drag, [&](auto& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::OnFingerMove(int finger, glm::vec2 position) {
    Finger* f = FingerAt(fingers_, finger);
    if (!f || !f->down || !handlesEvents()) return;
    Track(*f, position);
    ProcessDrag(*f);
}

void EventSystem::ProcessDrag(Finger& f) {
    PointerEventData& d = f.data;
    GameObject* drag = d.pointerDrag.get();
    if (!drag) return;
    if (!d.dragging) {
        glm::vec2 moved = d.position - d.pressPosition;
        float threshold = static_cast<float>(pixelDragThreshold);
        // Compares squared lengths: with a threshold of 10, a move of (6, 8) gives 100 and starts
        // the drag.
        if (d.useDragThreshold && glm::dot(moved, moved) < threshold * threshold) return;
        ui_events::Execute<IBeginDragHandler>(drag, [&](auto& h) { h.OnBeginDrag(d); });
        d.dragging = true;
        d.eligibleForClick = false;  // a drag is never also a tap
    }
    // When the drag belongs to another object, the press is released early and cannot click. An
    // object that receives both keeps its press until the finger lifts.
    if (GameObject* press = d.pointerPress.get(); press && press != drag) {
        ui_events::Execute<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(d); });
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
    }
    // Read again, as a handler above may have destroyed the object or changed the field.
    ui_events::Execute<IDragHandler>(d.pointerDrag.get(), [&](auto& h) { h.OnDrag(d); });
}

void EventSystem::OnFingerUp(int finger, glm::vec2 position) {
    Finger* f = FingerAt(fingers_, finger);
    if (!f || !f->down || !handlesEvents()) return;
    Track(*f, position);
    PointerEventData& d = f->data;
    Graphic* hit = RaycastTop(position);
    GameObject* over = hit ? hit->gameObject() : nullptr;
    d.pointerCurrentRaycast = over;

    GameObject* press = d.pointerPress.get();
    ui_events::Execute<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(d); });
    GameObject* clickTarget = ui_events::FindHandlerObject<IPointerClickHandler>(over);
    // A click needs the release to lead to the same object as the press; a finger that slid off to
    // another element gives none.
    if (press && press == clickTarget && d.eligibleForClick)
        ui_events::Execute<IPointerClickHandler>(press, [&](auto& h) { h.OnPointerClick(d); });
    if (d.dragging)
        ui_events::Execute<IEndDragHandler>(d.pointerDrag.get(), [&](auto& h) { h.OnEndDrag(d); });

    // Reset only after the handlers have run, as they receive this data and the calls above read
    // the receivers from it.
    d.dragging = false;
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.pointerDrag = nullptr;
    f->down = false;
    f->overUi = false;
}

void EventSystem::Reflect(Archive& a) {
    a.Field("pixelDragThreshold", pixelDragThreshold);
}

}  // namespace engine
