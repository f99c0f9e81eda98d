/*
 * Checks which intro clip a screen size gets and how soon the start screen follows. The first test
 * calls ClipFor directly with sizes around both limits and needs no engine. The second runs the
 * player in a scene, reads the clip name from the log and then counts frames to the scene change.
 */
#include "game/screens/intro_player.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/screens/screens_fixture.h"

using namespace salon;

TEST(IntroPlayerTest, TheLargeClipServesScreensFrom1280WideAndOver844High) {
    struct Case {
        int width, height;
        const char* clip;
    } cases[] = {
        {1280, 844, IntroPlayer::kSmallClip},
        {1280, 845, IntroPlayer::kLargeClip},
        {1279, 1000, IntroPlayer::kSmallClip},
        {1920, 1080, IntroPlayer::kLargeClip},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(IntroPlayer::ClipFor(c.width, c.height), c.clip) << c.width << "x" << c.height;
}

namespace {

class IntroPlayerSceneTest : public salon::testing::ScreensTest {};

TEST_F(IntroPlayerSceneTest, LogsTheClipAndLoadsTheStartScreenATenthOfASecondLater) {
    eng->scenes().RegisterScene("StartScreen", [](engine::Scene&) { return true; });
    eng->screen().width = 1280;
    eng->screen().height = 845;
    engine::LogCapture log;
    engine::GameObject::Create("IntroPlayer")->AddComponent<IntroPlayer>();
    // The player starts in this frame, so its 0.1 s wait counts from here: one more frame is
    // 0.0625 s, too early, and the second is 0.125 s.
    Frames(1);
    EXPECT_TRUE(log.Contains("Playing movie. Clipname: IntroMovie.mp4"));
    Frames(1);
    EXPECT_EQ(SceneName(), "Start");
    Frames(1);  // 0.125 s after it started
    EXPECT_EQ(SceneName(), "StartScreen");
    EXPECT_TRUE(render->lastFrameOverlays().empty()) << "no fade";
}

}  // namespace
