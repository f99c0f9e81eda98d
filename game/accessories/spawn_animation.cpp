/*
 * Closes a share of the remaining way to the parent's origin each frame, then destroys itself.
 */
#include "game/accessories/spawn_animation.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace salon {

namespace {
constexpr float kSlideRate = 15.0f;  // of the remaining way per second
constexpr float kArrived = 0.001f;
}  // namespace

void SpawnAnimation::Update() {
    const glm::vec3 at = transform()->localPosition();
    // At 60 frames a second t is 0.25. From 1/15 s upward the clamp gives 1, so a long frame lands
    // exactly instead of overshooting.
    const float t = std::clamp(engine::Time::Current().deltaTime() * kSlideRate, 0.0f, 1.0f);
    const glm::vec3 next = at * (1.0f - t);
    transform()->SetLocalPosition(next);
    if (glm::length(next) < kArrived) engine::Destroy(this);
}

}  // namespace salon
