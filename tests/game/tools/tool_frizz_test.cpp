/*
 * Mirrors the curler's tests for the frizzer: a table checks what one frame does to curl, frizz
 * and bounce, and a held touch checks that a running bounce is not started over.
 */
#include "game/tools/tool_frizz.h"

#include <gtest/gtest.h>

#include "game/tools/case_name.h"
#include "game/tools/heat_rule_case.h"

using namespace salon;
using salon::testing::HeatRuleCase;
using salon::testing::HeatTool;

namespace {

class FrizzRuleTest : public salon::testing::HeatRuleTest,
                      public ::testing::WithParamInterface<HeatRuleCase> {};

}  // namespace

TEST_P(FrizzRuleTest, TakesTheCurlOutFirstThenFrizzesAndAFullFrizzBounces) {
    ExpectOneFrame(HeatTool::Frizzer, GetParam());
}

// Curl falls by 1.8 a second, frizz rises by 0.6. When 0.1 of curl is left, the step of 0.18 stops
// at zero and the rest is not spent on frizz.
INSTANTIATE_TEST_SUITE_P(
    Frames, FrizzRuleTest,
    ::testing::Values(
        HeatRuleCase{"curl goes first", 0.9f, 0.2f, 0.1f, 0.72f, 0.2f, false},
        HeatRuleCase{"last curl goes, no frizz yet", 0.1f, 0.0f, 0.1f, 0.0f, 0.0f, false},
        HeatRuleCase{"frizzes", 0.0f, 0.5f, 0.1f, 0.0f, 0.56f, false},
        HeatRuleCase{"frizzing past 1 bounces", 0.0f, 0.98f, 0.1f, 0.0f, 1.0f, true},
        HeatRuleCase{"full frizz bounces", 0.0f, 1.0f, 0.1f, 0.0f, 1.0f, true},
        // The full frizz is checked whatever else the frame did.
        HeatRuleCase{"full frizz over curl bounces", 0.5f, 1.0f, 0.1f, 0.32f, 1.0f, true}),
    salon::testing::CaseName());

TEST_F(FrizzRuleTest, HeldOnAFullFrizzTheBounceRunsOnWithoutRestarting) {
    Hair* hair = MakeStrand(1.0f);
    hair->frizzFactor = 1.0f;
    ToolFrizz frizzer;
    for (int frame = 1; frame <= 4; ++frame) {
        frizzer.Frizz({0.0f, 0.5f, 0.0f}, hair, 0.1f);
        // The counter reads 9, 8, 7, 6. A bounce restarted on each frame would read 9 every time.
        EXPECT_EQ(hair->bounceFrame, 10 - frame);
    }
    EXPECT_FLOAT_EQ(hair->frizzFactor, 1.0f);
}
