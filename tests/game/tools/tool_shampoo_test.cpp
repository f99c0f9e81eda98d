/*
 * Checks where foam lands on a strand and what is heard while it is applied. The reach and limit
 * tests call Shampoo directly on a resting strand, then read its particle list, its shampooFactor
 * and the foam's animation. The stroke test goes through Action and touchUp, which bring in the
 * sounds and the holder's update count. Shampoo's result tells whether a bubble was added;
 * bouncing old foam gives false.
 */
#include "game/tools/tool_shampoo.h"

#include <gtest/gtest.h>

#include "game/audio/fade_out_sound.h"
#include "game/hair/foam_fixture.h"
#include "game/hair/shampoo_particle.h"
#include "game/tools/case_name.h"
#include "game/tools/foam_stroke_fixture.h"

using namespace salon;
using salon::testing::FoamTest;

namespace {

struct FoamCase {
    const char* what;
    glm::vec3 finger;  // strand's local space; a length-1.0 strand rests at 0.25 steps along y
    int pointIndex;    // ribbon point of the new bubble, -1 for none
};

class ShampooReachTest : public FoamTest, public ::testing::WithParamInterface<FoamCase> {};

}  // namespace

TEST_P(ShampooReachTest, FoamLandsOnTheRibbonPointOfTheNearestControlPoint) {
    const FoamCase& c = GetParam();
    Hair* hair = MakeStrand(1.0f);
    ToolShampoo shampoo;
    // The index doubles as the expected result: 0 or more means a bubble was added.
    EXPECT_EQ(shampoo.Shampoo(c.finger, hair), c.pointIndex >= 0);
    // A touch out of reach leaves no trace: no bubble, and shampooFactor still 0 instead of the 60
    // that fresh foam sets.
    if (c.pointIndex < 0) {
        EXPECT_TRUE(hair->shampooParticles.empty());
        EXPECT_EQ(hair->shampooFactor, 0.0f);
        return;
    }
    ASSERT_EQ(hair->shampooParticles.size(), 1u);
    const ShampooParticle* bubble = hair->shampooParticles[0].get();
    EXPECT_EQ(bubble->pointIndex, c.pointIndex);
    EXPECT_EQ(bubble->objectToFollow.get(), hair);
    EXPECT_EQ(bubble->transform()->parent(), bubbleHolder->transform());
    EXPECT_EQ(hair->shampooFactor, 60.0f);
}

// Control points 0 to 3 map to ribbon points 0, 4, 9 and 13. Reach ends between 0.14 and 0.15. In
// the last case each offset alone is within 0.14, so only a true 3D distance refuses it.
INSTANTIATE_TEST_SUITE_P(
    Reach, ShampooReachTest,
    ::testing::Values(FoamCase{"on the root", {0.0f, 0.0f, 0.0f}, 0},
                      FoamCase{"0.14 beside point 1", {0.14f, 0.25f, 0.0f}, 4},
                      FoamCase{"0.14 in front of point 2", {0.0f, 0.5f, 0.14f}, 9},
                      FoamCase{"on the tip", {0.0f, 0.75f, 0.0f}, 13},
                      FoamCase{"0.15 beside the tip", {0.15f, 0.75f, 0.0f}, -1},
                      // 0.1 aside and 0.12 in front: 0.156 away in 3D.
                      FoamCase{"aside and in front of the tip", {0.1f, 0.75f, 0.12f}, -1}),
    salon::testing::CaseName());

TEST_F(FoamTest, TouchingFoamAgainBouncesItAndAStrandHoldsFourAtMost) {
    Hair* hair = MakeStrand(1.0f);
    ToolShampoo shampoo;
    ASSERT_TRUE(shampoo.Shampoo({0.0f, 0.75f, 0.0f}, hair));
    Step(10);  // the new foam has bounced in and rests
    ShampooParticle* tip = hair->shampooParticles[0].get();
    ASSERT_FALSE(PlaneAnimation(tip)->isPlaying());
    // The nearest control point is the tip, which already has foam, so the old bubble bounces and
    // none is added.
    EXPECT_FALSE(shampoo.Shampoo({0.02f, 0.75f, 0.0f}, hair));
    EXPECT_EQ(hair->shampooParticles.size(), 1u);
    EXPECT_TRUE(PlaneAnimation(tip)->IsPlaying("shampoo_bounce"));

    for (float y : {0.0f, 0.25f, 0.5f}) EXPECT_TRUE(shampoo.Shampoo({0.0f, y, 0.0f}, hair));
    // Lets the bounces end, so an animation playing afterwards could only come from the refused
    // touch.
    Step(10);
    // Full: the tip's foam is neither added to nor bounced.
    EXPECT_FALSE(shampoo.Shampoo({0.0f, 0.75f, 0.0f}, hair));
    EXPECT_EQ(hair->shampooParticles.size(), 4u);
    EXPECT_FALSE(PlaneAnimation(tip)->isPlaying());
}

TEST_F(FoamTest, ShavedStrandsTakeFoamToo) {
    Hair* hair = MakeStrand(1.0f);
    hair->isShaved = true;
    EXPECT_TRUE(ToolShampoo().Shampoo({0.0f, 0.25f, 0.0f}, hair));
}

using ShampooStrokeTest = salon::testing::FoamStrokeTest<ToolShampoo, 3>;

TEST_F(ShampooStrokeTest, FoamIsHeardAsItIsAddedAndTheLatherAsLongAsTheFingerWorks) {
    const glm::vec3 away{5.0f, 5.0f, 0.0f};
    // Far from the strands the lather loop runs already, but the sound of added foam needs a
    // bubble.
    tool.Action(away, away, kDt);
    EXPECT_EQ(salon::testing::SharedSoundsPlaying("shampoo_action"), 0);
    EXPECT_TRUE(sounds->shampoo->isPlaying());
    EXPECT_EQ(holder->hairUpdates, 0);  // foam does not move the strands

    const glm::vec3 tip = WorldOf(1, 3);
    tool.Action(tip, tip, kDt);
    EXPECT_EQ(holder->hairs[1]->shampooParticles.size(), 1u);
    EXPECT_EQ(salon::testing::SharedSoundsPlaying("shampoo_action"), 1);
    tool.Action(WorldOf(1, 2), tip, kDt);
    EXPECT_EQ(salon::testing::SharedSoundsPlaying("shampoo_action"), 1);  // one at a time

    holder->touchUp();  // the lather fades out with the other tool loops, a step a frame
    Step(FadeOutSound::kSteps + 1);
    EXPECT_FALSE(sounds->shampoo->isPlaying());
}
