/*
 * Checks the clipper on the strands of a whole holder. Shave is called on single strands to find
 * its reach and to see what a shaved strand is reset to, while Action is used for strokes over
 * many strands and for the sounds. Away from the root the clipper cuts like the scissors and
 * shares their count of pieces, so the stroke test reads that count from ToolCut.
 */
#include "game/tools/tool_shave.h"

#include <gtest/gtest.h>

#include "game/hair/shampoo_particle.h"
#include "game/tools/case_name.h"
#include "game/tools/hair_length_tool_fixture.h"
#include "game/tools/tool_cut.h"

using namespace salon;
using salon::testing::HairLengthToolTest;

namespace {

// At most one of the two flags is set in a case; with neither, the strand must keep its full
// length.
struct ShaveCase {
    const char* what;
    glm::vec2 from, to;  // strand 0's local space; it rests at (0,0) (0,.325) (0,.65) (0,.975)
    bool shaves;
    bool cuts;
};

class ShaveReachTest : public HairLengthToolTest,
                       public ::testing::WithParamInterface<ShaveCase> {};

}  // namespace

TEST_P(ShaveReachTest, ShavesNearTheRootAndElsewhereCutsOnlyWhereThePathCrosses) {
    const ShaveCase& c = GetParam();
    Hair* hair = Strand(0);
    const glm::vec3 base = hair->transform()->position();
    auto* shaver = Tool<ToolShave>(kShave);
    // The present finger position goes first and the previous one second, hence `to` before
    // `from`.
    const bool took =
        shaver->Shave(base + glm::vec3(c.to, 0.0f), base + glm::vec3(c.from, 0.0f), hair, kDt);
    EXPECT_EQ(took, c.shaves || c.cuts);
    EXPECT_EQ(hair->isShaved, c.shaves);
    // 1.3 is the uncut length: four steps of 0.325. Both shaving and cutting shorten it.
    EXPECT_EQ(hair->length < 1.3f, c.shaves || c.cuts);
}

// Shaving reaches just short of 0.07 from the root. Elsewhere the path itself must cross the
// strand: a finger resting on the middle does nothing, and neither does one moving parallel to it
// at 0.1.
INSTANTIATE_TEST_SUITE_P(
    Reach, ShaveReachTest,
    ::testing::Values(
        ShaveCase{"resting on the root", {0, 0}, {0, 0}, true, false},
        ShaveCase{"resting 0.069 beside the root", {0.069f, 0}, {0.069f, 0}, true, false},
        // A tap beside the strand needs a crossing, even on the first frame.
        ShaveCase{"resting 0.07 beside the root", {0.07f, 0}, {0.07f, 0}, false, false},
        ShaveCase{"resting on the middle", {0, 0.5f}, {0, 0.5f}, false, false},
        ShaveCase{"across the middle", {-0.1f, 0.5f}, {0.1f, 0.5f}, false, true},
        ShaveCase{"close beside, never across", {0.1f, 0.2f}, {0.1f, 0.9f}, false, false}),
    salon::testing::CaseName());

TEST_F(HairLengthToolTest, AShavedStubIsShortStraightDryFoamFreeAndDrawnAsStubble) {
    Hair* hair = Strand(2);
    // This and the next values are set away from their shaved state, so each check below proves a
    // reset and not a default.
    hair->p[3] += glm::vec2(0.3f, 0.0f);  // combed aside
    hair->curlFactor = 0.7f;
    hair->frizzFactor = 0.4f;
    hair->wetFactor = 0.3f;
    hair->shampooFactor = 60.0f;
    hair->customLineRenderer->width = 3.0f * hair->baseWidth;
    ASSERT_TRUE(Tool<ToolShave>(kShave)->Shave(WorldOf(2, 0), WorldOf(2, 0), hair, kDt));

    EXPECT_TRUE(hair->isShaved);
    EXPECT_FLOAT_EQ(hair->shaveFactor, 0.0f);
    EXPECT_FLOAT_EQ(hair->length, ToolShave::kStubLength);
    for (int i = 0; i < 4; ++i) {  // straight along +y, 0.25 * 0.08 between points
        EXPECT_NEAR(hair->p[i].x, 0.0f, 1e-6f) << i;
        EXPECT_NEAR(hair->p[i].y, 0.02f * i, 1e-6f) << i;
    }
    EXPECT_FLOAT_EQ(hair->curlFactor, 0.0f);
    EXPECT_FLOAT_EQ(hair->frizzFactor, 0.0f);
    EXPECT_FLOAT_EQ(hair->wetFactor, 0.0f);
    // Below zero as after rinsing, but -1 here where the shower leaves -0.1.
    EXPECT_FLOAT_EQ(hair->shampooFactor, -1.0f);
    // With the wetness gone, the centre colours are back to the plain base and tip colours.
    EXPECT_EQ(hair->centerColor1, hair->baseColor);
    EXPECT_EQ(hair->centerColor2, hair->tipColor);
    EXPECT_FLOAT_EQ(hair->customLineRenderer->width, hair->baseWidth);

    // Stubble frame 0: u from 0 to 1/32 across, v up the bottom strip of the atlas.
    const CustomLineRenderer& ribbon = *hair->customLineRenderer;
    // Each ribbon point has two vertices, so the strand's first is at indexOffset and its last at
    // indexOffset + 2 * kPointsPerHair - 1. The even side lies at u = 1/32, the odd side at 0.
    const glm::vec2 rootEven = (*ribbon.uv)[ribbon.indexOffset];
    const glm::vec2 tipOdd = (*ribbon.uv)[ribbon.indexOffset + 2 * kPointsPerHair - 1];
    EXPECT_FLOAT_EQ(rootEven.x, 1.0f / 32.0f);
    EXPECT_FLOAT_EQ(rootEven.y, 0.0f);
    EXPECT_FLOAT_EQ(tipOdd.x, 0.0f);
    EXPECT_FLOAT_EQ(tipOdd.y, (kPointsPerHair - 1) / (32.0f * kPointsPerHair));

    EXPECT_EQ(PiecesInScene(), 1);  // the whole strand falls away
    EXPECT_TRUE(hair->particleObject);

    // A stub is neither shaved again nor cut.
    EXPECT_FALSE(Tool<ToolShave>(kShave)->Shave(WorldOf(2, 0), WorldOf(2, 0), hair, kDt));
    // This path does cross the stub at its second control point, which would cut a strand of
    // normal length.
    EXPECT_FALSE(Tool<ToolShave>(kShave)->Shave(WorldOf(2, 1) + glm::vec3(0.1f, 0, 0),
                                                WorldOf(2, 1) - glm::vec3(0.1f, 0, 0), hair, kDt));
    EXPECT_EQ(PiecesInScene(), 1);
}

