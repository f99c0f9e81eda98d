/*
 * Runs the straightener for one frame per case through the shared heat rule check, covering the
 * order of frizz and curl and when a strand bounces.
 */
#include "game/tools/tool_straighten.h"

#include <gtest/gtest.h>

#include "game/tools/case_name.h"
#include "game/tools/heat_rule_case.h"

using namespace salon;
using salon::testing::HeatRuleCase;
using salon::testing::HeatTool;

namespace {

class StraightenRuleTest : public salon::testing::HeatRuleTest,
                           public ::testing::WithParamInterface<HeatRuleCase> {};

}  // namespace

TEST_P(StraightenRuleTest, TakesTheFrizzOutThenTheCurlAndAStraightStrandBounces) {
    ExpectOneFrame(HeatTool::Straightener, GetParam());
}

// Frizz 0.5 falls by 0.06 to 0.44 while the curl waits; without frizz the curl falls likewise.
// 0.05 stops at 0, and the bounce needs both at zero.
INSTANTIATE_TEST_SUITE_P(
    Frames, StraightenRuleTest,
    ::testing::Values(
        HeatRuleCase{"frizz goes first", 0.5f, 0.5f, 0.1f, 0.5f, 0.44f, false},
        HeatRuleCase{"then the curl", 0.5f, 0.0f, 0.1f, 0.44f, 0.0f, false},
        HeatRuleCase{"last curl goes and bounces", 0.05f, 0.0f, 0.1f, 0.0f, 0.0f, true},
        HeatRuleCase{"last frizz goes and bounces", 0.0f, 0.05f, 0.1f, 0.0f, 0.0f, true},
        HeatRuleCase{"last frizz over curl, no bounce", 0.5f, 0.05f, 0.1f, 0.5f, 0.0f, false},
        HeatRuleCase{"straight strand bounces", 0.0f, 0.0f, 0.1f, 0.0f, 0.0f, true}),
    salon::testing::CaseName());
