#pragma once
// The comb: a strand is caught when one of its control points is near the finger and is then
// held with a much wider reach for the rest of the stroke, so a stroke drags a whole lock.
// The pull is strongest at the caught point and fades with distance; the root never moves.
#include <string>
#include <vector>

#include "game/tools/tool_implementation.h"

namespace salon {

class Hair;

class ToolComb : public ToolImplementation {
  public:
    /// Reach of the first frame of a stroke, and of a strand already held.
    static constexpr float kCatchReach = 0.1f;
    static constexpr float kHoldReach = 0.5f;
    /// Favours points further along the strand when distances are nearly equal.
    static constexpr float kTipBias = 0.018f;

    std::vector<std::string> soundNames;

    void Initialize() override;
    void Action(glm::vec3 mousePosition, glm::vec3 previousMousePosition, float dt) override;
    /// Combs one strand; true when it was caught this frame.
    bool Comb(glm::vec3 mousePosition, glm::vec3 previousMousePosition, float dt, Hair* hair);
    /// False when Comb would leave the strand as it is: shaved, or idle (not held, not
    /// falling) with the finger (local x, y) clearly out of reach.
    static bool MayComb(const Hair& hair, glm::vec2 finger);

  private:
    static float Reach(const Hair& hair);
    // Defined and used in the comb's own file only.
    static inline bool MayCombInPass(const Hair& hair, glm::vec2 finger);
};

}  // namespace salon
