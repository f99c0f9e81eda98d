#include "game/tools/tool_comb.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/audio_source.h"
#include "engine/core/resources.h"
#include "game/audio/sound_fixture.h"
#include "game/audio/sound_manager.h"
#include "game/hair/hair.h"
#include "game/hair/strand_fixture.h"
#include "game/salon/character_holder.h"
#include "game/salon_fixture.h"
#include "game/tools/case_name.h"
#include "game/tools/catch_case.h"
#include "support/temp_folder.h"

using namespace salon;
using salon::testing::CatchCase;
using salon::testing::StrandTest;

namespace {

class CombCatchTest : public salon::testing::CatchTest {};

}  // namespace

TEST_P(CombCatchTest, CatchesWithinTheReachOfTheStrokeAndTheStrand) {
    const CatchCase& c = GetParam();
    Hair* hair = MakeCaseStrand();
    ToolComb comb;
    const glm::vec3 finger(c.finger, 0.0f);
    EXPECT_EQ(comb.Comb(finger, finger, 0.1f, hair), c.caught);
    EXPECT_EQ(hair->wasGrabbedLastFrame, c.caught);
}

TEST_P(CombCatchTest, IsNeverSkippedWhereItWouldBeCaught) {
    ExpectNeverRuledOutWhereCaught(ToolComb::MayComb, [](glm::vec3 finger, Hair* hair) {
        return ToolComb().Comb(finger, finger, 0.1f, hair);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Reach, CombCatchTest,
    ::testing::Values(
        // Nearest biased distance 0.16 - 3 * 0.018 = 0.106 is beyond the first-frame reach 0.1.
        CatchCase{"0.16 beside the tip", 1.0f, false, false, {0.16f, 0.75f}, false},
        CatchCase{"0.15 beside the tip", 1.0f, false, false, {0.15f, 0.75f}, true},
        // Longer head strands reach further: 0.1 * 1.5.
        CatchCase{"long strand 0.20 beside the tip", 1.5f, false, false, {0.20f, 1.125f}, true},
        CatchCase{"long strand 0.21 beside the tip", 1.5f, false, false, {0.21f, 1.125f}, false},
        // Once held, the reach is 0.5 (times the length above 1.0).
        CatchCase{"held, 0.55 beside the tip", 1.0f, true, false, {0.55f, 0.75f}, true},
        CatchCase{"held, 0.56 beside the tip", 1.0f, true, false, {0.56f, 0.75f}, false},
        CatchCase{"held long strand, 0.80 beside", 1.5f, true, false, {0.80f, 1.125f}, true},
        // A beard is never caught at its root, nor does its reach grow with its length.
        CatchCase{"head strand at its root", 1.0f, false, false, {0.0f, 0.0f}, true},
        CatchCase{"beard at its root", 1.0f, false, true, {0.0f, 0.0f}, false},
        CatchCase{"beard 0.19 beside the tip", 1.5f, false, true, {0.19f, 1.125f}, false}),
    salon::testing::CaseName());

TEST_F(StrandTest, CombPullsFadeWithDistanceAndNeverMoveTheRoot) {
    // Finger arriving exactly on p[2] after moving 0.01 along x, first frame (reach 0.1):
    // p[2] moves by 3 * 0.1 * 0.01; p[1] and p[3], 0.075 away, by 0.03 * (0.1 - 0.075).
    Hair* hair = MakeStrand(0.3f);
    ToolComb comb;
    const glm::vec2 onP2 = hair->p[2];
    ASSERT_TRUE(comb.Comb(glm::vec3(onP2, 0.0f), glm::vec3(onP2 - glm::vec2(0.01f, 0.0f), 0.0f),
                          0.1f, hair));
    EXPECT_EQ(hair->p[0], glm::vec2(0.0f));
    EXPECT_NEAR(hair->p[1].x, 0.00075f, 1e-5f);
    EXPECT_NEAR(hair->p[2].x, 0.003f, 1e-5f);
    EXPECT_NEAR(hair->p[3].x, 0.00075f, 1e-5f);
    EXPECT_GE(hair->goDownFramesLeft, 5);
    EXPECT_LE(hair->goDownFramesLeft, 10);

    // On a strand of length 1.0 the neighbours are 0.25 away, beyond the reach: only p[2] moves.
    Hair* longer = MakeStrand(1.0f);
    const glm::vec2 before1 = longer->p[1];
    ASSERT_TRUE(comb.Comb({0.0f, 0.5f, 0.0f}, {-0.01f, 0.5f, 0.0f}, 0.1f, longer));
    EXPECT_EQ(longer->p[1], before1);
    EXPECT_NEAR(longer->p[2].x, 0.003f, 1e-5f);
}

TEST_F(StrandTest, CombHoldingTheTipMovesTheWholeStrandBeyondTheReach) {
    // Caught at the tip from 0.15 away: p[3] itself is beyond the reach and stays, p[1] and
    // p[2] are pulled with 3 * (R - 0.9 R) and 3 * (R - 0.8 R).
    Hair* hair = MakeStrand(1.0f);
    ToolComb comb;
    ASSERT_TRUE(comb.Comb({0.15f, 0.75f, 0.0f}, {0.14f, 0.75f, 0.0f}, 0.1f, hair));
    EXPECT_NEAR(hair->p[1].x, 0.01f * 0.03f, 1e-6f);
    EXPECT_NEAR(hair->p[2].x, 0.01f * 0.06f, 1e-6f);
    EXPECT_NEAR(hair->p[3].x, 0.0f, 1e-5f);
}

TEST_F(StrandTest, CombLeavesShavedAndShortStrandsAlone) {
    ToolComb comb;
    Hair* shaved = MakeStrand(1.0f);
    shaved->isShaved = true;
    const auto before = shaved->p;
    EXPECT_FALSE(comb.Comb({0.01f, 0.5f, 0.0f}, {0.0f, 0.5f, 0.0f}, 0.1f, shaved));
    EXPECT_EQ(shaved->p, before);

    // Short strands are caught and pulled but are not left to fall.
    Hair* shortStrand = MakeStrand(0.2f);
    EXPECT_TRUE(comb.Comb({0.01f, 0.1f, 0.0f}, {0.0f, 0.1f, 0.0f}, 0.1f, shortStrand));
    EXPECT_EQ(shortStrand->goDownFramesLeft, 0);
}

TEST_F(StrandTest, CombMissLetsGoAndTheFallGoesOn) {
    Hair* hair = MakeStrand(1.0f);
    hair->wasGrabbedLastFrame = true;
    hair->goDownFramesLeft = 6;
    ToolComb comb;
    EXPECT_FALSE(comb.Comb({3.0f, 3.0f, 0.0f}, {3.0f, 3.0f, 0.0f}, 0.1f, hair));
    EXPECT_FALSE(hair->wasGrabbedLastFrame);
    EXPECT_EQ(hair->goDownFramesLeft, 5);
}

namespace {

// A customer with one strand and the three comb clips under a throw-away assets root.
class CombStrokeTest : public salon::testing::SalonTest {
  protected:
    void SetUp() override {
        SalonTest::SetUp();
        SoundManager::ResetForTests();
        std::filesystem::create_directories(root / "Sounds");
        for (const char* name : {"comb_action_01", "comb_action_02", "comb_action_03"})
            salon::testing::WriteSilentClip(root / "Sounds" / (std::string(name) + ".wav"), 1.0f);
        engine::Resources::SetRoot(root);
        holder = MakeHolder(1);
        comb.Initialize();
        comb.c = holder;
    }
    void TearDown() override {
        SalonTest::TearDown();
        SoundManager::ResetForTests();
        engine::Resources::Reset();
    }
    int CombSoundsPlaying() const {
        int playing = 0;
        for (const auto& source : SoundManager::SharedInstance().reusableAudioSources())
            playing += source->isPlaying();
        return playing;
    }
    glm::vec3 WorldOf(int point) const {
        const Hair* hair = holder->hairs[0];
        return hair->transform()->TransformPoint(glm::vec3(hair->p[point], 0.0f));
    }

    engine::test::TempFolder folder;
    const std::filesystem::path root = folder.path();
    CharacterHolder* holder = nullptr;
    ToolComb comb;
};

}  // namespace

TEST_F(CombStrokeTest, StrokeAsksForTenSettleFramesAndSoundsOnlyWhenMovingOverAStrand) {
    const glm::vec3 onStrand = WorldOf(2);
    comb.Action(onStrand, onStrand, kDt);  // caught, but the finger rests
    EXPECT_EQ(holder->hairUpdates, 10);
    EXPECT_EQ(CombSoundsPlaying(), 0);

    holder->hairUpdates = 0;
    const glm::vec3 away = onStrand + glm::vec3(2.0f, 0.0f, 0.0f);
    comb.Action(away, away - glm::vec3(0.2f, 0.0f, 0.0f), kDt);  // moving, nothing caught
    EXPECT_EQ(holder->hairUpdates, 10);
    EXPECT_EQ(CombSoundsPlaying(), 0);

    comb.Action(onStrand, onStrand - glm::vec3(0.05f, 0.0f, 0.0f), kDt);
    EXPECT_EQ(CombSoundsPlaying(), 1);
    comb.Action(onStrand, onStrand - glm::vec3(0.05f, 0.0f, 0.0f), kDt);
    EXPECT_EQ(CombSoundsPlaying(), 1);  // one of the three at a time
}

TEST_F(CombStrokeTest, APausedFrameStillCombsButIsNotHeard) {
    const glm::vec3 onStrand = WorldOf(2);
    const auto before = holder->hairs[0]->p;
    comb.Action(onStrand, onStrand - glm::vec3(0.05f, 0.0f, 0.0f), 0.0f);
    EXPECT_NE(holder->hairs[0]->p, before);
    EXPECT_EQ(holder->hairUpdates, 10);
    EXPECT_EQ(CombSoundsPlaying(), 0);
}
