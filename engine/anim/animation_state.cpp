/*
 * Works out where a state stands in its clip and sets up its fades. time is kept unwrapped:
 * SampleTime folds it into the clip for sampling, while the cycle and time-left calculations start
 * from the raw value. The sign of speed decides which end of the clip counts as the end. FadeTo
 * changes weight itself only for an instant fade; otherwise it just stores target and rate.
 */
#include "engine/anim/animation_state.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/transform.h"

namespace engine {

// The clip must not be null. wrapMode is declared before clip_ and so is initialised first, while
// the clip parameter has not yet been moved from; reordering the members would break this.
AnimationState::AnimationState(std::string name, std::shared_ptr<AnimationClip> clip)
    : wrapMode(clip->wrapMode), name_(std::move(name)), clip_(std::move(clip)) {}

float AnimationState::normalizedTime() const {
    return length() > 0.0f ? time / length() : 0.0f;
}

void AnimationState::SetNormalizedTime(float normalized) {
    time = normalized * length();
}

void AnimationState::AddMixingTransform(Transform* mix, bool recursive) {
    if (!mix) return;
    // Adding a transform twice only updates its recursive flag, so each has one entry.
    for (Mix& m : mixing_)
        if (m.transform == mix) {
            m.recursive = recursive;
            return;
        }
    mixing_.push_back({Ref<Transform>(mix), recursive});
}

void AnimationState::RemoveMixingTransform(Transform* mix) {
    std::erase_if(mixing_, [mix](const Mix& m) { return m.transform == mix; });
}

bool AnimationState::Moves(const Transform* target) const {
    if (mixing_.empty()) return true;
    for (const Mix& m : mixing_) {
        const Transform* root = m.transform.get();
        // An entry whose object is gone is skipped but still counts as a limit: a state with only
        // such entries moves nothing, not everything.
        if (!root) continue;
        if (target == root || (m.recursive && target->IsChildOf(root))) return true;
    }
    return false;
}

float AnimationState::SampleTime() const {
    const float len = length();
    if (len <= 0.0f) return 0.0f;
    switch (wrapMode) {
        case WrapMode::Loop: {
            // fmod keeps the sign of time, so backward play needs the shift: in a 1 s clip, -0.25
            // becomes 0.75.
            float t = std::fmod(time, len);
            return t < 0.0f ? t + len : t;
        }
        case WrapMode::PingPong: {
            float t = std::fmod(time, 2.0f * len);
            if (t < 0.0f) t += 2.0f * len;
            // The second half of the cycle runs back: in a 1 s clip, time 1.5 samples 0.5.
            return t > len ? 2.0f * len - t : t;
        }
        case WrapMode::Once:
        case WrapMode::ClampForever:
            return std::clamp(time, 0.0f, len);
    }
    return 0.0f;
}

bool AnimationState::AtEnd() const {
    // Float frame times add up a hair short; ten steps of 0.1 s end a 1 s clip.
    constexpr float kTolerance = 1e-5f;
    return speed >= 0.0f ? time >= length() - kTolerance : time <= kTolerance;
}

float AnimationState::SecondsLeftInPlay() const {
    const float len = length();
    if (speed == 0.0f) return std::numeric_limits<float>::infinity();
    if (len <= 0.0f) return 0.0f;
    float clipLeft = 0.0f;
    switch (wrapMode) {
        case WrapMode::Loop: {
            const float t = SampleTime();
            clipLeft = speed > 0.0f ? len - t : t;
            break;
        }
        case WrapMode::PingPong: {
            // One play-through is there and back.
            float t = std::fmod(time, 2.0f * len);
            if (t < 0.0f) t += 2.0f * len;
            clipLeft = speed > 0.0f ? 2.0f * len - t : t;
            break;
        }
        case WrapMode::Once:
        case WrapMode::ClampForever:
            clipLeft = speed > 0.0f ? len - time : time;
            break;
    }
    // Dividing by speed turns clip seconds into frame seconds: 1 s left at speed 2 takes 0.5 s.
    // The max gives 0 when time is already beyond the end.
    return std::max(clipLeft, 0.0f) / std::abs(speed);
}

bool AnimationState::WrappedInLastStep() const {
    const float len = length();
    if (len <= 0.0f || wrapMode == WrapMode::Once || wrapMode == WrapMode::ClampForever)
        return false;
    const float cycle = wrapMode == WrapMode::PingPong ? 2.0f * len : len;
    // Compares cycle numbers: in a 1 s loop, going from 0.9 to 1.1 changes the floor from 0 to 1.
    // Backward play is caught the same way.
    return std::floor(time / cycle) != std::floor(previousTime_ / cycle);
}

void AnimationState::FadeTo(float target, float seconds, bool stopWhenFaded) {
    fadeTarget_ = target;
    stopWhenFaded_ = stopWhenFaded;
    if (seconds <= 0.0f) {
        weight = target;
        fadeRate_ = 0.0f;
        return;
    }
    // Going from 0.25 to 1 in 0.5 s gives a rate of 1.5 per second.
    fadeRate_ = std::abs(target - weight) / seconds;
    if (fadeRate_ == 0.0f) fadeRate_ = 1.0f / seconds;  // already there: arrive on the next step
}

}  // namespace engine
