#pragma once
// Tilts one part (the head) about its own z axis towards the finger while it is down, and
// back once it lifts; driven by the character animation like FollowAnimation.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "game/characters/animation_group.h"

namespace salon {

class RotationAnimation : public engine::Component {
  public:
    static constexpr float kStartDelay = 1.0f;
    /// Degrees per unit of the finger's local x times y, at full strength.
    static constexpr float kGain = 5.0f;

    /// Extra degrees about the part's own z axis this frame.
    float animationOffset = 0.0f;
    float responsiveness = 0.0f;
    /// Kept with the others; the tilt's gain is kGain.
    float offsetFactor = 0.0f;
    /// Per-frame multiplier of the angle while no finger is down (not clamped).
    float returnFactor = 0.0f;
    AnimationGroup animationGroup = kAnimationGroupAlways;
    bool isInverted = false;
    float timeSinceStarted = 0.0f;
    float startDelay = kStartDelay;

    void follow(glm::vec3 positionToFollow, bool fingerDown, float deltaTime);

    ENGINE_COMPONENT_NAME(RotationAnimation)
    void Reflect(engine::Archive& archive) override;

  protected:
    bool wantsUpdates() const override { return false; }
};

}  // namespace salon
