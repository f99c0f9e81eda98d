/*
 * Checks how the razor shortens a strand, when it takes one out of sight and when it is heard.
 * Razor works on one strand in local space and returns whether the finger touched it, even on
 * frames that trim nothing. wasGrabbedLastFrame on the strand limits a touch to one trim, so the
 * tests clear it by hand to imitate a lifted finger. The last test goes through Action, where the
 * tool itself remembers whether the touch has already been heard.
 */
#include "game/tools/tool_razor.h"

#include <gtest/gtest.h>

#include "game/hair/strand_fixture.h"
#include "game/tools/case_name.h"
#include "game/tools/hair_length_tool_fixture.h"

using namespace salon;
using salon::testing::HairLengthToolTest;
using salon::testing::StrandTest;

namespace {

struct ReachCase {
    const char* what;
    glm::vec2 finger;  // the strand's local space; it rests at (0,0) (0,.125) (0,.25) (0,.375)
    bool touches;
};

class RazorReachTest : public StrandTest, public ::testing::WithParamInterface<ReachCase> {};

}  // namespace

TEST_P(RazorReachTest, TouchesWithinReachOfAControlPoint) {
    const ReachCase& c = GetParam();
    Hair* hair = MakeStrand(0.5f);
    ToolRazor razor;
    const glm::vec3 finger(c.finger, 0.0f);
    EXPECT_EQ(razor.Razor(finger, finger, hair, 0.1f), c.touches);
    EXPECT_FLOAT_EQ(hair->length, c.touches ? 0.5f - ToolRazor::kTrim : 0.5f);
}

// The distance is taken to the nearest control point, not to the drawn line, and 0.05 itself is
// already out of reach.
INSTANTIATE_TEST_SUITE_P(
    Reach, RazorReachTest,
    ::testing::Values(ReachCase{"0.049 beside the tip", {0.049f, 0.375f}, true},
                      ReachCase{"0.05 beside the tip", {0.05f, 0.375f}, false},
                      ReachCase{"0.049 below the root", {0.0f, -0.049f}, true},
                      // Between two points, 0.0625 from each, though right on the strand.
                      ReachCase{"on the strand between points", {0.0f, 0.3125f}, false}),
    salon::testing::CaseName());

TEST_F(StrandTest, RazorTrimsOncePerTouchHoweverLongItRests) {
    Hair* hair = MakeStrand(0.5f);
    ToolRazor razor;
    // A copy of the tip's place before the trim. The tip then draws back by 0.75 * 0.049, about
    // 0.037, so the resting finger stays within the reach and each of the 30 frames still reports
    // a touch.
    const glm::vec3 onTip(hair->p[3], 0.0f);
    for (int frame = 0; frame < 30; ++frame) EXPECT_TRUE(razor.Razor(onTip, onTip, hair, 0.1f));
    EXPECT_FLOAT_EQ(hair->length, 0.5f - ToolRazor::kTrim);
    EXPECT_TRUE(hair->wasGrabbedLastFrame);

    hair->wasGrabbedLastFrame = false;  // the finger lifted
    const glm::vec3 onRoot(0.0f);
    EXPECT_TRUE(razor.Razor(onRoot, onRoot, hair, 0.1f));
    EXPECT_FLOAT_EQ(hair->length, 0.5f - 2.0f * ToolRazor::kTrim);
}

