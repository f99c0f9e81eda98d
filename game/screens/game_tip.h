#pragma once
// A tip panel that slides between a shown place and a hidden one off the right of the screen.
// Its child "CloseBtn" slides it away, its child "ShowBtn" brings it back; only the one that
// makes sense is visible. It opens by itself on the very first start only (the persistent
// setting "FirstShowTip").
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/easing.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace salon {

class GameTip : public engine::Component {
  public:
    /// Anchored x of the hidden panel, canvas units.
    static constexpr float kHiddenX = 870.0f;

    engine::Ref<engine::Button> _closeBtn;
    engine::Ref<engine::Button> _showBtn;
    engine::Ref<engine::RectTransform> _rectTrans;
    /// Anchored position of the shown panel.
    glm::vec2 _targetPos{0.0f};
    /// Seconds of each slide.
    float animTime = 0.5f;

    /// Slides the panel in from wherever it is (a running slide stops first).
    void ShowTip();
    /// Slides it out to the hidden place.
    void HideTip();

    ENGINE_COMPONENT_NAME(GameTip)
    void Reflect(engine::Archive& archive) override;

  protected:
    void Start() override;

  private:
    void ShowButtons(bool tipShown);
    void SlideTo(glm::vec2 position, engine::EaseType ease);
};

}  // namespace salon
