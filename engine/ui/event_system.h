#pragma once
// Turns the input's fingers into pointer events on user-interface elements: down, up and
// click on the top-most raycast target under the finger (handed up the hierarchy to the
// nearest element that handles them), and potential-drag, begin-drag, drag and end-drag on
// the nearest drag handler, once the finger has moved `pixelDragThreshold` pixels from where
// it went down. A finger that started a drag clicks nothing; a drag that begins on something
// other than the pressed element also takes the press away: that element gets its pointer up
// at once.
//
// One event system works at a time: the first one enabled. It listens to the input of the
// current engine (Input::Install before enabling it).
#include <array>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_graphics.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

class Canvas;
class Graphic;

class EventSystem final : public Component {
  public:
    /// Pixels a finger moves before a drag starts: 10 at 96 dpi, scaled with the screen's dpi.
    static constexpr float kDragThresholdAt96Dpi = 10.0f;

    EventSystem();
    ~EventSystem() override;

    int pixelDragThreshold;

    /// The event system that handles fingers, or null.
    static EventSystem* current();

    /// The top-most enabled raycast target under a screen point, or null.
    Graphic* RaycastTop(glm::vec2 screenPoint);
    /// RaycastTop of the current event system; null without one. Lets a 3D button or a
    /// scene's own finger handling stay out of the way of a panel on the screen.
    static Graphic* TopUnder(glm::vec2 screenPoint);
    /// Whether the finger is down and went down on a user-interface element.
    bool IsPointerOverUi(int finger) const;
    /// The event state of a finger (tests, tools).
    const PointerEventData& pointer(int finger) const;

    ENGINE_COMPONENT_NAME(EventSystem)
    void Reflect(Archive& archive) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    bool wantsUpdates() const override { return false; }

  private:
    struct Finger {
        PointerEventData data;
        bool down = false;
        bool overUi = false;
    };

    void OnFingerDown(int finger, glm::vec2 position);
    void OnFingerMove(int finger, glm::vec2 position);
    void OnFingerUp(int finger, glm::vec2 position);
    bool handlesEvents() const { return current() == this; }
    void Track(Finger& f, glm::vec2 position);
    void ProcessDrag(Finger& f);
    static Finger* FingerAt(std::array<Finger, Input::kMaxFingers>& fingers, int finger);

    std::array<Finger, Input::kMaxFingers> fingers_{};
    std::vector<Canvas*> canvases_;
    std::vector<CanvasGraphic> graphics_;
    Input* input_ = nullptr;
    SubscriptionId downId_ = 0, moveId_ = 0, upId_ = 0;
};

}  // namespace engine
