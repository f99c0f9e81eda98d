#pragma once
// Moves one face part (an eyeball, an eyebrow, the face, the head) towards the finger while it
// is down and lets it drift back once it lifts. The character animation drives it after the
// clips have posed the part, so the offset rides on the pose and never piles up.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "game/characters/animation_group.h"

namespace salon {

class FollowAnimation : public engine::Component {
  public:
    static constexpr float kStartDelay = 0.5f;

    /// Displacement added to the part's world position this frame.
    glm::vec3 currentOffset{0.0f};
    /// Share of the way to the target offset covered per 1/60 s.
    float responsiveness = 0.0f;
    /// From the finger's local coordinates to the target offset.
    float offsetFactor = 0.0f;
    /// Per-frame multiplier of the offset while no finger is down (clamped to 0..1).
    float returnFactor = 0.0f;
    AnimationGroup animationGroup = kAnimationGroupAlways;
    /// Moves away from the finger instead.
    bool isInverted = false;
    /// Seconds over which the pull grows to its full strength after the finger goes down.
    float startDelay = kStartDelay;
    /// Seconds since the finger went down; 0 while none is down.
    float timeSinceStarted = 0.0f;

    /// One frame: `positionToFollow` is a world point, ignored while no finger is down.
    void follow(glm::vec3 positionToFollow, bool fingerDown, float deltaTime);

    ENGINE_COMPONENT_NAME(FollowAnimation)
    void Reflect(engine::Archive& archive) override;

  protected:
    bool wantsUpdates() const override { return false; }
};

}  // namespace salon
