/*
 * Presses cans on the paint page and checks what a pick changes: the tool in hand, the active
 * colours, the cap animations and the marker. The fixture shows page 0 during set-up, so each case
 * starts with the red can already picked. The colours are compared through the SharedGameState
 * singleton.
 */
#include "game/table/tool_group_paint_buckets.h"

#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "game/core/shared_game_state.h"
#include "game/table/table_fixture.h"

using namespace salon;
using salon::testing::TableTest;

namespace {

class PaintPageTest : public TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        ShowPage(0);
    }
    static void ExpectActiveColorsOf(const PaintBucket* can) {
        const SharedGameState& state = SharedGameState::Instance();
        EXPECT_EQ(state.activeColor, can->hairColor);
        EXPECT_EQ(state.activeCenterColor1, can->centerColor1);
        EXPECT_EQ(state.activeCenterColor2, can->centerColor2);
        EXPECT_EQ(state.activeTipColor, can->tipColor);
        EXPECT_EQ(state.activeCanColor, can->canColor);
    }
};

TEST_F(PaintPageTest, ShowingThePageOpensItsFirstCanAndPutsTheSprayInHand) {
    EXPECT_EQ(SharedGameState::Instance().activeTool(), kColor);
    ExpectActiveColorsOf(red);
    EXPECT_TRUE(red->isActive);
    EXPECT_TRUE(CapOf(red)->IsPlaying("color_can_open"));
    EXPECT_FALSE(blue->isActive);
    // A can that was never open plays nothing. The closing clip is for a can that loses the pick,
    // as red does in the next case.
    EXPECT_FALSE(CapOf(blue)->isPlaying());
    EXPECT_FLOAT_EQ(marker->transform()->position().x, red->transform()->position().x);
}

TEST_F(PaintPageTest, TouchingACanOpensItClosesTheOthersAndMakesItsColoursActive) {
    int raised = 0;
    // Subscribed after SetUp, so the change raised by showing the page is not counted.
    SharedGameState::Instance().ChangedActiveTool.Subscribe([&](ActiveTool) { ++raised; });
    Down(ScreenOf(blue));
    EXPECT_TRUE(tableOwnsFinger);
    EXPECT_EQ(SharedGameState::Instance().activeTool(), kColor);
    EXPECT_EQ(raised, 1);  // even with the spray already in hand
    ExpectActiveColorsOf(blue);
    EXPECT_TRUE(blue->isActive);
    EXPECT_TRUE(CapOf(blue)->IsPlaying("color_can_open"));
    EXPECT_FALSE(red->isActive);
    EXPECT_TRUE(CapOf(red)->IsPlaying("color_can_close"));
    EXPECT_EQ(paint->selectedBucket.get(), blue);
    EXPECT_FLOAT_EQ(marker->transform()->position().x, blue->transform()->position().x);
    Up();

    // Back on the page later, the can picked there is picked again.
    ShowPage(3);
    ShowPage(0);
    ExpectActiveColorsOf(blue);
    // Red is the can a first showing picks, so finding it inactive proves that the earlier choice
    // was remembered.
    EXPECT_FALSE(red->isActive);
}

TEST_F(PaintPageTest, CansAreOpaqueAndTintTheirTopWithTheirCanColour) {
    for (engine::Color c :
         {red->hairColor, red->centerColor1, red->centerColor2, red->tipColor, red->canColor})
        EXPECT_EQ(c.a, 1.0f);
    auto* top = red->sprayCanTop->GetComponent<engine::MeshRenderer>();
    const engine::Color tint = top->material()->color;
    // The lid takes the can's red, green and blue but an alpha of 0.5, although the can colour
    // itself is opaque.
    EXPECT_EQ(tint, (engine::Color{red->canColor.r, red->canColor.g, red->canColor.b, 0.5f}));
}

}  // namespace
