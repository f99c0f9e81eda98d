#pragma once
// What the three heat tools share: they change how curled or frizzed the strands under the
// finger are, never where the strands lie, and each puffs steam at the finger while it works.
#include "engine/core/object.h"
#include "game/tools/tool_implementation.h"

namespace engine {
class ParticleSystem;
}

namespace salon {

class Hair;

class ToolCurlStraightenFrizz : public ToolImplementation {
  public:
    /// Reach of a strand's control points (the tip excepted) on the first frame it is
    /// touched, and once the curler or straightener has it.
    static constexpr float kTouchReach = 0.2f;
    static constexpr float kHeldReach = 0.4f;
    /// The steam floats just in front of the hair.
    static constexpr float kSteamZ = 0.3f;

    /// The particle effect of "CurlSteamParticle".
    engine::Ref<engine::ParticleSystem> curlParticleSystem;

    void Initialize() override;
    /// Deactivation stops the steam.
    void SetActive(bool active) override;
    /// Moves the steam to the finger and starts it unless it is puffing already.
    void PositionParticleSystem(glm::vec3 mousePosition);
    /// The customer's reaction to the heat, every frame the tool acts.
    void PlayStyleAnimation() const;

  protected:
    /// Whether the finger is within `reach` of the root or one of the two middle control
    /// points; a shaved strand is never touched.
    static bool Touches(const Hair& hair, glm::vec3 mousePosition, float reach);
    /// The curler's and straightener's touch: a strand they touch is held for the rest of
    /// the touch, and reached further while held.
    static bool TouchAndHold(Hair& hair, glm::vec3 mousePosition);
};

}  // namespace salon
