#pragma once
// The hand shower: while the child holds it over the customer, every strand point in a band
// below the finger gets wetter and is pushed down, its foam is rinsed away, the shower head
// follows the finger with its water running, and the water sound runs (with the patter on the
// head while the water falls on it). Lifting the finger after use puts the shower back: it has
// to be picked again for the next touch. Picking it again while in hand keeps it in hand.
#include "engine/core/object.h"
#include "game/tools/tool_implementation.h"

namespace salon {

class Hair;
class ShowerHandle;

class ToolShower : public ToolImplementation {
  public:
    /// Half the width of the band of water under the finger, world units; it reaches all the
    /// way down, but nothing above the finger.
    static constexpr float kReach = 0.2f;
    /// Wetness gained per second under the water (the strand stops at 0.4).
    static constexpr float kWettingPerSecond = 0.048f;
    /// How fast the water pushes control point j down: j times this, world units per second.
    static constexpr float kPushPerSecond = 1.2f;
    /// The head follows the finger this far in front of the customer.
    static constexpr float kHeadDepth = 0.2f;

    /// The ShowerHandle of "ShowerHandle", found on first use and kept.
    engine::Ref<ShowerHandle> showerHandle;

    void SetActive(bool active) override;
    void Action(glm::vec3 mousePosition, glm::vec3 previousMousePosition, float dt) override;
    /// Wets and rinses one strand under the finger.
    void Shower(glm::vec3 mousePosition, float dt, Hair* hair);
    /// The water from the finger falls straight down onto the head collider.
    bool didHitHead(glm::vec3 mousePosition) const;

  private:
    /// A world point in the band of water below the finger.
    static bool UnderTheWater(glm::vec3 point, glm::vec3 mousePosition);
    /// The handle, looked for while it is missing (said once in the log).
    ShowerHandle* Handle();

    bool _reportedMissingHandle = false;
    /// The water ran in this touch: lifting the finger puts the shower back.
    bool _inUse = false;
    /// Putting the tool back raises a tool change, and the holder answers it by calling
    /// SetActive(false) again: that call finds the release already under way.
    bool _releasing = false;
};

}  // namespace salon
