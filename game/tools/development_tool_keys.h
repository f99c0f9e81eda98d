#pragma once
// Development aid beside the tools table: number keys pick the tool in hand
// (1 comb, 2 curler, 3 straightener, 4 colour spray, 5 shower, 6 scissors, 7 blow-dryer,
// 9 frizzer, 0 none) and letters the rest (G grow, S shaver, R razor, W shampoo, T towel); the
// F3 overlay shows which one it is.
#include <string>

#include "engine/core/component.h"
#include "game/core/active_tool.h"

namespace salon {

class DevelopmentToolKeys : public engine::Component {
  public:
    /// The overlay's text for the tool in hand, "6 scissors" (shown as "tool: 6 scissors").
    static std::string OverlayLine(ActiveTool tool);

    ENGINE_COMPONENT_NAME(DevelopmentToolKeys)

  protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

  private:
    void ShowTool(ActiveTool tool);
    ActiveTool _shownTool = kNoTool;
};

}  // namespace salon
