/*
 * Checks which of a strand's four colours the spray replaces, what it puts there and how the cloud
 * and sound follow a touch. The colours come from SharedGameState, so a test that expects paint
 * fills that state before it calls the tool. Paint works on one strand in local space and picks
 * the points within reach; PaintIndex sets the colour of a single point. Action, given world
 * positions, paints the strands of the holder and also drives the cloud, whose colour is taken
 * once when emission starts.
 */
#include "game/tools/tool_paint.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "game/core/shared_game_state.h"
#include "game/hair/strand_fixture.h"
#include "game/tools/case_name.h"
#include "game/tools/tool_stroke_fixture.h"

using namespace salon;
using engine::Color32;
using salon::testing::StrandTest;

namespace {

// The colours of a rainbow can, one per part of the strand, and its cloud.
void PickRainbowColours() {
    // The five colours differ from one another, so a colour that lands on the wrong part of the
    // strand, or the cloud, shows up in the comparisons.
    SharedGameState& state = SharedGameState::Instance();
    state.activeColor = {1.0f, 0.0f, 0.0f, 1.0f};
    state.activeCenterColor1 = {0.0f, 1.0f, 0.0f, 1.0f};
    state.activeCenterColor2 = {0.0f, 0.0f, 1.0f, 1.0f};
    state.activeTipColor = {0.9f, 0.9f, 0.0f, 1.0f};
    state.activeCanColor = {1.0f, 0.0f, 1.0f, 1.0f};
}

/// The four strand colours the spray gives, each with the strand's own offset.
std::array<Color32, 4> Sprayed(const Hair& hair) {
    // The base and the first middle colour use the root-side offset, the second middle and the tip
    // the tip-side one. Both sides of the comparison go through offsetColor; the offset arithmetic
    // itself is checked with plain numbers in the PaintIndex test.
    const SharedGameState& state = SharedGameState::Instance();
    return {Hair::offsetColor(state.activeColor, hair.colorOffsetBase),
            Hair::offsetColor(state.activeCenterColor1, hair.colorOffsetBase),
            Hair::offsetColor(state.activeCenterColor2, hair.colorOffsetTip),
            Hair::offsetColor(state.activeTipColor, hair.colorOffsetTip)};
}

std::array<Color32, 4> ColoursOf(const Hair& hair) {
    // Same order as Sprayed and as PaintCase::painted, so the arrays can be compared index by
    // index.
    return {hair.baseColor, hair.centerColor1, hair.centerColor2, hair.tipColor};
}

struct PaintCase {
    const char* what;
    float length;
    bool shaved, invisible;
    glm::vec2 finger;             // strand's local space
    // An empty initialiser makes all four false, which stands for a spray that misses.
    std::array<bool, 4> painted;  // base, middle 1, middle 2, tip
};

class PaintReachTest : public StrandTest, public ::testing::WithParamInterface<PaintCase> {};

}  // namespace

// A length-1.0 strand rests at (0,0), (0,0.25), (0,0.5), (0,0.75).
TEST_P(PaintReachTest, PaintsEachControlPointThatComesNearerThanTheBestSoFar) {
    const PaintCase& c = GetParam();
    PickRainbowColours();
    Hair* hair = MakeStrand(c.length);
    hair->isShaved = c.shaved;
    hair->customLineRenderer->isInvisible = c.invisible;
    const std::array<Color32, 4> before = ColoursOf(*hair);
    // Copied before painting, so that a miss can be shown to leave each ribbon colour alone.
    const auto ribbonBefore = hair->customLineRenderer->m_Points;
    ToolPaint spray;
    spray.Paint(glm::vec3(c.finger, 0.0f), hair, 0.1f);

    const std::array<Color32, 4> now = ColoursOf(*hair), sprayed = Sprayed(*hair);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(now[i], c.painted[i] ? sprayed[i] : before[i]) << i;
    const auto& ribbon = hair->customLineRenderer->m_Points;
    if (c.painted == std::array<bool, 4>{}) {
        for (std::size_t j = 0; j < ribbon.size(); ++j)
            EXPECT_EQ(ribbon[j].color, ribbonBefore[j].color) << j;
    } else if (!c.shaved) {
        EXPECT_EQ(ribbon.back().color, now[3]);  // the ribbon shows the new gradient
    }
}

