#pragma once
// The grown-ups' volume: a finger down on the track puts the knob there and a drag moves it;
// the volume follows at once and is saved, with a click at the new volume, when the finger
// lifts. Sits on the track (a RectTransform whose width is the range); the knob, the coloured
// fill from the left end and the percentage text are its children.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/event_handlers.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace salon {

class VolumeSlider : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IInitializePotentialDragHandler,
                     public engine::IDragHandler {
  public:
    engine::Ref<engine::RectTransform> knob;
    engine::Ref<engine::RectTransform> fill;
    engine::Ref<engine::Text> percent;

    /// 0..1, as shown.
    float value() const { return _value; }
    /// The volume under a screen point: 0 at the track's left end, 1 at its right, clamped.
    float ValueAt(glm::vec2 screenPoint) const;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnInitializePotentialDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;

    ENGINE_COMPONENT_NAME(VolumeSlider)
    void Reflect(engine::Archive& archive) override;

  protected:
    void Start() override;

  private:
    void Show(float value);

    float _value = 1.0f;
};

}  // namespace salon
