/*
 * Checks the arithmetic behind two-finger gestures and the depth order of placed items. The twist
 * cases call TwistedAngle with ready-made rotations, the finger test reads angle and distance from
 * an Input that was stepped once, and the depth test works on a plain list of items without a box.
 */
#include "game/accessories/accessory_gestures.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "game/accessories/accessory.h"
#include "game/tools/case_name.h"

using namespace salon;

namespace {

struct TwistCase {
    const char* what;
    float from, to;   // the fingers' angle, degrees
    float itemTurns;  // how far the item turns, degrees
};

class TwistTest : public ::testing::TestWithParam<TwistCase> {};

}  // namespace

TEST_P(TwistTest, TheItemTurnsTwoAndAHalfTimesTheFingersTheShortWay) {
    const TwistCase& c = GetParam();
    // The item starts at 30 degrees, which is taken off again to leave the turn alone. From 170 to
    // -170 the fingers turn 20 degrees the short way, not 340, and 20 * 2.5 gives 50.
    const float turned = TwistedAngle(30.0f, AboutZ(c.from), AboutZ(c.to)) - 30.0f;
    EXPECT_NEAR(turned, c.itemTurns, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Twists, TwistTest,
    ::testing::Values(TwistCase{"ten degrees on", 20.0f, 30.0f, 25.0f},
                      TwistCase{"ten degrees back", 30.0f, 20.0f, -25.0f},
                      TwistCase{"across the half turn", 170.0f, -170.0f, 50.0f},
                      TwistCase{"back across the half turn", -170.0f, 170.0f, -50.0f},
                      TwistCase{"across the full turn", 355.0f, 5.0f, 25.0f},
                      TwistCase{"held still", 80.0f, 80.0f, 0.0f}),
    salon::testing::CaseName());

TEST(FingerAngleTest, IsMinusTheAngleOfTheLineFromTheSecondFingerToTheFirst) {
    engine::Engine eng;
    engine::Input& input = engine::Input::Install(eng);
    // With no finger down the results are neutral: no rotation, and a distance of 1 instead of 0.
    EXPECT_FLOAT_EQ(ZAngle(fingerAngle(0, 1)), 0.0f) << "no fingers: no turn";
    EXPECT_FLOAT_EQ(fingerDistances(0, 1), 1.0f);
    input.InjectFingerDown(0, {110.0f, 110.0f});
    input.InjectFingerDown(1, {100.0f, 100.0f});
    eng.Step(1.0f / 60.0f);
    // atan2(10, 10) is 45 degrees; divided by -3.1415 rather than -pi, a hair past -45.
    EXPECT_NEAR(ZAngle(fingerAngle(0, 1)), 360.0f - 45.0f * 3.14159265f / 3.1415f, 1e-3f);
    EXPECT_NEAR(fingerDistances(0, 1), std::sqrt(200.0f), 1e-4f);
}

TEST(DepthOrderTest, LaterPlacedItemsLieInFrontAndTheDraggedOneBeforeThemAll) {
    engine::Engine eng;
    AccessoryList placed;
    for (const char* name : {"First", "Second", "Third"}) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->AddComponent<Accessory>();
        placed.emplace_back(go);
    }
    // Leaves a dead Ref in the middle of the list, so Third has to move up to the second place.
    engine::DestroyImmediate(placed[1].get());
    UpdateZPositions(placed);
    ASSERT_EQ(placed.size(), 2u) << "a gone item leaves the list";
    EXPECT_FLOAT_EQ(placed[0]->GetComponent<Accessory>()->zOffset, 0.1f);
    EXPECT_FLOAT_EQ(placed[1]->GetComponent<Accessory>()->zOffset, 0.1001f);
    // Items lie 0.0001 apart, so with two left at 0.1 and 0.1001 the dragged one is beyond 0.1002,
    // where a third would lie.
    EXPECT_FLOAT_EQ(GetZposition(placed), 0.1003f);
}
