/*
 * Checks the curler, straightener and frizzer side by side, since they share their reach rule and
 * stroke behaviour. The reach tests apply one tool to a single strand and read its factors and
 * grab flag. The stroke tests take the tool from a customer's holder and run Action, then
 * SetActive(false), then Action again, watching the strands, the tool's own sound loop and the
 * steam that all three share.
 */
#include "game/tools/tool_curl_straighten_frizz.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "game/hair/strand_fixture.h"
#include "game/tools/case_name.h"
#include "game/tools/heat_tool_fixture.h"
#include "game/tools/tool_stroke_fixture.h"

using namespace salon;
using salon::testing::HeatTool;
using salon::testing::StrandTest;

namespace {

// One finger position against one strand. The held flag is what the strand carries into the call,
// as if the tool had caught it the frame before, and it widens the reach of the two irons.
struct ReachCase {
    const char* what;
    HeatTool tool;
    bool held;
    glm::vec2 finger;  // a length-1.0 strand rests at (0,0), (0,0.25), (0,0.5), (0,0.75)
    bool touched;
};

class HeatReachTest : public StrandTest, public ::testing::WithParamInterface<ReachCase> {};

}  // namespace

// Each tool changes something on every strand it touches (a straight strand under the
// straightener bounces), so "touched" shows in the factors or in the bounce.
TEST_P(HeatReachTest, TouchesWithinReachOfTheRootOrTheMiddlePointsOnly) {
    const ReachCase& c = GetParam();
    Hair* hair = MakeStrand(1.0f);
    // Starting halfway leaves room for a change by either iron; a strand with no curl would give
    // the straightener nothing to lower.
    hair->curlFactor = 0.5f;
    hair->wasGrabbedLastFrame = c.held;
    auto tool = salon::testing::MakeHeatTool(c.tool);
    salon::testing::HeatStrand(*tool, c.tool, glm::vec3(c.finger, 0.0f), hair, 0.1f);
    EXPECT_EQ(hair->curlFactor != 0.5f || hair->frizzFactor != 0.0f, c.touched);
    // The irons hold on to what they touch; the frizzer never does.
    const bool holds = c.tool != HeatTool::Frizzer && c.touched;
    // A miss does not clear the flag: the curler case at 0.41 goes in held, is not touched and
    // must come out still held.
    EXPECT_EQ(hair->wasGrabbedLastFrame, c.held || holds);
}

INSTANTIATE_TEST_SUITE_P(
    Reach, HeatReachTest,
    ::testing::Values(
        ReachCase{"curler 0.19 beside the root", HeatTool::Curler, false, {0.19f, 0.0f}, true},
        ReachCase{"curler 0.21 beside the middle", HeatTool::Curler, false, {0.21f, 0.5f}, false},
        ReachCase{"curler holding, 0.39 beside", HeatTool::Curler, true, {0.39f, 0.5f}, true},
        ReachCase{"curler holding, 0.41 beside", HeatTool::Curler, true, {0.41f, 0.5f}, false},
        ReachCase{"curler just beyond the tip", HeatTool::Curler, false, {0.0f, 0.8f}, false},
        ReachCase{"straightener 0.21 beside", HeatTool::Straightener, false, {0.21f, 0.25f}, false},
        ReachCase{"straightener holding, 0.39 beside",
                  HeatTool::Straightener,
                  true,
                  {0.39f, 0.25f},
                  true},
        ReachCase{
            "straightener just beyond the tip", HeatTool::Straightener, false, {0.0f, 0.8f}, false},
        ReachCase{"frizzer 0.19 beside", HeatTool::Frizzer, false, {0.19f, 0.5f}, true},
        ReachCase{
            "frizzer 0.3 beside, even once held", HeatTool::Frizzer, true, {0.3f, 0.5f}, false},
        ReachCase{"frizzer just beyond the tip", HeatTool::Frizzer, false, {0.0f, 0.8f}, false}),
    salon::testing::CaseName());

