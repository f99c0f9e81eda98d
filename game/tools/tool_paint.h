#pragma once
// The colour spray: recolours the control points of every strand near the finger with the
// active colours of the last picked can (base, the two middle thirds, tip), each shifted by
// the strand's own offsets so the head keeps its strand-to-strand variation. A strand too
// short for a gradient takes all four colours at once.
#include "engine/core/object.h"
#include "game/tools/tool_implementation.h"

namespace engine {
class ParticleSystem;
}

namespace salon {

class Hair;

class ToolPaint : public ToolImplementation {
  public:
    /// Reach of the control points, less 0.01 per point along the strand, so the tip wins
    /// a near tie.
    static constexpr float kReach = 0.14f;
    static constexpr float kTipBias = 0.01f;
    /// Shorter strands, and shaved ones, are painted in one colour set at once.
    static constexpr float kGradientLength = 0.3f;
    /// The spray cloud floats just in front of the hair.
    static constexpr float kSprayZ = 0.2f;

    /// The particle effect of "SprayColorParticle".
    engine::Ref<engine::ParticleSystem> sprayParticleSystem;

    void Initialize() override;
    /// Deactivation stops the spray.
    void SetActive(bool active) override;
    void Action(glm::vec3 mousePosition, glm::vec3 previousMousePosition, float dt) override;
    void Paint(glm::vec3 mousePosition, Hair* hair, float dt);
    /// The colour of control point `index` (0 base, 1 and 2 the middles, any other the tip).
    static void PaintIndex(int index, Hair* hair);
    /// Moves the spray to the finger; a spray that starts takes the can's colour.
    void PositionParticleSystems(glm::vec3 mousePosition);
};

}  // namespace salon
