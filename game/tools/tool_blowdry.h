#pragma once
// The blow-dryer: it pushes every strand's points away from a spot that jitters about the
// finger, harder the closer they are, dries wet strands fast and blows the foam off the whole
// head. Two warm-air effects stream from the finger toward the head.
#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "game/tools/tool_implementation.h"

namespace engine {
class ParticleSystem;
}

namespace salon {

class Hair;

class ToolBlowdry : public ToolImplementation {
  public:
    /// Each frame the blowing spot takes a random step of up to half this along x and y.
    static constexpr float kJitterStep = 0.3f;
    /// An offset whose squared length passes this shrinks to this fraction of itself.
    static constexpr float kMostSquaredOffset = 0.4f;
    /// Push of a point at distance d: kPush · dt / d.
    static constexpr float kPush = 6.0f;
    /// Wetness taken per second.
    static constexpr float kDryingRate = 0.8f;
    /// Within this of the head's centre the air comes from a randomly shifted point.
    static constexpr float kAtHeadDistance = 0.2f;
    static constexpr float kAtHeadEmission = 20.0f;
    static constexpr float kEmission = 8.0f;
    /// Depth of the warm-air effects, in front of the customer.
    static constexpr float kEffectDepth = 0.3f;

    /// Of "BlowdryParticle" and "BlowdryParticle2".
    engine::Ref<engine::ParticleSystem> blowdryParticleSystem;
    engine::Ref<engine::ParticleSystem> blowdryParticleSystem2;
    /// Random walk of the blowing spot away from the finger; zero between uses.
    glm::vec3 positionOffset{0.0f};

    void Initialize() override;
    void SetActive(bool active) override;
    void Action(glm::vec3 mousePosition, glm::vec3 previousMousePosition, float dt) override;
    void Blowdry(glm::vec3 mousePosition, Hair* hair, float dt);
    void PositionParticleSystems(glm::vec3 mousePosition);
};

}  // namespace salon
