#include "game/tools/tool_grow.h"

#include <gtest/gtest.h>

#include "game/hair/strand_fixture.h"
#include "game/tools/case_name.h"
#include "game/tools/hair_length_tool_fixture.h"
#include "game/tools/tool_razor.h"
#include "game/tools/tool_shave.h"

using namespace salon;
using salon::testing::HairLengthToolTest;
using salon::testing::StrandTest;

namespace {

constexpr float kDt = 0.1f;

struct ReachCase {
    const char* what;
    bool mustache;
    glm::vec2 finger;  // strand's local space; it rests at (0,0) (0,.25) (0,.5) (0,.75)
    bool grows;
};

class GrowReachTest : public StrandTest, public ::testing::WithParamInterface<ReachCase> {};

}  // namespace

// The reach widens by 0.02 per point: 0.12, 0.14, 0.16 and 0.18 around p[0] .. p[3].
TEST_P(GrowReachTest, GrowsWithinTheBiasedReachOfAControlPoint) {
    const ReachCase& c = GetParam();
    Hair* hair = MakeStrand(1.0f, c.mustache, c.mustache);
    hair->length = 1.0f;
    hair->maxLength = 1.3f;
    ToolGrow grow;
    grow.Grow(glm::vec3(c.finger, 0.0f), hair, kDt);
    EXPECT_FLOAT_EQ(hair->length, c.grows ? 1.0f + ToolGrow::kGrowthPerSecond * kDt : 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Reach, GrowReachTest,
    ::testing::Values(ReachCase{"0.119 beside the root", false, {0.119f, 0.0f}, true},
                      ReachCase{"0.121 beside the root", false, {0.121f, 0.0f}, false},
                      ReachCase{"0.17 beside the tip", false, {0.17f, 0.75f}, true},
                      ReachCase{"0.19 beside the tip", false, {0.19f, 0.75f}, false},
                      ReachCase{"mustache 0.029 beside the root", true, {0.029f, 0.0f}, true},
                      ReachCase{"mustache 0.031 beside the root", true, {0.031f, 0.0f}, false}),
    salon::testing::CaseName());

TEST_F(StrandTest, GrowLengthensByFrameTimeUpToTheInstalledLengthThenBounces) {
    Hair* hair = MakeStrand(1.3f);
    hair->length = 0.5f;
    hair->growFrame = 4;
    ToolGrow grow;
    const glm::vec3 onRoot(0.0f);
    int frames = 0;
    while (hair->length < hair->maxLength) {
        grow.Grow(onRoot, hair, kDt);
        ASSERT_EQ(hair->growFrame, 0);  // direct growth replaces the growth frames
        ASSERT_LT(++frames, 20);
    }
    EXPECT_EQ(frames, 10);  // 0.8 to grow at 0.084 a frame
    EXPECT_LT(hair->length, hair->maxLength + ToolGrow::kGrowthPerSecond * kDt);
    EXPECT_FLOAT_EQ(glm::distance(hair->p[2], hair->p[3]), 0.25f * hair->length);

    const float full = hair->length;
    grow.Grow(onRoot, hair, kDt);
    EXPECT_FLOAT_EQ(hair->length, full);
    EXPECT_EQ(hair->bounceFrame, 9);  // the bounce started and ran its first frame
    EXPECT_GT(glm::distance(hair->p[2], hair->p[3]), 0.25f * full);
}

struct ComebackCase {
    const char* what;
    float shaveFactor;  // before the touch
    float length;       // right after it, one growth frame included
};

class GrowComebackTest : public StrandTest, public ::testing::WithParamInterface<ComebackCase> {};

TEST_P(GrowComebackTest, AShavedStubComesBackAsAVisibleStrandThatGoesOnGrowing) {
    const ComebackCase& c = GetParam();
    Hair* hair = MakeStrand(1.3f);
    hair->length = ToolRazor::kShortestTrim;
    hair->ResetHair();
    ToolRazor().Razor(glm::vec3(0.0f), glm::vec3(0.0f), hair, kDt);  // out of sight
    ASSERT_TRUE(hair->customLineRenderer->isInvisible);
    ASSERT_FLOAT_EQ(hair->length, ToolShave::kStubLength);
    hair->shaveFactor = c.shaveFactor;

    ToolGrow().Grow(glm::vec3(0.0f), hair, kDt);
    EXPECT_FALSE(hair->isShaved);
    EXPECT_FALSE(hair->customLineRenderer->isInvisible);
    EXPECT_FLOAT_EQ(hair->shaveFactor, c.shaveFactor + 0.08f);
    EXPECT_NEAR(hair->length, c.length, 1e-6f);
    EXPECT_EQ(hair->growFrame, 9);
    // Drawn with a curl frame again: the even vertex of the tip reaches v = 1.
    const CustomLineRenderer& ribbon = *hair->customLineRenderer;
    EXPECT_FLOAT_EQ((*ribbon.uv)[ribbon.indexOffset + 2 * kPointsPerHair - 2].y, 1.0f);

    for (int frame = 0; frame < 12; ++frame) hair->UpdateHair();  // the growth frames run out
    EXPECT_NEAR(hair->length, c.length + 9 * 0.005f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Stubs, GrowComebackTest,
    ::testing::Values(ComebackCase{"freshly shaved", 0.0f, 0.08f + 0.007f + 0.005f},
                      // Regrown often enough, a stub comes back a little shorter.
                      ComebackCase{"regrown many times", 0.95f, 0.08f + 0.007f - 0.03f + 0.005f}),
    salon::testing::CaseName());

class GrowHangTest : public StrandTest, public ::testing::WithParamInterface<float> {};

// The strand's root turned about the view axis: out of the top of the head, out of either
// side, out of the lower back of the head.
TEST_P(GrowHangTest, AShavedStrandComesBackHangingDownFromItsRoot) {
    Hair* hair = MakeStrand(1.3f);
    hair->transform()->SetEulerAngles({0.0f, 0.0f, GetParam()});
    hair->length = ToolRazor::kShortestTrim;
    hair->ResetHair();
    ToolRazor().Razor(glm::vec3(0.0f), glm::vec3(0.0f), hair, kDt);
    ASSERT_TRUE(hair->isShaved);

    ToolGrow grow;
    for (int frame = 0; frame < 30; ++frame) grow.Grow(glm::vec3(0.0f), hair, 1.0f / 60.0f);
    const StrandSpace& space = hair->space();
    for (int i = 1; i < 4; ++i)
        EXPECT_LT(space.ToWorld({hair->p[i], 0.0f}).y, space.ToWorld({hair->p[i - 1], 0.0f}).y)
            << "point " << i << " below the one before";
    const float drawnTip = space.ToWorld(hair->customLineRenderer->m_Points.back().position).y;
    EXPECT_LT(drawnTip, -0.5f * hair->length) << "the drawn strand hangs from its root";
}

INSTANTIATE_TEST_SUITE_P(Roots, GrowHangTest, ::testing::Values(0.0f, 90.0f, -90.0f, 150.0f));

TEST_F(HairLengthToolTest, TheBottleLoopsItsSoundAndAsksForSettlingFrames) {
    auto* grow = Tool<ToolGrow>(kGrow);
    const glm::vec3 away(5.0f, 5.0f, 0.0f);
    grow->Action(away, away, kDt);  // heard even where nothing grows
    EXPECT_TRUE(sounds->grow->isPlaying());
    EXPECT_EQ(holder->hairUpdates, 10);

    Strand(2)->length = 0.5f;
    grow->Action(WorldOf(2, 0), WorldOf(2, 0), kDt);
    EXPECT_FLOAT_EQ(Strand(2)->length, 0.5f + ToolGrow::kGrowthPerSecond * kDt);
    EXPECT_FLOAT_EQ(Strand(3)->length, 1.3f);  // 0.1 away, but already full: bounces
    EXPECT_EQ(Strand(3)->bounceFrame, 9);
}
