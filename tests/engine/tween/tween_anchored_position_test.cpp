// Tweens of a UI element's anchored position, on a 1280 x 800 screen canvas.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_test_scene.h"

namespace engine::test {
namespace {

// Both are offsets from the top middle of the screen, (640, 800). At x 870 the 400 wide panel has
// its left edge at 640 + 870 - 200 = 1310, just past the 1280 wide screen. The y is the same in
// both, so a move between them is purely horizontal.
constexpr glm::vec2 kHidden{870, -100};
constexpr glm::vec2 kShown{0, -100};

void ExpectVec2(glm::vec2 actual, glm::vec2 expected, float tol = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
}

// A tip panel hanging from the top edge's middle, parked off to the right like the game's.
class AnchoredTweenTest : public UiTestScene {
  protected:
    // The tween module goes in before any tween is started. With anchors and pivot all at the top
    // middle, the anchored y places the panel's top edge: -100 puts it at 700.
    AnchoredTweenTest() {
        Tween::Install(eng);
        panel = GameObject::Create("Panel")->AddComponent<RectTransform>();
        panel->transform()->SetParent(canvasObject->transform(), false);
        panel->SetAnchorMin({0.5f, 1});
        panel->SetAnchorMax({0.5f, 1});
        panel->SetPivot({0.5f, 1});
        panel->SetSizeDelta({400, 200});
        panel->SetAnchoredPosition(kHidden);
    }
    GameObject* panelObject() const { return panel->gameObject(); }

    // A plain pointer that is not cleared when a test destroys the panel, so panelObject(), which
    // reads through it, must not be called after that.
    RectTransform* panel;
};

TEST_F(AnchoredTweenTest, FollowsTheEasingCurveAndEndsExactlyOnTheTargetWithOneCompletion) {
    int completions = 0;
    glm::vec2 atCompletion(0.0f);
    Tween::MoveAnchoredPositionTo(
        panel, kShown,
        {.time = 0.5f, .delay = 0.25f, .easeType = EaseType::EaseOutCubic, .onComplete = [&] {
             ++completions;
             atCompletion = panel->anchoredPosition();
         }});
    // The timings work out at 60 steps a second: 15 steps use up the 0.25 s delay, the next 15
    // reach the middle of the 0.5 s move and the last 15 end it.
    Step(15);
    ExpectVec2(panel->anchoredPosition(), kHidden);
    Step(15);
    // Ease-out cubic at 0.5 is 1 - 0.5^3 = 0.875, so x should be 870 - 870 * 0.875 = 108.75.
    const float e = Ease(EaseType::EaseOutCubic, 0.5f);
    ExpectVec2(panel->anchoredPosition(), kHidden + (kShown - kHidden) * e);
    // The screen rectangle follows from the anchors: top edge's middle is x 640, y 800.
    EXPECT_NEAR(panel->worldRect().max().y, 800.0f - 100.0f, 1e-3f);
    EXPECT_NEAR(panel->worldRect().center().x, 640.0f + panel->anchoredPosition().x, 1e-3f);
    EXPECT_EQ(completions, 0);

    Step(15);
    // No tolerance here: the last step has to store the target itself, and has to do so before
    // onComplete reads the position.
    EXPECT_EQ(panel->anchoredPosition(), kShown);
    EXPECT_EQ(atCompletion, kShown);
    Step(10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tween::Count(panelObject()), 0);
}

TEST_F(AnchoredTweenTest, StoppingByNameHaltsThatMoveOnlyAndTheNextMoveStartsWhereItStopped) {
    bool showCompleted = false;
    Tween::MoveAnchoredPositionTo(
        panel, kShown, {.time = 1.0f, .name = "Tip", .onComplete = [&] { showCompleted = true; }});
    Tween::ScaleTo(panelObject(), {2, 2, 1}, {.time = 1.0f, .name = "Pulse"});
    Step(30);
    // Half of the 60 steps have run, so x stands at 435. Stopping must leave it there and must not
    // call onComplete, which the last check confirms.
    Tween::Stop(panelObject(), "Tip");
    const glm::vec2 halted = panel->anchoredPosition();
    ExpectVec2(halted, (kHidden + kShown) * 0.5f);
    Step(5);
    EXPECT_EQ(panel->anchoredPosition(), halted);
    EXPECT_EQ(Tween::Count(panelObject()), 1) << "the scale tween of another name runs on";

    // The start is read afresh, so half-way back x is (435 + 870) / 2 = 652.5.
    Tween::MoveAnchoredPositionTo(panel, kHidden, {.time = 1.0f, .name = "Tip"});
    Step(30);
    ExpectVec2(panel->anchoredPosition(), (halted + kHidden) * 0.5f);
    Step(40);
    EXPECT_EQ(panel->anchoredPosition(), kHidden);
    EXPECT_FALSE(showCompleted);
}

enum class Gone { Object, ItsCanvas, RectTransformOnly };

class AnchoredTweenTargetGone : public AnchoredTweenTest,
                                public testing::WithParamInterface<Gone> {};

TEST_P(AnchoredTweenTargetGone, MidTweenDestroyNeitherCrashesNorCompletesOnAGoneObject) {
    bool completed = false;
    Tween::MoveAnchoredPositionTo(panel, kShown,
                                  {.time = 0.5f, .onComplete = [&] { completed = true; }});
    Step(10);
    switch (GetParam()) {
        case Gone::Object:
            Destroy(panelObject());
            break;
        case Gone::ItsCanvas:
            // The panel is a child of the canvas, so it is destroyed indirectly here.
            Destroy(canvasObject);
            break;
        case Gone::RectTransformOnly:
            Destroy(panel);
            break;
    }
    // With the 10 steps before, this is well past the 30 that the tween needs, so a completion
    // would have shown by now.
    Step(40);
    // Without its RectTransform the object lives on, so its tween simply runs out.
    EXPECT_EQ(completed, GetParam() == Gone::RectTransformOnly);
    EXPECT_EQ(Tween::Count(nullptr), 0);
}

INSTANTIATE_TEST_SUITE_P(Targets, AnchoredTweenTargetGone,
                         testing::Values(Gone::Object, Gone::ItsCanvas, Gone::RectTransformOnly));

TEST(AnchoredTweenWithoutTarget, WarnsAndAddsNothing) {
    Engine eng;
    Tween::Install(eng);
    LogCapture capture;
    Tween::MoveAnchoredPositionTo(nullptr, kShown);
    EXPECT_TRUE(capture.Contains("MoveAnchoredPositionTo", LogLevel::Warning));
    // A tween wrongly added for the null target would be run by this step.
    eng.Step(1.0f);
}

}  // namespace
}  // namespace engine::test
