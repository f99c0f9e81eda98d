/*
 * Advances one tween through its delay, its start and its eased run. Step adds up time in
 * elapsed_, first against the delay and then against the length; an empty setter_ marks the delay
 * phase. Step only reports Finished and leaves onComplete to its caller.
 */
#include "engine/tween/tweener.h"

#include <cmath>

namespace engine {
namespace {
// A tween ends on the step whose accumulated time reaches its length within this, so float
// frame times that add up a hair short still end on the expected frame.
constexpr double kEndTolerance = 1e-5;
}  // namespace

Tweener::Tweener(GameObject* target, TweenParams params, Starter starter)
    : target_(target),
      hadTarget_(target != nullptr),
      params_(std::move(params)),
      starter_(std::move(starter)) {}

Tweener::Status Tweener::Step(float dt) {
    Transform* transform = nullptr;
    if (hadTarget_) {
        GameObject* go = target_.get();
        if (!go || go->destroyRequested()) return Status::TargetGone;
        // Returns before time is added, so an inactive target also holds back the delay.
        if (!go->activeInHierarchy()) return Status::Running;
        transform = go->transform();
    }
    elapsed_ += dt;
    if (!setter_) {
        if (elapsed_ < params_.delay - kEndTolerance) return Status::Running;
        // Time beyond the delay counts towards the move: a delay of 0.5 reached at 0.6 starts 0.1
        // in.
        elapsed_ = std::max(0.0, elapsed_ - params_.delay);
        setter_ = starter_(transform);
        starter_ = nullptr;
    }
    const double length = params_.time;
    if (length <= 0.0 || elapsed_ >= length - kEndTolerance) {
        if (params_.loopType == LoopType::None) {
            setter_(transform, 1.0f);
            return Status::Finished;
        }
        if (length <= 0.0) {
            setter_(transform, forward_ ? 1.0f : 0.0f);
            return Status::Running;
        }
        // With length 1 and 2.3 elapsed, two cycles are dropped and 0.3 remains; an even count
        // keeps the ping-pong direction.
        double cycles = std::floor((elapsed_ + kEndTolerance) / length);
        // The tolerance can count a cycle slightly early, which would leave a negative remainder.
        elapsed_ = std::max(0.0, elapsed_ - cycles * length);
        if (params_.loopType == LoopType::PingPong && std::fmod(cycles, 2.0) != 0.0)
            forward_ = !forward_;
    }
    ApplyCycleFraction(transform, static_cast<float>(elapsed_ / length));
    return Status::Running;
}

void Tweener::ApplyCycleFraction(Transform* transform, float t) {
    setter_(transform, Ease(params_.easeType, forward_ ? t : 1.0f - t));
}

}  // namespace engine
