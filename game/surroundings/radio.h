#pragma once
// The salon radio: a tap starts its song from the beginning or stops it. The tap is answered
// by the object's "button_select" clip (ButtonListenerWithAnimation), and while the song plays
// the `notes` object (music notes floating up) is shown.
#include <string>

#include "engine/core/object.h"
#include "game/ui/button_listener_with_animation.h"

namespace engine {
class GameObject;
}

namespace salon {

class Radio : public ButtonListenerWithAnimation {
  public:
    /// Kept from the collider buttons' fields; the radio loads no scene.
    std::string sceneToLoad;
    /// Shown while the song plays; may be null.
    engine::Ref<engine::GameObject> notes;

    void ButtonHighlighted() override {}
    void ButtonNormal() override {}
    /// Stops the song if it plays, else plays it from the start.
    void SelectAction() override;

    ENGINE_COMPONENT_NAME(Radio)
    void Reflect(engine::Archive& archive) override;

  protected:
    void OnEnable() override;

  private:
    void ShowNotes(bool playing);
};

}  // namespace salon
