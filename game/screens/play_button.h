#pragma once
// The big play button of the title: a tap sounds the start jingle and flies to the photos.
#include "engine/core/game_object.h"
#include "game/ui/button_listener_with_animation.h"

namespace salon {

class StartScreenController;

class PlayButton : public ButtonListenerWithAnimation {
  public:
    /// Filled in by the controller when it starts.
    engine::Ref<StartScreenController> startScreenController;

    void SelectAction() override;

    ENGINE_COMPONENT_NAME(PlayButton)
};

}  // namespace salon