TEST_F(HairLengthToolTest, ShavingPopsTheStrandsFoam) {
    Hair* hair = Strand(3);
    hair->shampooFactor = 60.0f;
    auto* foam = engine::GameObject::Create("BubbleHolder")->AddComponent<ShampooParticle>();
    hair->shampooParticles.emplace_back(foam);
    ASSERT_TRUE(Tool<ToolShave>(kShave)->Shave(WorldOf(3, 0), WorldOf(3, 0), hair, kDt));
    EXPECT_TRUE(hair->shampooParticles.empty());
    // The list lets go of the bubble at once, while the object itself is only marked and can still
    // be read here.
    EXPECT_TRUE(foam->willBeKilled);
}

TEST_F(HairLengthToolTest, TheClipperCutsWithTheScissorsLimitOfFivePiecesAFrame) {
    auto* shaver = Tool<ToolShave>(kShave);
    auto* scissors = Tool<ToolCut>(kCut);
    // Across every strand between p[2] and p[3], far from the roots.
    const glm::vec3 left = WorldOf(0, 2) + glm::vec3(-0.05f, 0.1f, 0.0f);
    // The path runs at 0.65 + 0.1 = 0.75 above the roots and ends 0.05 outside the first and last
    // strands, so it crosses them all.
    const glm::vec3 right = WorldOf(kStrands - 1, 2) + glm::vec3(0.05f, 0.1f, 0.0f);
    shaver->Action(right, left, kDt);
    EXPECT_EQ(scissors->cutoffs, 5);
    EXPECT_EQ(PiecesInScene(), 5);
    // The limit holds for falling pieces, not for cuts: strands past the fifth are shortened too.
    for (const Hair* hair : holder->hairs) EXPECT_LT(hair->length, 1.3f);

    // Counted afresh every frame: across the shortened strands between p[1] and p[2].
    const glm::vec3 lower(0.0f, -0.45f, 0.0f);
    // 0.75 - 0.45 = 0.30 above the roots, still out of shaving reach. Without a reset between
    // frames the count would start from 5.
    shaver->Action(left + lower, right + lower, kDt);
    EXPECT_EQ(scissors->cutoffs, 5);
}

TEST_F(HairLengthToolTest, TheCuttingSoundRunsTwentyFramesPastTheLastStrandAndTheMotorThroughout) {
    auto* shaver = Tool<ToolShave>(kShave);
    const auto& cutting = sounds->shaveMachineHitsHair;
    const glm::vec3 away(5.0f, 5.0f, 0.0f);
    shaver->Action(away, away, kDt);
    EXPECT_TRUE(sounds->razor->isPlaying());
    EXPECT_FALSE(cutting->isPlaying());

    shaver->Action(WorldOf(3, 0), WorldOf(3, 0), kDt);
    EXPECT_TRUE(cutting->isPlaying());
    // The frame of contact counts as the first of the tail. With a tail of 20 the loop covers 19
    // frames away from the hair, and the next one falls silent.
    for (int frame = 1; frame < ToolShave::kSoundTailFrames; ++frame) {
        shaver->Action(away, away, kDt);
        ASSERT_TRUE(cutting->isPlaying()) << frame;
    }
    shaver->Action(away, away, kDt);
    EXPECT_FALSE(cutting->isPlaying());
    EXPECT_TRUE(sounds->razor->isPlaying());

    // Putting the clipper down silences the cutting at once.
    shaver->Action(WorldOf(4, 0), WorldOf(4, 0), kDt);
    // Strand 4 was still uncut, so the line above started the sound anew. Putting the tool away
    // must also clear the frame counter, not just stop the source.
    shaver->SetActive(false);
    EXPECT_FALSE(cutting->isPlaying());
    EXPECT_EQ(shaver->soundFramesLeft, 0);
}
