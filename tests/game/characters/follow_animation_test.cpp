// The followers lean a face part towards a finger: the pull grows in with the square of the
// time held over the start delay, an inverted follower leans away, and once the finger lifts
// the lean dies away by the return factor each frame. With a responsiveness of 1 a follower
// covers the whole way in one 60 Hz frame, so the cases read off the target directly.
#include "game/characters/follow_animation.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/characters/rotation_animation.h"
#include "game/tools/case_name.h"

using namespace salon;

namespace {

constexpr float kDt = 1.0f / 60.0f;

struct FollowCase {
    const char* what;
    glm::vec3 partAt;
    bool inverted;
    int framesDown;
    int framesUp;
    float returnFactor;
    /// Offset as a share of offsetFactor × the finger's local position.
    float expectedShare;
};

class FollowerTest : public ::testing::TestWithParam<FollowCase> {
  protected:
    static constexpr glm::vec3 kFinger{2.0f, 3.0f, 0.0f};

    void SetUp() override { eng = std::make_unique<engine::Engine>(); }

    /// Drives `step` down then up as the character animation does, the part put back at its
    /// rest placement before each frame as the clips do.
    template <typename Step>
    void Drive(engine::GameObject* part, const FollowCase& c, Step step) {
        for (int i = 0; i < c.framesDown + c.framesUp; ++i) {
            part->transform()->SetPosition(c.partAt);
            part->transform()->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            step(i < c.framesDown);
        }
    }

    std::unique_ptr<engine::Engine> eng;
};

TEST_P(FollowerTest, FollowAnimationLeansThePartByTheRampedPull) {
    const FollowCase& c = GetParam();
    auto* follower = engine::GameObject::Create("l_eyeball")->AddComponent<FollowAnimation>();
    follower->responsiveness = 1.0f;
    follower->offsetFactor = 0.02f;
    follower->returnFactor = c.returnFactor;
    follower->isInverted = c.inverted;
    Drive(follower->gameObject(), c, [&](bool down) { follower->follow(kFinger, down, kDt); });

    const glm::vec3 local = kFinger - c.partAt;
    const glm::vec3 expected = c.expectedShare * 0.02f * glm::vec3(local.x, local.y, 0.0f);
    EXPECT_NEAR(follower->currentOffset.x, expected.x, 1e-6f);
    EXPECT_NEAR(follower->currentOffset.y, expected.y, 1e-6f);
    EXPECT_EQ(follower->currentOffset.z, 0.0f);
    const glm::vec3 shown = follower->transform()->position() - c.partAt;
    EXPECT_NEAR(glm::distance(shown, follower->currentOffset), 0.0f, 1e-6f)
        << "the offset rides on the pose";
    EXPECT_EQ(follower->timeSinceStarted == 0.0f, c.framesUp > 0);
}

TEST_P(FollowerTest, RotationAnimationTiltsThePartByTheRampedPull) {
    const FollowCase& c = GetParam();
    auto* follower = engine::GameObject::Create("head")->AddComponent<RotationAnimation>();
    follower->responsiveness = 1.0f;
    follower->returnFactor = c.returnFactor;
    follower->isInverted = c.inverted;
    // The tilt ramps in over twice the eyes' delay: the same share comes at twice the frames.
    FollowCase slower = c;
    slower.framesDown *= 2;
    Drive(follower->gameObject(), slower, [&](bool down) { follower->follow(kFinger, down, kDt); });

    const glm::vec3 local = kFinger - c.partAt;
    float share = c.expectedShare;
    // Unlike the offset, the angle's return factor is not clamped.
    if (c.returnFactor > 1.0f) share = c.expectedShare * c.returnFactor;
    const float expected = share * RotationAnimation::kGain * local.x * local.y;
    EXPECT_NEAR(follower->animationOffset, expected, 1e-4f);
    const glm::quat turned = follower->transform()->rotation();
    EXPECT_NEAR(glm::degrees(glm::angle(turned)), std::abs(expected), 1e-2f);
    EXPECT_GE(glm::axis(turned).z * expected, 0.0f) << "about the part's own +z";
}

// 15 of the 30 ramp frames give a quarter of the pull; a factor over 1 holds the offset.
INSTANTIATE_TEST_SUITE_P(
    Cases, FollowerTest,
    ::testing::Values(FollowCase{"half way through the ramp", {}, false, 15, 0, 0.8f, 0.25f},
                      FollowCase{"past the ramp", {}, false, 45, 0, 0.8f, 1.0f},
                      FollowCase{"in the part's own space", {1, -1, 0}, false, 45, 0, 0.8f, 1.0f},
                      FollowCase{"inverted", {}, true, 45, 0, 0.8f, -1.0f},
                      FollowCase{"two frames after the lift", {}, false, 45, 2, 0.5f, 0.25f},
                      FollowCase{"a return factor over one", {}, false, 45, 1, 1.5f, 1.0f}),
    salon::testing::CaseName());

}  // namespace