TEST_F(StrandTest, HeatToolsNeverChangeAShavedStrand) {
    for (HeatTool kind : {HeatTool::Curler, HeatTool::Straightener, HeatTool::Frizzer}) {
        Hair* hair = MakeStrand(1.0f);
        hair->isShaved = true;
        hair->curlFactor = 0.5f;
        hair->frizzFactor = 0.0f;
        auto tool = salon::testing::MakeHeatTool(kind);
        // The finger lies exactly on the strand's second point, so distance cannot be the reason
        // that nothing happens.
        salon::testing::HeatStrand(*tool, kind, glm::vec3(0.0f, 0.25f, 0.0f), hair, 0.1f);
        EXPECT_FLOAT_EQ(hair->curlFactor, 0.5f);
        EXPECT_EQ(hair->bounceFrame, 0);
        EXPECT_FALSE(hair->wasGrabbedLastFrame);
    }
}

namespace {

// The loop is a pointer to a member of ToolSounds, so a case can name its sound before any
// ToolSounds exists. The straightener's case starts with curl 0.5 to have something to straighten.
struct StrokeCase {
    const char* what;
    ActiveTool tool;
    engine::Ref<engine::AudioSource> ToolSounds::*loop;
    float startCurl, startFrizz;
};

// A customer of three strands, the steam and the heat tools' loops.
class HeatStrokeTest : public salon::testing::ToolStrokeTest,
                       public ::testing::WithParamInterface<StrokeCase> {
  protected:
    // The steam and all three loops are in place before the customer, whose holder brings the
    // tools that use them.
    void SetUp() override {
        ToolStrokeTest::SetUp();
        steam = MakeEffect("CurlSteamParticle");
        for (auto* field : {&sounds->curl, &sounds->straighten, &sounds->frizz}) MakeLoop(*field);
        MakeCustomer(3);
    }

    engine::ParticleSystem* steam = nullptr;
};

}  // namespace

TEST_P(HeatStrokeTest, StrokeStylesTheStrandsInReachFadesItsLoopInAndSteamsAtTheFinger) {
    const StrokeCase& c = GetParam();
    for (Hair* hair : holder->hairs) {
        hair->curlFactor = c.startCurl;
        hair->frizzFactor = c.startFrizz;
    }
    ToolImplementation* tool = holder->toolImplementations[c.tool].get();
    ASSERT_NE(tool, nullptr);
    // Strands stand at x = 0, 0.1 and 0.2: the finger is 0.05, 0.15 and 0.25 from them.
    const Hair* first = holder->hairs[0];
    const glm::vec3 finger =
        first->transform()->TransformPoint({first->p[1], 0.0f}) - glm::vec3(0.05f, 0.0f, 0.0f);
    tool->Action(finger, finger, kDt);

    // With a reach of 0.2 the strands at 0.05 and 0.15 are styled and the one at 0.25 is left out.
    // The bounce counts as a change as well, since a straight strand can answer with that alone.
    for (int k = 0; k < 3; ++k) {
        const Hair* hair = holder->hairs[k];
        const bool changed = hair->curlFactor != c.startCurl || hair->frizzFactor != c.startFrizz ||
                             hair->bounceFrame > 0;
        EXPECT_EQ(changed, k < 2) << k;
    }
    // Heat tools ask for no settle frames, unlike the dryer, which sets this to 10.
    EXPECT_EQ(holder->hairUpdates, 0);
    const engine::AudioSource* loop = (sounds->*c.loop).get();
    EXPECT_TRUE(loop->isPlaying());
    EXPECT_LT(loop->volume, 1.0f);  // fading in
    EXPECT_TRUE(steam->isEmitting());
    // The steam follows the finger in x and y but keeps its own depth of 0.3.
    EXPECT_EQ(steam->transform()->position(), glm::vec3(finger.x, finger.y, 0.3f));

    Step();  // puffs rise
    tool->SetActive(false);
    EXPECT_FALSE(steam->isEmitting());
    ASSERT_TRUE(steam->isPlaying());  // the last puffs are still in the air...
    tool->Action(finger, finger, kDt);
    EXPECT_TRUE(steam->isEmitting());  // ...and the next stroke steams all the same
}

INSTANTIATE_TEST_SUITE_P(
    Tools, HeatStrokeTest,
    ::testing::Values(StrokeCase{"curler", kCurl, &ToolSounds::curl, 0.0f, 0.0f},
                      StrokeCase{"straightener", kStraighten, &ToolSounds::straighten, 0.5f, 0.0f},
                      StrokeCase{"frizzer", kFrizz, &ToolSounds::frizz, 0.0f, 0.0f}),
    salon::testing::CaseName());
