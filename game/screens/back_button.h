#pragma once
// The round arrow under the photo wall: a tap flies back to the title.
#include "engine/core/game_object.h"
#include "game/ui/button_listener_with_animation.h"

namespace salon {

class StartScreenController;

class BackButton : public ButtonListenerWithAnimation {
  public:
    /// Set in the scene.
    engine::Ref<StartScreenController> startScreenController;

    void SelectAction() override;

    ENGINE_COMPONENT_NAME(BackButton)
    void Reflect(engine::Archive& archive) override;
};

}  // namespace salon
