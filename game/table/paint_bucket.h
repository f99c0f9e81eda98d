#pragma once
// A colour can on the paint page. Picking it opens its cap, makes its colours the spray's
// active colours and puts the colour spray in the child's hand.
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/active_tool.h"

namespace engine {
class GameObject;
}

namespace salon {

class PaintBucket : public engine::Component {
  public:
    static constexpr float kCapFade = 0.05f;

    // Scene colours, given to the strand's base, its two middle thirds and its tip; canColor
    // colours the spray cloud and the can's top. All are made opaque at start.
    engine::Color hairColor;
    engine::Color centerColor1;
    engine::Color centerColor2;
    engine::Color tipColor;
    engine::Color canColor;
    /// The can's top, tinted with canColor (keeping canColor's scene alpha).
    engine::Ref<engine::GameObject> sprayCanTop;
    /// Scene data; picking a can always puts the spray (kColor) in hand.
    ActiveTool toolId = kColor;
    /// The cap is open.
    bool isActive = false;
    /// Children "tool_color_cap" (with the clips "color_can_open" and "color_can_close") and
    /// "tool_color_can", found when the can is created.
    engine::Ref<engine::GameObject> cap;
    engine::Ref<engine::GameObject> can;

    /// Makes the can's colours the active ones, the spray the tool in hand, and opens the cap.
    void SelectColor();
    /// Closes the cap if it is open.
    void DeselectColor();
    /// Runs first in SelectColor; a can that changes its colours per pick overrides it.
    virtual void WillSelectColor() {}

    ENGINE_COMPONENT_NAME(PaintBucket)
    void Reflect(engine::Archive& archive) override;

  protected:
    void Awake() override;
    void Start() override;

  private:
    void FadeCapTo(const char* clip);
};

}  // namespace salon
