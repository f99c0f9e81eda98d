/*
 * Picks a rainbow can repeatedly and reads what each pick left in SharedGameState. The fixture
 * gives the can its colours, SelectColor publishes them, and ExpectActive compares the four strand
 * colours in the order base, middle, middle, tip. The can remembers its turn between picks, so the
 * expectations hold only in the order written. Registration by name is checked apart, without the
 * fixture.
 */
#include "game/table/rainbow_paint_bucket.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/component_registry.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "game/core/shared_game_state.h"
#include "game/table/table_components.h"

using namespace salon;
using engine::Color;

namespace {

class RainbowPaintBucketTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SharedGameState::ResetForTests();
        eng = std::make_unique<engine::Engine>();
        can = engine::GameObject::Create("RainbowCan")->AddComponent<RainbowPaintBucket>();
        // Four different strand colours, so that any wrong order shows; white is kept for the can
        // alone.
        can->hairColor = red;
        can->centerColor1 = green;
        can->centerColor2 = blue;
        can->tipColor = yellow;
        can->canColor = white;
    }
    void TearDown() override {
        eng.reset();
        SharedGameState::ResetForTests();
    }
    static void ExpectActive(Color base, Color middle1, Color middle2, Color tip) {
        const SharedGameState& state = SharedGameState::Instance();
        EXPECT_EQ(state.activeColor, base);
        EXPECT_EQ(state.activeCenterColor1, middle1);
        EXPECT_EQ(state.activeCenterColor2, middle2);
        EXPECT_EQ(state.activeTipColor, tip);
    }

    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, yellow{1, 1, 0, 1};
    const Color white{1, 1, 1, 1};
    std::unique_ptr<engine::Engine> eng;
    RainbowPaintBucket* can = nullptr;
};

}  // namespace

// Each pick moves the colours one place towards the base and the old base to the tip: red, green,
// blue, yellow becomes green, blue, yellow, red. Four moves restore the start.
TEST_F(RainbowPaintBucketTest, EveryPickPaintsTheNextTurnOfItsColoursAndFourPicksComeBack) {
    can->SelectColor();
    ExpectActive(green, blue, yellow, red);  // the first pick is turned already
    EXPECT_EQ(SharedGameState::Instance().activeTool(), kColor);
    can->SelectColor();
    ExpectActive(blue, yellow, red, green);
    can->SelectColor();
    ExpectActive(yellow, red, green, blue);
    can->SelectColor();
    ExpectActive(red, green, blue, yellow);
    EXPECT_EQ(SharedGameState::Instance().activeCanColor, white);  // the cloud never turns
}

TEST(RainbowPaintBucketRegistry, ScenesCanPlaceTheRainbowCanByName) {
    RegisterTableComponents();
    EXPECT_TRUE(engine::ComponentRegistry::IsRegistered("RainbowPaintBucket"));
}