INSTANTIATE_TEST_SUITE_P(
    Reach, PaintReachTest,
    ::testing::Values(
        PaintCase{"on the tip", 1.0f, false, false, {0.0f, 0.75f}, {false, false, false, true}},
        PaintCase{"on the root", 1.0f, false, false, {0.0f, 0.0f}, {true, false, false, false}},
        // 0.125 - 0.01 from p[1], then 0.125 - 0.02 from p[2]: both improve on the best.
        PaintCase{
            "between the middles", 1.0f, false, false, {0.0f, 0.375f}, {false, true, true, false}},
        PaintCase{"0.14 beside the root", 1.0f, false, false, {0.14f, 0.0f}, {}},
        PaintCase{"0.165 beside the tip",
                  1.0f,
                  false,
                  false,
                  {0.165f, 0.75f},
                  {false, false, false, true}},
        PaintCase{"0.175 beside the tip", 1.0f, false, false, {0.175f, 0.75f}, {}},
        PaintCase{"short strand at its tip",
                  0.25f,
                  false,
                  false,
                  {0.0f, 0.1875f},
                  {true, true, true, true}},
        PaintCase{
            "shaved strand at its tip", 1.0f, true, false, {0.0f, 0.75f}, {true, true, true, true}},
        PaintCase{"invisible strand", 1.0f, false, true, {0.0f, 0.75f}, {}}),
    salon::testing::CaseName());

TEST_F(StrandTest, BeforeAnyCanIsPickedTheSprayLeavesTheStrandsAsTheyAre) {
    // The game starts with transparent black in the spray; painted, the strand would vanish.
    Hair* hair = MakeStrand(0.25f);
    const std::array<Color32, 4> before = ColoursOf(*hair);
    const auto ribbonBefore = hair->customLineRenderer->m_Points;
    ToolPaint spray;
    // This finger position on a strand of this length paints all four colours in the table above,
    // so only the unset spray colour can explain that nothing changes.
    spray.Paint({0.0f, 0.1875f, 0.0f}, hair, 0.1f);
    EXPECT_EQ(ColoursOf(*hair), before);
    for (std::size_t j = 0; j < ribbonBefore.size(); ++j)
        EXPECT_EQ(hair->customLineRenderer->m_Points[j].color, ribbonBefore[j].color) << j;
}

TEST_F(StrandTest, PaintIndexGivesEachPointItsColourWithItsOwnOffset) {
    PickRainbowColours();
    Hair* hair = MakeStrand(1.0f);
    hair->colorOffsetBase = 0.05f;
    hair->colorOffsetTip = 0.1f;
    for (int index : {0, 1, 2, 3, 7}) ToolPaint::PaintIndex(index, hair);
    // The offset is added to each colour channel and the sum stops at full: 0.05 * 255 = 12.75
    // gives 13, while red stays at 255. With the tip-side offset 0.1 * 255 = 25.5 gives 26, and
    // the tip's 0.9 reaches 255. Alpha is untouched.
    EXPECT_EQ(hair->baseColor, (Color32{255, 13, 13, 255}));
    EXPECT_EQ(hair->centerColor1, (Color32{13, 255, 13, 255}));
    EXPECT_EQ(hair->centerColor2, (Color32{26, 26, 255, 255}));
    EXPECT_EQ(hair->tipColor, (Color32{255, 255, 26, 255}));  // any index past 2 is the tip
}

