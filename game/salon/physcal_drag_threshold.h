#pragma once
// Keeps the user-interface drag threshold at a fixed physical distance, whatever the screen's
// density, so a child's finger has the same slack on a phone as on a tablet.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class EventSystem;
}

namespace salon {

class PhyscalDragThreshold : public engine::Component {
  public:
    static constexpr float inchToCm = 2.54f;

    /// The event system on this object, taken when the component is created.
    engine::Ref<engine::EventSystem> eventSystem;
    /// Centimetres; 0 takes over the event system's current threshold at start.
    float DragThresholdCM = 0.0f;

    /// Pixel threshold = integer part of dpi · threshold / 2.54; nothing without an event system.
    void SetDragThresholdCM(float threshold);
    /// The event system's pixel threshold in centimetres (0 without one).
    float GetDragThresholdCM() const;

    ENGINE_COMPONENT_NAME(PhyscalDragThreshold)
    void Reflect(engine::Archive& archive) override;

  protected:
    void Awake() override;
    void Start() override;
};

}  // namespace salon
