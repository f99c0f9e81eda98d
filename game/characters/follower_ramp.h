#pragma once
// What the positional and rotational followers share: the pull that grows in over the start
// delay and the per-frame step measured against a 60 Hz frame.

namespace salon::follower {

/// `gain` scaled by (t / startDelay)² while t < startDelay, negated for an inverted follower.
inline float RampedGain(float gain, float timeSinceStarted, float startDelay, bool isInverted) {
    if (timeSinceStarted < startDelay) {
        const float ramp = timeSinceStarted / startDelay;
        gain *= ramp * ramp;
    }
    return isInverted ? -gain : gain;
}

/// Share of the way covered this frame by a follower of that responsiveness.
inline float Step(float responsiveness, float deltaTime) {
    return responsiveness * deltaTime / 0.016666668f;
}

}  // namespace salon::follower
