/*
 * Checks when two fingers travelling together count as a swipe, and in which direction. The table
 * cases each play one gesture through Perform, while the fixture's handler collects the directions
 * raised. Two separate tests inject a whole gesture into a single step, to check the order against
 * finger up and the effect of a third finger.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/engine.h"
#include "engine/input/input.h"

using namespace engine;

namespace {

struct SwipeCase {
    const char* name;
    glm::vec2 moveA;  // first finger's travel in pixels
    glm::vec2 moveB;
    // Empty when the gesture must raise no swipe at all.
    std::optional<SwipeDirection> expected;
};

// On the default 1280 x 800 screen the threshold is 40 pixels.
class TwoFingerSwipeGesture : public testing::TestWithParam<SwipeCase> {
  protected:
    TwoFingerSwipeGesture() : input(Input::Install(eng)) {
        input.twoFingerSwipe.Subscribe([this](SwipeDirection d) { swipes.push_back(d); });
    }
    // Both fingers go down, travel in three steps over three frames, then finger 0 lifts.
    void Perform(glm::vec2 moveA, glm::vec2 moveB) {
        const glm::vec2 a(500, 400), b(600, 400);
        input.InjectFingerDown(0, a);
        input.InjectFingerDown(1, b);
        eng.Step(1.0f / 60);
        for (int step = 1; step <= 3; ++step) {
            // Dividing by 3.0f keeps the fraction; whole-number division would give 0, 0, 1. A
            // travel of 120 passes through 40, 80 and 120.
            input.InjectFingerMove(0, a + moveA * (step / 3.0f));
            input.InjectFingerMove(1, b + moveB * (step / 3.0f));
            eng.Step(1.0f / 60);
        }
        input.InjectFingerUp(0, a + moveA);
        eng.Step(1.0f / 60);
        // Lifts a frame after finger 0. As the test expects a list of exactly one direction, this
        // second lift must not raise the swipe again.
        input.InjectFingerUp(1, b + moveB);
        eng.Step(1.0f / 60);
    }

    Engine eng;
    Input& input;
    std::vector<SwipeDirection> swipes;
};

TEST_P(TwoFingerSwipeGesture, RaisesTheDirectionOnceWhenBothFingersTravelledTogether) {
    const SwipeCase& c = GetParam();
    // The table's distances are chosen around 40, so another threshold would make its results
    // meaningless.
    ASSERT_FLOAT_EQ(input.swipeThreshold(), 40.0f);
    Perform(c.moveA, c.moveB);
    if (c.expected)
        EXPECT_EQ(swipes, std::vector<SwipeDirection>{*c.expected});
    else
        EXPECT_TRUE(swipes.empty());
}

// Positive y is up. Each finger has to pass the threshold by itself: 120 and 30 average 75 but
// raise nothing, as 30 is below 40. The pinch has enough travel on both fingers, but in opposite
// directions. Slight drift across the main axis, such as 10 against 120, does no harm.
INSTANTIATE_TEST_SUITE_P(
    Cases, TwoFingerSwipeGesture,
    testing::Values(SwipeCase{"right", {120, 10}, {110, -5}, SwipeDirection::Right},
                    SwipeCase{"left", {-120, 0}, {-100, 20}, SwipeDirection::Left},
                    SwipeCase{"up", {5, 90}, {-10, 100}, SwipeDirection::Up},
                    SwipeCase{"down", {0, -45}, {3, -50}, SwipeDirection::Down},
                    SwipeCase{"one_finger_short", {120, 0}, {30, 0}, std::nullopt},
                    SwipeCase{"both_short", {35, 0}, {35, 0}, std::nullopt},
                    SwipeCase{"pinch_apart", {-100, 0}, {100, 0}, std::nullopt},
                    SwipeCase{"different_axes", {100, 0}, {0, 100}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TwoFingerSwipe, IsRaisedBeforeTheFingerUpThatEndsIt) {
    Engine eng;
    Input& input = Input::Install(eng);
    std::vector<std::string> order;
    input.twoFingerSwipe.Subscribe([&](SwipeDirection) { order.push_back("swipe"); });
    input.fingerUp.Subscribe([&](int i, glm::vec2, float) { order.push_back("up"); });
    input.InjectFingerDown(0, {100, 100});
    input.InjectFingerDown(1, {200, 100});
    input.InjectFingerMove(0, {100, 300});
    input.InjectFingerMove(1, {200, 300});
    // Lifting the finger that went down second ends the gesture just as well.
    input.InjectFingerUp(1, {200, 300});
    input.InjectFingerUp(0, {100, 300});
    // One step handles the six events, so the recorded order comes from the input system and not
    // from separate frames.
    eng.Step(1.0f / 60);
    EXPECT_EQ(order, (std::vector<std::string>{"swipe", "up", "up"}));
}

TEST(TwoFingerSwipe, AThirdFingerCancelsTheGesture) {
    Engine eng;
    Input& input = Input::Install(eng);
    int swipes = 0;
    input.twoFingerSwipe.Subscribe([&](SwipeDirection) { ++swipes; });
    input.InjectFingerDown(0, {100, 100});
    input.InjectFingerDown(1, {200, 100});
    input.InjectFingerDown(2, {300, 100});
    input.InjectFingerMove(0, {300, 100});
    input.InjectFingerMove(1, {400, 100});
    // The third finger lifts first, leaving two fingers that have both travelled 200 pixels right.
    // There is still no swipe, so the cancellation outlasts the finger that caused it.
    input.InjectFingerUp(2, {300, 100});
    input.InjectFingerUp(0, {300, 100});
    eng.Step(1.0f / 60);
    EXPECT_EQ(swipes, 0);
}

}  // namespace
