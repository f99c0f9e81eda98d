#pragma once
// The hair-growth bottle: strands near the finger grow back toward the length they were
// installed with, and shaved or razored strands come back as short visible strands that hang
// down like the rest of the hair and then grow. A strand already at full length bounces
// instead.
#include "game/tools/tool_implementation.h"

namespace salon {

class Hair;

class ToolGrow : public ToolImplementation {
  public:
    /// How near a control point the finger must be; the mustache is small and needs a finer touch.
    static constexpr float kReach = 0.12f;
    static constexpr float kMustacheReach = 0.03f;
    /// Widens the reach around points further along the strand.
    static constexpr float kTipBias = 0.02f;
    /// Length gained per second of smoothed frame time.
    static constexpr float kGrowthPerSecond = 0.84f;

    void Action(glm::vec3 mousePosition, glm::vec3 previousMousePosition, float dt) override;
    void Grow(glm::vec3 mousePosition, Hair* hair, float dt);

  private:
    static bool Touches(const Hair& hair, glm::vec3 finger);
    static void Unshave(Hair& hair);
    /// Lays a strand from its root down the way the world's down lies, as hair hangs.
    static void HangDown(Hair& hair);
};

}  // namespace salon
