/*
 * Checks the values the shared state starts with and what its setters change and announce. The
 * state is a single instance that outlives a test, so the fixture resets it on both sides of each
 * one; otherwise a tool or name set here would leak into later tests.
 */
#include "game/core/shared_game_state.h"

#include <gtest/gtest.h>

using namespace salon;

class SharedGameStateTest : public ::testing::Test {
  protected:
    void SetUp() override { SharedGameState::ResetForTests(); }
    void TearDown() override { SharedGameState::ResetForTests(); }
};

TEST_F(SharedGameStateTest, StartsWithTheCombAndTheDefaultCustomer) {
    auto& s = SharedGameState::Instance();
    EXPECT_EQ(s.activeTool(), kComb);
    EXPECT_EQ(s.numberOfPointsPerHair, 18);
    EXPECT_EQ(s.numberOfCutoffs, 5);
    EXPECT_EQ(s.currentHaircut, "anton1");
    EXPECT_EQ(s.currentModel, "Anton");
    EXPECT_EQ(&s, &SharedGameState::Instance());
}

TEST_F(SharedGameStateTest, EveryAssignmentRaisesWithThePreviousTool) {
    auto& s = SharedGameState::Instance();
    std::vector<std::pair<ActiveTool, ActiveTool>> seen;  // (old, current as seen by handler)
    // The handler reads activeTool() itself, which shows the new tool is stored before the event
    // is raised.
    s.ChangedActiveTool.Subscribe([&](ActiveTool old) { seen.push_back({old, s.activeTool()}); });
    s.setActiveTool(kCut);
    // Assigning the tool already held raises again, giving the pair (kCut, kCut).
    s.setActiveTool(kCut);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::make_pair(kComb, kCut));
    EXPECT_EQ(seen[1], std::make_pair(kCut, kCut));
}

TEST_F(SharedGameStateTest, AssignmentWithoutSubscribersOnlyStores) {
    auto& s = SharedGameState::Instance();
    s.setActiveTool(kShower);
    EXPECT_EQ(s.activeTool(), kShower);
}

TEST_F(SharedGameStateTest, CharacterNameSetsModelAndVoiceButNotHaircut) {
    auto& s = SharedGameState::Instance();
    s.setCharacterName("X");
    EXPECT_EQ(s.currentModel, "X");
    EXPECT_EQ(s.currentCharacterName, "X");
    EXPECT_EQ(s.currentHaircut, "anton1");
}
