#pragma once
// A collider button that changes to `sceneToLoad` through the fade, with the press sound. It
// fires once per scene: a second tap while the fade runs does nothing.
#include <string>

#include "game/ui/button_listener_with_animation.h"

namespace salon {

class LoadSceneButton : public ButtonListenerWithAnimation {
  public:
    static constexpr const char* kPressedSound = "Sounds/ui_button_pressed";

    std::string sceneToLoad;
    /// The button has fired.
    bool didLoadScene = false;

    void SelectAction() override;

    ENGINE_COMPONENT_NAME(LoadSceneButton)
    void Reflect(engine::Archive& archive) override;
};

}  // namespace salon
