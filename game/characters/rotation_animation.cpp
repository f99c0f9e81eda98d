/*
 * Eases a tilt angle towards one derived from the finger's position in the part's own space,
 * decays it after the finger lifts, and in both cases turns the part by the result.
 */
#include "game/characters/rotation_animation.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/archive.h"
#include "engine/core/transform.h"
#include "game/characters/follower_ramp.h"

namespace salon {

void RotationAnimation::follow(glm::vec3 positionToFollow, bool fingerDown, float deltaTime) {
    engine::Transform* t = transform();
    if (fingerDown) {
        timeSinceStarted += deltaTime;
        const float gain = follower::RampedGain(kGain, timeSinceStarted, startDelay, isInverted);
        const glm::vec3 local = t->InverseTransformPoint(positionToFollow);
        const float r = follower::Step(responsiveness, deltaTime);
        // The product of both coordinates sets the side: at full gain of 5, local (0.5, 0.4) aims
        // at 1 degree and (-0.5, 0.4) at -1.
        animationOffset = gain * local.x * local.y * r + animationOffset * (1.0f - r);
    } else {
        animationOffset *= returnFactor;
        timeSinceStarted = 0.0f;
    }
    // Multiplying on the right turns the part about its own z axis, whatever its present rotation.
    t->SetRotation(t->rotation() *
                   glm::angleAxis(glm::radians(animationOffset), glm::vec3(0.0f, 0.0f, 1.0f)));
}

void RotationAnimation::Reflect(engine::Archive& a) {
    a.Field("animationOffset", animationOffset);
    a.Field("responsiveness", responsiveness);
    a.Field("offsetFactor", offsetFactor);
    a.Field("returnFactor", returnFactor);
    a.Field("animationGroup", animationGroup);
    a.Field("isInverted", isInverted);
    a.Field("timeSinceStarted", timeSinceStarted);
    a.Field("startDelay", startDelay);
}

}  // namespace salon