TEST_F(StrandTest, PaintedBaseShowsAtTheRootAsMuchAsTheStrandLeansAway) {
    // Lying flat along +x, the strand's root shows half the root colour and half the base.
    PickRainbowColours();
    Hair* hair = MakeStrand(1.0f);
    hair->p = {glm::vec2(0.0f), {0.25f, 0.0f}, {0.5f, 0.0f}, {0.75f, 0.0f}};
    ToolPaint spray;
    // With the finger on the root, the next point is 0.25 away and out of reach, so only the base
    // colour changes. The expected blend below reads baseColor after this call and so uses the new
    // one.
    spray.Paint({0.0f, 0.0f, 0.0f}, hair, 0.1f);
    EXPECT_EQ(hair->customLineRenderer->m_Points[0].color,
              Color32::Lerp(hair->rootColor, hair->baseColor, 0.5f));
}

namespace {

// A customer of two strands, the spray cloud and the spray loop.
class SprayStrokeTest : public salon::testing::ToolStrokeTest {
  protected:
    void SetUp() override {
        ToolStrokeTest::SetUp();
        cloud = MakeEffect("SprayColorParticle");
        MakeLoop(sounds->spray);
        MakeCustomer(2);
        // A borrowed pointer: the holder owns the tool, so this one must not be used once the
        // holder is gone.
        spray = holder->toolImplementations[kColor].get();
    }

    engine::ParticleSystem* cloud = nullptr;
    ToolImplementation* spray = nullptr;
};

}  // namespace

TEST_F(SprayStrokeTest,
       StrokePaintsTheStrandUnderTheFingerAndEachTouchStartsTheCloudInTheCanColour) {
    // Stops the test here if the holder built no spray, since the calls below go through this
    // pointer.
    ASSERT_NE(spray, nullptr);
    PickRainbowColours();
    Hair* near = holder->hairs[0];
    const Color32 farTip = holder->hairs[1]->tipColor;
    // Strands stand 0.1 apart: the finger is 0.1 and 0.2 beside their tips.
    const glm::vec3 tip =
        near->transform()->TransformPoint({near->p[3], 0.0f}) - glm::vec3(0.1f, 0.0f, 0.0f);
    // After the reduction of 0.03 for a tip, the near strand counts as 0.07 away and is painted;
    // the far one counts as 0.17 and is not.
    spray->Action(tip, tip, kDt);
    EXPECT_EQ(near->tipColor, Sprayed(*near)[3]);
    EXPECT_EQ(holder->hairs[1]->tipColor, farTip);
    EXPECT_EQ(holder->hairUpdates, 0);
    EXPECT_TRUE(sounds->spray->isPlaying());
    EXPECT_TRUE(cloud->isEmitting());
    // The cloud takes x and y from the finger, but its z is fixed at 0.2.
    EXPECT_EQ(cloud->transform()->position(), glm::vec3(tip.x, tip.y, 0.2f));
    EXPECT_EQ(cloud->settings.startColor, SharedGameState::Instance().activeCanColor);

    // Another can picked while spraying: the cloud keeps its colour until the next touch.
    SharedGameState::Instance().activeCanColor = {0.0f, 1.0f, 1.0f, 1.0f};
    Step();
    spray->Action(tip, tip, kDt);
    EXPECT_EQ(cloud->settings.startColor, (engine::Color{1.0f, 0.0f, 1.0f, 1.0f}));
    spray->SetActive(false);
    EXPECT_FALSE(cloud->isEmitting());
    // Playing and emitting differ here: the cloud still plays after emission has stopped. The
    // Action below must start it again all the same, so isPlaying cannot serve as the sign of a
    // running touch.
    ASSERT_TRUE(cloud->isPlaying());  // droplets still in the air
    spray->Action(tip, tip, kDt);
    EXPECT_TRUE(cloud->isEmitting());
    EXPECT_EQ(cloud->settings.startColor, (engine::Color{0.0f, 1.0f, 1.0f, 1.0f}));
}
