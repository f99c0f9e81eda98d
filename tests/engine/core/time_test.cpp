// The frame clock: frame count, game time and the smoothed frame time.
#include "engine/core/time.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(Time, CountsFramesAndAddsUpTheirDurations) {
    Time t;
    EXPECT_EQ(t.frameCount(), 0u);
    t.BeginFrame(0.1f);
    t.BeginFrame(0.25f);
    EXPECT_EQ(t.frameCount(), 2u);
    EXPECT_FLOAT_EQ(t.deltaTime(), 0.25f);
    EXPECT_NEAR(t.time(), 0.35, 1e-6);
}

// A running average over the last ten frames: one slow frame moves it by a tenth of the step,
// and it is forgotten ten frames later.
TEST(Time, SmoothedFrameTimeIsTheAverageOfTheLastTenFrames) {
    Time t;
    t.BeginFrame(0.2f);
    EXPECT_FLOAT_EQ(t.smoothDeltaTime(), 0.2f) << "the first frame is its own average";
    t.BeginFrame(0.1f);
    EXPECT_FLOAT_EQ(t.smoothDeltaTime(), 0.15f);
    for (int i = 0; i < 8; ++i) t.BeginFrame(0.1f);
    EXPECT_NEAR(t.smoothDeltaTime(), 0.11f, 1e-6f);
    t.BeginFrame(0.1f);
    EXPECT_NEAR(t.smoothDeltaTime(), 0.1f, 1e-6f);
    t.BeginFrame(0.6f);
    EXPECT_NEAR(t.smoothDeltaTime(), 0.15f, 1e-6f);
    EXPECT_FLOAT_EQ(t.deltaTime(), 0.6f);
}

}  // namespace
