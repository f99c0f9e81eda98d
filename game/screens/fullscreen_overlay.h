#pragma once
// A flat colour over the whole screen, drawn with the immediate-mode GUI among its layers
// (the parental gate dims the game with it). White at depth 0 until set.
#include <memory>

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace engine {
class Texture2D;
}

namespace salon {

class FullscreenOverlay : public engine::Component {
  public:
    const engine::Color& Color() const { return m_color; }
    /// Also makes the 1x1 texture the cover is drawn with.
    void SetColor(const engine::Color& color);
    /// Among the GUI's layers; lower is in front.
    int GUIDepth = 0;

    ENGINE_COMPONENT_NAME(FullscreenOverlay)
    void Reflect(engine::Archive& archive) override;

  protected:
    void Awake() override;
    void OnGUI() override;

  private:
    engine::Color m_color = engine::Color::White();
    std::shared_ptr<engine::Texture2D> pixelTexture;
};

}  // namespace salon