TEST_F(StrandTest, RazorLeavesAShortStraightStrandAndThenTakesItOutOfSight) {
    Hair* hair = MakeStrand(0.1f);
    // The strand starts bent, curled, frizzy and damp, so the zeros checked below come from the
    // razor and not from a fresh strand.
    hair->p[3] += glm::vec2(0.01f, 0.0f);
    hair->curlFactor = 0.6f;
    hair->frizzFactor = 0.3f;
    hair->wetFactor = 0.3f;
    ToolRazor razor;
    const glm::vec3 onRoot(0.0f);
    ASSERT_TRUE(razor.Razor(onRoot, onRoot, hair, 0.1f));  // 0.1 - 0.049 is too short to keep
    // The 0.051 that would remain is not used; the length is set to kShortestTrim.
    EXPECT_FLOAT_EQ(hair->length, ToolRazor::kShortestTrim);
    EXPECT_FALSE(hair->isShaved);
    EXPECT_FLOAT_EQ(hair->p[3].x, 0.0f);
    EXPECT_FLOAT_EQ(hair->curlFactor, 0.0f);
    EXPECT_FLOAT_EQ(hair->frizzFactor, 0.0f);
    EXPECT_FLOAT_EQ(hair->wetFactor, 0.0f);

    // Short strands go on the next touching frame, even within the same touch.
    ASSERT_TRUE(razor.Razor(onRoot, onRoot, hair, 0.1f));
    EXPECT_TRUE(hair->isShaved);
    EXPECT_TRUE(hair->customLineRenderer->isInvisible);
    // tool_grow_test.cpp expects ToolShave::kStubLength after the same step, so the two constants
    // have to agree.
    EXPECT_FLOAT_EQ(hair->length, ToolRazor::kTrimmableLength);
    const CustomLineRenderer& ribbon = *hair->customLineRenderer;
    // Each ribbon point has two vertices, counted from indexOffset, hence twice kPointsPerHair.
    for (int v = 0; v < 2 * kPointsPerHair; ++v)
        ASSERT_EQ((*ribbon.uv)[ribbon.indexOffset + v], glm::vec2(0.0f)) << v;

    // Out of sight, out of the razor's reach.
    hair->wasGrabbedLastFrame = false;
    EXPECT_FALSE(razor.Razor(onRoot, onRoot, hair, 0.1f));
}

TEST_F(StrandTest, RazorTakesAShavedStubOutOfSight) {
    Hair* stub = MakeStrand(0.5f);
    // At 0.5 an unshaved strand would only lose kTrim; the shaved flag sends it straight out of
    // sight, whatever its length.
    stub->isShaved = true;
    ToolRazor razor;
    ASSERT_TRUE(razor.Razor(glm::vec3(0.0f), glm::vec3(0.0f), stub, 0.1f));
    EXPECT_TRUE(stub->customLineRenderer->isInvisible);
    EXPECT_FLOAT_EQ(stub->length, ToolRazor::kTrimmableLength);
}

TEST_F(HairLengthToolTest, TheFirstTrimmingFrameIsHeardEvenWithTheFingerStillLaterOnesOnlyMoving) {
    auto* razor = Tool<ToolRazor>(kRazor);
    const glm::vec3 onTip = WorldOf(0, 3);
    const glm::vec3 away(5.0f, 5.0f, 0.0f);
    razor->Action(away, away - glm::vec3(0.5f, 0.0f, 0.0f), kDt);  // moving, touching nothing
    EXPECT_EQ(SharedSoundsPlaying(), 0);

    // Ending the touch makes the next trimming frame a first one again, which is heard without any
    // movement.
    razor->SetActive(false);  // a new touch
    razor->Action(onTip, onTip, kDt);
    EXPECT_EQ(SharedSoundsPlaying(), 1);
    // Silenced so that the next counts show only what later calls start.
    StopSharedSounds();
    razor->Action(onTip, onTip, kDt);  // still: not heard again
    EXPECT_EQ(SharedSoundsPlaying(), 0);
    razor->Action(onTip, onTip - glm::vec3(0.02f, 0.0f, 0.0f), kDt);
    EXPECT_EQ(SharedSoundsPlaying(), 1);
    // Moving again while a sound still plays starts no second one.
    razor->Action(onTip, onTip - glm::vec3(0.02f, 0.0f, 0.0f), kDt);
    EXPECT_EQ(SharedSoundsPlaying(), 1);  // one of the four at a time

    // Four calls had the finger on the tip, but they belong to one touch and so trim once.
    EXPECT_FLOAT_EQ(Strand(0)->length, 1.3f - ToolRazor::kTrim);
    EXPECT_EQ(PiecesInScene(), 1);  // the last six points fell away once
}
