/*
 * Runs tweens on plain game objects with a fixed frame length and compares position, rotation,
 * scale or reported values after a counted number of frames. The fixture installs the tween module
 * into its engine and creates one object; a test starts tweens on it, advances time through Frames
 * and reads the transform back. Values on the way are compared with a tolerance, while many end
 * values are compared exactly, because a tween is expected to land on its target and not near it.
 * Other tests cover stopping, destruction, inactive objects and callbacks that start or stop
 * tweens.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

using namespace engine;

namespace {

// Ten frames make a second, so after n frames a linear one-second tween is n/10 of the way.
constexpr float kDt = 0.1f;

class TweenTest : public testing::Test {
  protected:
    TweenTest() { Tween::Install(eng); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng.Step(kDt);
    }
    glm::vec3 Pos() const { return go->transform()->position(); }

    Engine eng;
    // Declared after eng, and members are initialised in that order, so the engine exists when
    // Create runs.
    GameObject* go = GameObject::Create("mover");
};

void ExpectVec(const glm::vec3& actual, const glm::vec3& expected, float tol = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

}  // namespace

TEST_F(TweenTest, MoveToReachesTheTargetExactlyOnTheLastFrameAndCompletesOnce) {
    const glm::vec3 target(0.3f, -1.7f, 2.9f);
    int completions = 0;
    glm::vec3 atCompletion(0.0f);
    // The callback captures locals by reference, which works because all frames are stepped before
    // the test body returns.
    Tween::MoveTo(go, target, {.time = 1.0f, .onComplete = [&] {
                                   ++completions;
                                   atCompletion = Pos();
                               }});
    Frames(5);
    ExpectVec(Pos(), target * 0.5f);
    Frames(4);
    // Nine tenths of the way: the tween must not arrive a frame early.
    EXPECT_NE(Pos(), target);
    EXPECT_EQ(completions, 0);
    Frames(1);
    EXPECT_EQ(Pos(), target);
    EXPECT_EQ(atCompletion, target);
    Frames(5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tween::Count(go), 0);
}

TEST_F(TweenTest, EasingShapesTheWayInBetween) {
    Tween::MoveTo(go, {4, 0, 0}, {.time = 1.0f, .easeType = EaseType::EaseOutQuad});
    Frames(5);
    // Ease-out quad at 0.5 is 1 - 0.5^2 = 0.75, and 0.75 * 4 = 3.
    EXPECT_NEAR(Pos().x, 3.0f, 1e-5f);
}

TEST_F(TweenTest, DelayHoldsTheObjectAndTheStartIsReadWhenItEnds) {
    Tween::MoveBy(go, {1, 0, 0}, {.time = 1.0f, .delay = 0.5f});
    Frames(3);
    EXPECT_EQ(Pos(), glm::vec3(0.0f));
    // If the start were read when MoveBy is called, the object would jump back towards 0 and end
    // at 1. Read at the end of the delay it is 10, giving 10.5 half-way and 11 at the end.
    go->transform()->SetPosition({10, 0, 0});  // moved while the tween waits
    Frames(2);
    EXPECT_EQ(Pos(), glm::vec3(10, 0, 0));
    Frames(5);
    ExpectVec(Pos(), {10.5f, 0, 0});
    Frames(5);
    ExpectVec(Pos(), {11, 0, 0});
    EXPECT_EQ(Tween::Count(go), 0);
}

TEST_F(TweenTest, StopByObjectAndNameLeavesItsOtherTweensAndOtherObjects) {
    GameObject* other = GameObject::Create("other");
    bool stoppedCompleted = false;
    // No time is given, so the expected values rest on a linear default of one second: x is 0.5
    // when stopped at frame 5, and the other two tweens finish at frame 10.
    Tween::MoveTo(go, {1, 0, 0}, {.name = "a", .onComplete = [&] { stoppedCompleted = true; }});
    Tween::ScaleTo(go, {3, 3, 3}, {.name = "b"});
    Tween::MoveTo(other, {1, 0, 0}, {.name = "a"});
    Frames(5);
    Tween::Stop(go, "a");
    Frames(5);
    ExpectVec(Pos(), {0.5f, 0, 0});
    EXPECT_EQ(go->transform()->localScale(), glm::vec3(3.0f));
    EXPECT_EQ(other->transform()->position(), glm::vec3(1, 0, 0));
    EXPECT_FALSE(stoppedCompleted);
}

TEST_F(TweenTest, StopByNameStopsThatNameOnEveryObject) {
    GameObject* other = GameObject::Create("other");
    Tween::MoveTo(go, {1, 0, 0}, {.name = "MoveHair"});
    Tween::MoveTo(other, {1, 0, 0}, {.name = "MoveHair"});
    Tween::ScaleTo(other, {2, 2, 2}, {.name = "Grow"});
    Frames(2);
    Tween::StopByName("MoveHair");
    // Counted without a frame in between, so a stopped tween has to leave the count at once. The
    // one left on the other object is its scale tween.
    EXPECT_EQ(Tween::Count(go), 0);
    EXPECT_EQ(Tween::Count(other), 1);
}

TEST_F(TweenTest, StopByObjectStopsAllOfItsTweens) {
    Tween::MoveTo(go, {1, 0, 0}, {.name = "a"});
    Tween::ScaleTo(go, {2, 2, 2}, {.name = "b"});
    // Started without a name, so stopping by object must not depend on names.
    Tween::RotateBy(go, {0, 0, 1});
    Tween::Stop(go);
    Frames(3);
    EXPECT_EQ(Pos(), glm::vec3(0.0f));
    EXPECT_EQ(Tween::Count(go), 0);
}

TEST_F(TweenTest, DestroyingTheObjectEndsItsTweenWithoutCompletion) {
    bool completed = false;
    Tween::MoveTo(go, {1, 0, 0}, {.time = 0.5f, .onComplete = [&] { completed = true; }});
    Frames(2);
    Destroy(go);
    Frames(10);
    EXPECT_FALSE(completed);
    EXPECT_EQ(Tween::Count(nullptr), 0);
}

TEST_F(TweenTest, ObjectDestroyedInTheFrameItWouldCompleteDoesNotComplete) {
    bool completed = false;
    // One frame is enough to finish this tween, and the object still exists while it runs. The
    // completion must therefore be held back for an object that is merely marked for destruction.
    Tween::MoveTo(go, {1, 0, 0}, {.time = 0.1f, .onComplete = [&] { completed = true; }});
    Destroy(go);  // takes effect after the Routines phase of this frame
    Frames(1);
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, PathPassesThroughEachPointInOrder) {
    // Two chords of equal length, so the middle point is reached half-way.
    Tween::MoveAlongPath(go, {{1, 1, 0}, {2, 0, 0}}, {.time = 1.0f});
    Frames(2);
    // The path starts at the object's own position. At 0.2 of the time, a straight first chord
    // would be 0.2 / 0.5 = 0.4 of the way up, so y would be 0.4.
    EXPECT_GT(Pos().y, 0.4f);  // curved, not the straight line to the first point
    Frames(3);
    ExpectVec(Pos(), {1, 1, 0});
    Frames(5);
    EXPECT_EQ(Pos(), glm::vec3(2, 0, 0));
}

// The same target (1, 0, 0) under a parent at x 10. Taken as local it is world x 11; taken as
// world it is local x 1 - 10 = -9.
struct SpaceCase {
    bool isLocal;
    glm::vec3 world;
    glm::vec3 local;
};

class TweenSpace : public TweenTest, public testing::WithParamInterface<SpaceCase> {};

TEST_P(TweenSpace, MoveToUsesTheParentsSpaceOnlyWhenLocal) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    go->transform()->SetParent(parent->transform(), false);
    Tween::MoveTo(go, {1, 0, 0}, {.time = 0.5f, .isLocal = GetParam().isLocal});
    Frames(5);
    ExpectVec(Pos(), GetParam().world);
    ExpectVec(go->transform()->localPosition(), GetParam().local);
}

INSTANTIATE_TEST_SUITE_P(LocalAndWorld, TweenSpace,
                         testing::Values(SpaceCase{true, {11, 0, 0}, {1, 0, 0}},
                                         SpaceCase{false, {1, 0, 0}, {-9, 0, 0}}));

TEST_F(TweenTest, LocalMoveByGoesAlongTheObjectsOwnAxes) {
    // A quarter turn about z points the object's own y axis along world -x, so 2 along own y
    // becomes -2 along x.
    go->transform()->SetLocalEulerAngles({0, 0, 90});
    Tween::MoveBy(go, {0, 2, 0}, {.time = 0.5f, .isLocal = true});
    Frames(5);
    ExpectVec(Pos(), {-2, 0, 0});
}

TEST_F(TweenTest, RotateByTurnsAFractionOfATurnOnTopOfTheStartRotation) {
    go->transform()->SetLocalEulerAngles({0, 0, 30});
    // The amount is in turns, not degrees: 0.25 is 90 degrees.
    Tween::RotateBy(go, {0, 0, 0.25f}, {.time = 1.0f});
    Frames(10);
    // 30 + 90 degrees about z.
    glm::vec3 x = go->transform()->rotation() * glm::vec3(1, 0, 0);
    ExpectVec(x, {std::cos(glm::radians(120.0f)), std::sin(glm::radians(120.0f)), 0});
}

TEST_F(TweenTest, FullTurnPassesHalfATurnHalfWay) {
    // Start and end are the same rotation, so blending between the two would not move at all. The
    // angle itself has to be followed, which gives 180 degrees at frame 5.
    Tween::RotateBy(go, {0, 0, 1}, {.time = 1.0f});
    Frames(5);
    ExpectVec(go->transform()->rotation() * glm::vec3(1, 0, 0), {-1, 0, 0});
    Frames(5);
    ExpectVec(go->transform()->rotation() * glm::vec3(1, 0, 0), {1, 0, 0});
}

TEST_F(TweenTest, LocalRotateByTurnsAboutOwnAxesAndWorldAboutWorldAxes) {
    GameObject* other = GameObject::Create("other");
    for (GameObject* o : {go, other}) o->transform()->SetLocalEulerAngles({90, 0, 0});
    // Own axes: the quarter turn about z takes x to y first, and the 90 degree tilt then takes y
    // to world z. For the world case the tilt leaves x alone and the turn then takes it to world
    // y.
    Tween::RotateBy(go, {0, 0, 0.25f}, {.time = 0.1f, .isLocal = true});
    Tween::RotateBy(other, {0, 0, 0.25f}, {.time = 0.1f});
    Frames(1);
    // Own z points along world -y after the tilt, world z is z.
    ExpectVec(go->transform()->rotation() * glm::vec3(1, 0, 0), {0, 0, 1});
    ExpectVec(other->transform()->rotation() * glm::vec3(1, 0, 0), {0, 1, 0});
}

TEST_F(TweenTest, ScaleByMultipliesAndScaleToSets) {
    go->transform()->SetLocalScale({2, 4, 1});
    // Multiplied per component: 2 * 0.5, 4 * 0.5 and 1 * 3 give (1, 2, 3).
    Tween::ScaleBy(go, {0.5f, 0.5f, 3.0f}, {.time = 0.2f});
    Frames(2);
    EXPECT_EQ(go->transform()->localScale(), glm::vec3(1, 2, 3));
    Tween::ScaleTo(go, {5, 5, 5}, {.time = 0.2f});
    Frames(2);
    EXPECT_EQ(go->transform()->localScale(), glm::vec3(5, 5, 5));
}

TEST_F(TweenTest, ValueTweenReportsEasedValuesEndingOnTheTarget) {
    std::vector<float> seen;
    Tween::ValueTo(go, 870.0f, 120.0f, [&](float v) { seen.push_back(v); },
                   {.time = 0.5f, .easeType = EaseType::EaseOutCubic});
    Frames(8);
    // One report per frame for five frames: none at the start value and none in the three frames
    // after the end. It is an ASSERT because seen[0] is read next.
    ASSERT_EQ(seen.size(), 5u);
    // Ease-out cubic at 0.2 is 1 - 0.8^3 = 0.488, so the first value is 870 - 366 = 504.
    EXPECT_NEAR(seen[0], 870.0f - 750.0f * Ease(EaseType::EaseOutCubic, 0.2f), 1e-3f);
    EXPECT_EQ(seen.back(), 120.0f);
}

TEST_F(TweenTest, ValueTweenEndsWithItsOwner) {
    int calls = 0;
    Tween::ValueTo(go, 0.0f, 1.0f, [&](float) { ++calls; }, {.time = 1.0f});
    Frames(2);
    Destroy(go);
    Frames(3);
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenTest, CompletionCanStartTheNextTweenOnTheSameObject) {
    // The peek-and-dunk pattern: each half starts the other when it completes.
    int halves = 0;
    // The completion takes dy by value because that parameter is gone when the callback runs;
    // halves and half itself outlive the tweens and are taken by reference. The limit of 3 ends
    // the chain, so y goes 1, 0, 1 and then rests.
    std::function<void(float)> half = [&](float dy) {
        Tween::MoveBy(go, {0, dy, 0},
                      {.time = 0.5f, .name = dy > 0 ? "Peek" : "Dunk", .onComplete = [&, dy] {
                           ++halves;
                           if (halves < 3) half(-dy);
                       }});
    };
    half(1.0f);
    Frames(5);
    ExpectVec(Pos(), {0, 1, 0});
    Frames(5);
    ExpectVec(Pos(), {0, 0, 0});
    Frames(5);
    ExpectVec(Pos(), {0, 1, 0});
    Frames(5);
    EXPECT_EQ(halves, 3);
}

TEST_F(TweenTest, CompletionCanStopOtherTweens) {
    GameObject* other = GameObject::Create("other");
    Tween::MoveTo(other, {1, 0, 0}, {.time = 1.0f});
    // The stop happens while tweens are being updated, so the update must cope with its set
    // changing under it. The other tween was started first and has had two frames by then, hence
    // 0.2.
    Tween::MoveTo(go, {1, 0, 0}, {.time = 0.2f, .onComplete = [&] { Tween::Stop(other); }});
    Frames(5);
    ExpectVec(other->transform()->position(), {0.2f, 0, 0});
}

TEST_F(TweenTest, InactiveObjectWaits) {
    Tween::MoveTo(go, {1, 0, 0}, {.time = 1.0f});
    Frames(2);
    go->SetActive(false);
    // These frames must not count: 2 before and 3 after make 0.5.
    Frames(5);
    go->SetActive(true);
    Frames(3);
    ExpectVec(Pos(), {0.5f, 0, 0});
}

TEST_F(TweenTest, ZeroTimeJumpsToTheEndOnTheNextStep) {
    int completions = 0;
    // Elapsed time divided by a zero duration has no usable value, so this case has to count as
    // finished in its first frame.
    Tween::MoveTo(go, {2, 0, 0}, {.time = 0.0f, .onComplete = [&] { ++completions; }});
    Frames(1);
    EXPECT_EQ(Pos(), glm::vec3(2, 0, 0));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, PingPongRunsBackAndForthWithoutCompleting) {
    bool completed = false;
    Tween::MoveTo(
        go, {1, 0, 0},
        {.time = 1.0f, .onComplete = [&] { completed = true; }, .loopType = LoopType::PingPong});
    // At 1.5 s the tween is half-way back, at 2 s it is at the start again. A loop has no end, so
    // it stays in the count and does not call onComplete.
    Frames(15);
    ExpectVec(Pos(), {0.5f, 0, 0});
    Frames(5);
    ExpectVec(Pos(), {0, 0, 0}, 1e-4f);
    EXPECT_FALSE(completed);
    EXPECT_EQ(Tween::Count(go), 1);
}

// Uses its own engine, because the fixture would install the module. The two steps cover the full
// second in which a tween would have moved the object.
TEST(TweenWithoutModule, LogsAnErrorAndMovesNothing) {
    Engine eng;
    GameObject* go = GameObject::Create();
    LogCapture capture;
    Tween::MoveTo(go, {1, 0, 0});
    eng.Step(0.5f);
    eng.Step(0.5f);
    EXPECT_TRUE(capture.Contains("Tween::Install", LogLevel::Error));
    EXPECT_EQ(go->transform()->position(), glm::vec3(0.0f));
}
