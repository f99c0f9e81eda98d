/*
 * Checks that a button plays a clip for each answer to a finger and runs SelectAction when it is
 * selected. The clips sit on a player on the button's own object; the second test leaves the
 * player out to show that the action does not depend on it.
 */
#include "game/ui/button_listener_with_animation.h"

#include <gtest/gtest.h>

#include "game/ui/button_fixture.h"
#include "support/clip_player.h"

using namespace salon;

namespace {

class CountingButton : public ButtonListenerWithAnimation {
  public:
    int actions = 0;
    void SelectAction() override { ++actions; }
};

class ButtonListenerWithAnimationTest : public salon::testing::ButtonTest {};

TEST_F(ButtonListenerWithAnimationTest, AnswersWithItsClipsAndActsOnSelect) {
    auto* button = MakeButton<CountingButton>("PlayButton");
    engine::Animation* clips =
        PlayerWith(button->gameObject(), {ButtonListenerWithAnimation::kHighlightedClip,
                                          ButtonListenerWithAnimation::kNormalClip,
                                          ButtonListenerWithAnimation::kSelectClip, "idle"});
    // 0.15 s, so that the button already listens when the finger comes down.
    Frames(3);
    const glm::vec2 on = ScreenOf({0, 0, 0}), off = ScreenOf({2, 0, 0});
    input.InjectFingerDown(0, on);
    Frames(1);
    EXPECT_TRUE(clips->IsPlaying(ButtonListenerWithAnimation::kHighlightedClip));
    input.InjectFingerMove(0, off);
    Frames(1);
    EXPECT_TRUE(clips->IsPlaying(ButtonListenerWithAnimation::kNormalClip));
    input.InjectFingerUp(0, off);
    Frames(1);
    // The finger was lifted off the button, so nothing was selected.
    EXPECT_EQ(button->actions, 0);
    // Gives the select clip something to stop; otherwise the check that "idle" is silent would
    // prove nothing.
    clips->Play("idle", engine::PlayMode::StopSameLayer);
    Gesture(on, {}, on);
    EXPECT_TRUE(clips->IsPlaying(ButtonListenerWithAnimation::kSelectClip));
    EXPECT_FALSE(clips->IsPlaying("idle")) << "select stops every other clip";
    EXPECT_EQ(button->actions, 1);
}

TEST_F(ButtonListenerWithAnimationTest, ActsWithoutClipsToo) {
    auto* button = MakeButton<CountingButton>("BackButton");
    Frames(3);
    Gesture(ScreenOf({0, 0, 0}), {}, ScreenOf({0, 0, 0}));
    EXPECT_EQ(button->actions, 1);
}

}  // namespace
