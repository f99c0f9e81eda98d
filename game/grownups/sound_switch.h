#pragma once
// One of the grown-ups' big switches: a tap turns its sound group on or off (heard at once,
// saved), the knob slides across and the track changes colour. Sits on an object with a
// Button and the track's Image; the knob is a child.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace salon {

class SoundSwitch : public engine::Component {
  public:
    /// Knob centre from the track's centre, in canvas units, on the "on" side (x > 0).
    static constexpr float kKnobTravel = 38.0f;
    static constexpr float kSlideSeconds = 0.18f;

    /// The GameSettings switch it shows and changes ("sound_music").
    std::string setting;
    engine::Ref<engine::RectTransform> knob;

    bool isOn() const { return _on; }
    /// What a tap does.
    void Toggle();

    ENGINE_COMPONENT_NAME(SoundSwitch)
    void Reflect(engine::Archive& archive) override;

  protected:
    void Awake() override;
    void Start() override;

  private:
    void Show(bool animated);

    bool _on = true;
};

}  // namespace salon
