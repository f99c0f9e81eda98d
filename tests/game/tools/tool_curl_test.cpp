/*
 * One table row per case drives a single frame through ExpectOneFrame, and a longer run then holds
 * the curler on a strand to follow its ribbon frames from frizz through straight to full curl.
 */
#include "game/tools/tool_curl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "game/tools/case_name.h"
#include "game/tools/heat_rule_case.h"

using namespace salon;
using salon::testing::HeatRuleCase;
using salon::testing::HeatTool;

namespace {

class CurlRuleTest : public salon::testing::HeatRuleTest,
                     public ::testing::WithParamInterface<HeatRuleCase> {};

}  // namespace

TEST_P(CurlRuleTest, TakesTheFrizzOutFirstThenCurlsUpToAFullCurlThatBounces) {
    ExpectOneFrame(HeatTool::Curler, GetParam());
}

// The first three numbers are curl, frizz and frame time, the next two the expected curl and
// frizz. Frizz falls by 1.8 a second (0.9 - 0.18 = 0.72), curl rises by 0.6 (0.5 + 0.06 = 0.56).
INSTANTIATE_TEST_SUITE_P(
    Frames, CurlRuleTest,
    ::testing::Values(HeatRuleCase{"frizz goes first", 0.2f, 0.9f, 0.1f, 0.2f, 0.72f, false},
                      HeatRuleCase{"last frizz goes, no curl yet", 0.0f, 0.1f, 0.1f, 0.0f, 0.0f,
                                   false},
                      HeatRuleCase{"curls", 0.5f, 0.0f, 0.1f, 0.56f, 0.0f, false},
                      HeatRuleCase{"curling past 1 bounces", 0.98f, 0.0f, 0.1f, 1.0f, 0.0f, true},
                      HeatRuleCase{"full curl bounces", 1.0f, 0.0f, 0.1f, 1.0f, 0.0f, true}),
    salon::testing::CaseName());

TEST_F(CurlRuleTest, HeldOnAFrizzyStrandTheFramesRunDownTheFrizzFramesThenUpTheCurlFrames) {
    // At 60 frames a second, 0.9 frizz is gone in 0.5 s and a full curl takes 1.67 s more.
    Hair* hair = MakeStrand(1.0f);
    hair->frizzFactor = 0.9f;
    ToolCurl curler;
    std::vector<int> frames;
    // 140 frames last 2.33 s, longer than the 0.5 s and 1.67 s together, so the full curl is
    // reached inside the loop.
    for (int i = 0; i < 140; ++i) {
        curler.Curl({0.0f, 0.5f, 0.0f}, hair, 1.0f / 60.0f);
        frames.push_back(hair->customLineRenderer->index);
    }
    const auto straight = std::find(frames.begin(), frames.end(), 0);
    ASSERT_NE(straight, frames.end());
    // 0.5 s is 30 frames; the tolerance of one absorbs rounding in the summed steps.
    EXPECT_NEAR(straight - frames.begin(), 30, 1);
    EXPECT_TRUE(std::is_sorted(frames.begin(), straight, std::greater<>()));
    EXPECT_GE(frames.front(), 64);
    EXPECT_TRUE(std::is_sorted(straight, frames.end()));
    const auto curled = std::find(frames.begin(), frames.end(), 63);
    ASSERT_NE(curled, frames.end());
    EXPECT_NEAR(curled - straight, 100, 1);
    EXPECT_FLOAT_EQ(hair->curlFactor, 1.0f);
}
