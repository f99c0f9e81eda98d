#pragma once
// One frame of a heat tool on a strand touched at its middle: the factors before and after,
// and whether the strand bounced. The curler, straightener and frizzer tests share the table
// shape and the check.
#include <gtest/gtest.h>

#include "game/hair/strand_fixture.h"
#include "game/tools/heat_tool_fixture.h"

namespace salon::testing {

struct HeatRuleCase {
    const char* what;
    float curl, frizz;            // before
    float dt;                     // smoothed frame time
    float curlAfter, frizzAfter;  // after one frame
    bool bounces;
};

class HeatRuleTest : public StrandTest {
  protected:
    void ExpectOneFrame(HeatTool kind, const HeatRuleCase& c) {
        Hair* hair = MakeStrand(1.0f);
        hair->curlFactor = c.curl;
        hair->frizzFactor = c.frizz;
        auto tool = MakeHeatTool(kind);
        HeatStrand(*tool, kind, {0.0f, 0.5f, 0.0f}, hair, c.dt);
        EXPECT_NEAR(hair->curlFactor, c.curlAfter, 1e-5f);
        EXPECT_NEAR(hair->frizzFactor, c.frizzAfter, 1e-5f);
        // A bounce starts at 10 and its first frame runs at once.
        EXPECT_EQ(hair->bounceFrame, c.bounces ? 9 : 0);
        const int frame = hair->frizzFactor > hair->curlFactor
                              ? static_cast<int>(hair->frizzFactor * 63.0f) + 64
                              : static_cast<int>(hair->curlFactor * 63.0f);
        EXPECT_EQ(hair->customLineRenderer->index, frame);
    }
};

}  // namespace salon::testing
