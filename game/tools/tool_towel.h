#pragma once
// The towel rubs the hair dry: it catches strands like the comb, with a smaller reach once it
// holds them and no favour for long strands or outer points, and every strand it catches
// loses wetness and its foam. Shaved strands are dried but not moved.
#include <string>
#include <vector>

#include "game/tools/tool_implementation.h"

namespace salon {

class Hair;

class ToolTowel : public ToolImplementation {
  public:
    /// Reach of the first frame of a stroke, and of a strand already held.
    static constexpr float kCatchReach = 0.1f;
    static constexpr float kHoldReach = 0.4f;
    /// Wetness taken per second from a caught strand.
    static constexpr float kDryingRate = 0.12f;

    std::vector<std::string> soundNames;

    void Initialize() override;
    void Action(glm::vec3 mousePosition, glm::vec3 previousMousePosition, float dt) override;
    /// Rubs one strand; true when it was caught this frame.
    bool Comb(glm::vec3 mousePosition, glm::vec3 previousMousePosition, float dt, Hair* hair);
    /// False when Comb would leave the strand as it is: idle (not held, not falling) with the
    /// finger (local x, y) clearly out of reach.
    static bool MayRub(const Hair& hair, glm::vec2 finger);
};

}  // namespace salon
