#pragma once
// Sounds a user-interface element's press and release through the shared sound player. An
// empty path stays silent.
#include <string>

#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"

namespace salon {

class ButtonSoundFx : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler {
  public:
    /// Sound resource paths ("Sounds/ui_button_pressed").
    std::string TouchUpClipPath;
    std::string TouchDownClipPath;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    ENGINE_COMPONENT_NAME(ButtonSoundFx)
    void Reflect(engine::Archive& archive) override;

  protected:
    bool wantsUpdates() const override { return false; }
};

}  // namespace salon
