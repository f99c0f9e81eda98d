#pragma once
// Grows a user-interface element by 10 % while a finger presses it. Each press multiplies, so
// two presses without a release grow it to 1.21; a release, the start and a disabling all
// put back the scale remembered when it was enabled.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"

namespace salon {

class ButtonScaleFx : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler {
  public:
    static constexpr float kPressedScale = 1.1f;

    /// Local scale when the component was last enabled.
    glm::vec3 originalScale{1.0f};

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void ResetScale();

    ENGINE_COMPONENT_NAME(ButtonScaleFx)

  protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
};

}  // namespace salon
