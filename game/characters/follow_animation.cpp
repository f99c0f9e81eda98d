/*
 * Eases an offset towards the finger's position as seen from the part, scaled by a gain that ramps
 * up, or shrinks it once the finger lifts, and adds it to the position the part already has.
 */
#include "game/characters/follow_animation.h"

#include <algorithm>

#include "engine/core/archive.h"
#include "engine/core/transform.h"
#include "game/characters/follower_ramp.h"

namespace salon {

void FollowAnimation::follow(glm::vec3 positionToFollow, bool fingerDown, float deltaTime) {
    engine::Transform* t = transform();
    if (!fingerDown) {
        currentOffset *= std::clamp(returnFactor, 0.0f, 1.0f);
        t->SetPosition(t->position() + currentOffset);
        // Resetting the clock makes the next touch ramp up from zero pull again.
        timeSinceStarted = 0.0f;
        return;
    }
    timeSinceStarted += deltaTime;
    const float gain = follower::RampedGain(offsetFactor, timeSinceStarted, startDelay, isInverted);
    const glm::vec3 local = t->InverseTransformPoint(positionToFollow);
    const float r = follower::Step(responsiveness, deltaTime);
    // At r = 0.1, an offset of 0 with a target of 1 becomes 0.1, then 0.19 if the target holds.
    currentOffset =
        currentOffset * (1.0f - r) + glm::vec3(gain * local.x, gain * local.y, 0.0f) * r;
    t->SetPosition(t->position() + currentOffset);
}

void FollowAnimation::Reflect(engine::Archive& a) {
    a.Field("currentOffset", currentOffset);
    a.Field("responsiveness", responsiveness);
    a.Field("offsetFactor", offsetFactor);
    a.Field("returnFactor", returnFactor);
    a.Field("animationGroup", animationGroup);
    a.Field("isInverted", isInverted);
    a.Field("startDelay", startDelay);
    a.Field("timeSinceStarted", timeSinceStarted);
}

}  // namespace salon
