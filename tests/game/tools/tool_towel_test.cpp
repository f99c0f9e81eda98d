/*
 * Checks what the towel catches and what a rub does to a strand. The parameterised cases run the
 * same finger positions through Comb and through MayRub, which must not refuse a strand Comb would
 * catch. The foam tests follow single Comb calls into wetness, shampoo, bubbles, points and
 * colour, and the last test goes through Action to reach the holder and the sound.
 */
#include "game/tools/tool_towel.h"

#include <gtest/gtest.h>

#include "game/hair/foam_fixture.h"
#include "game/hair/shampoo_particle.h"
#include "game/tools/case_name.h"
#include "game/tools/catch_case.h"
#include "game/tools/foam_stroke_fixture.h"

using namespace salon;
using salon::testing::CatchCase;
using salon::testing::FoamTest;

namespace {

// A suite name of its own lets the towel have its own list of cases, with its own limits.
class TowelCatchTest : public salon::testing::CatchTest {};

}  // namespace

TEST_P(TowelCatchTest, CatchesWithinItsReachWhateverTheStrand) {
    const CatchCase& c = GetParam();
    Hair* hair = MakeCaseStrand();
    hair->wetFactor = 0.2f;
    const glm::vec3 finger(c.finger, 0.0f);
    // The finger is passed as both its present and its previous position, so it rests and only its
    // distance from the strand decides the catch.
    EXPECT_EQ(ToolTowel().Comb(finger, finger, 0.1f, hair), c.caught);
    EXPECT_EQ(hair->wasGrabbedLastFrame, c.caught);
    EXPECT_EQ(hair->wetFactor < 0.2f, c.caught);  // only what it holds is dried
}

TEST_P(TowelCatchTest, IsNeverSkippedWhereItWouldBeCaught) {
    ExpectNeverRuledOutWhereCaught(ToolTowel::MayRub, [](glm::vec3 finger, Hair* hair) {
        return ToolTowel().Comb(finger, finger, 0.1f, hair);
    });
}

// The pairs stand just either side of a limit: 0.1 for a strand newly touched, 0.4 for one already
// held.
INSTANTIATE_TEST_SUITE_P(
    Reach, TowelCatchTest,
    ::testing::Values(
        CatchCase{"0.099 beside the tip", 1.0f, false, false, {0.099f, 0.75f}, true},
        CatchCase{"0.101 beside the tip", 1.0f, false, false, {0.101f, 0.75f}, false},
        CatchCase{"held, 0.39 beside the tip", 1.0f, true, false, {0.39f, 0.75f}, true},
        CatchCase{"held, 0.41 beside the tip", 1.0f, true, false, {0.41f, 0.75f}, false},
        // No favour for long strands, where the comb would reach 0.15.
        CatchCase{"long strand 0.12 beside the tip", 1.5f, false, false, {0.12f, 1.125f}, false},
        // Nor a beard rule: a beard is caught at its root.
        CatchCase{"beard at its root", 1.0f, false, true, {0.0f, 0.0f}, true}),
    salon::testing::CaseName());

TEST_F(FoamTest, TheTowelDriesAndRinsesWhatItCatchesAndMovesItLikeTheComb) {
    Hair* hair = MakeStrand(1.0f);
    hair->wetFactor = 0.4f;
    hair->shampooFactor = 60.0f;
    ShampooParticle* foam = AddBubble(hair, 9);
    Step();
    ToolTowel towel;
    // Finger arriving on p[2] after moving 0.01 along x (reach 0.1): p[2] moves 3 · 0.1 · 0.01.
    ASSERT_TRUE(towel.Comb({0.0f, 0.5f, 0.0f}, {-0.01f, 0.5f, 0.0f}, 0.1f, hair));
    // A rub of 0.1 s takes off 0.012, a rate of 0.12 per second.
    EXPECT_NEAR(hair->wetFactor, 0.4f - 0.012f, 1e-6f);
    // One call takes the shampoo from 60 straight to a value just below zero, not to zero.
    EXPECT_EQ(hair->shampooFactor, -0.1f);
    EXPECT_TRUE(hair->shampooParticles.empty());
    EXPECT_TRUE(foam->willBeKilled);
    EXPECT_NEAR(hair->p[2].x, 0.003f, 1e-5f);
    // The count is checked as a range, from 5 to 10 with both ends allowed.
    EXPECT_GE(hair->goDownFramesLeft, 5);
    EXPECT_LE(hair->goDownFramesLeft, 10);
    // Darker while wet: the tip's colour follows the drying.
    const engine::Color32 tip = hair->customLineRenderer->m_Points.back().color;
    // At a wetness of 0.388 the tip stands 38.8 percent of the way from its own colour to black.
    EXPECT_EQ(tip, engine::Color32::Lerp(hair->tipColor, {0, 0, 0, 255}, hair->wetFactor));

    // About 3.3 s of towelling dries a soaked strand, and no further.
    for (int frame = 0; frame < 34; ++frame)
        towel.Comb({0.0f, 0.5f, 0.0f}, {0.0f, 0.5f, 0.0f}, 0.1f, hair);
    // The 34 rubs could take off 0.408 while only 0.388 was left, so an exact zero shows that the
    // drying stops there.
    EXPECT_EQ(hair->wetFactor, 0.0f);
}

TEST_F(FoamTest, AShavedStrandIsDriedAndRinsedButNotMoved) {
    Hair* hair = MakeStrand(1.0f);
    hair->isShaved = true;
    hair->wetFactor = 0.3f;
    hair->shampooFactor = 60.0f;
    AddBubble(hair, 4);
    // A copy, not a reference, or the comparison after the rub would set the points against
    // themselves.
    const auto before = hair->p;
    EXPECT_TRUE(ToolTowel().Comb({0.05f, 0.25f, 0.0f}, {0.0f, 0.25f, 0.0f}, 0.1f, hair));
    EXPECT_LT(hair->wetFactor, 0.3f);
    EXPECT_TRUE(hair->shampooParticles.empty());
    EXPECT_EQ(hair->p, before);
    // Comb reported a catch, yet the strand is not marked as held, unlike an unshaved one in the
    // reach cases.
    EXPECT_FALSE(hair->wasGrabbedLastFrame);
}

using TowelStrokeTest = salon::testing::FoamStrokeTest<ToolTowel, 2>;

TEST_F(TowelStrokeTest, ARubIsHeardWhileTheTowelMovesOverHair) {
    const glm::vec3 onStrand = WorldOf(0, 2);
    tool.Action(onStrand, onStrand, kDt);  // caught, but the finger rests
    // A resting finger already updates the hair; only the sound waits for movement.
    EXPECT_EQ(holder->hairUpdates, 10);
    EXPECT_EQ(salon::testing::SharedSoundsPlaying("towel_action"), 0);
    // The second argument is the previous position, so the finger has just moved 0.05 along x.
    tool.Action(onStrand, onStrand - glm::vec3(0.05f, 0.0f, 0.0f), kDt);
    EXPECT_EQ(salon::testing::SharedSoundsPlaying("towel_action"), 1);
}
