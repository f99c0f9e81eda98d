// A repeating player plays its clips in turn after its interval of untouched time, counts no
// time while the pointer is held, ends a play once the clip passes its break time (telling
// the owner to idle when it was made to), and restarts its timer when stopped.
#include "game/characters/repeating_animation.h"

#include <gtest/gtest.h>

#include "customer_fixture.h"
#include "engine/core/json_archive.h"
#include "game/tools/case_name.h"

using namespace salon;

namespace {

class RepeatingAnimationTest : public salon::testing::CustomerTest {
  protected:
    /// Blinks on "l_eyeball" every 1.5 s, breaking at 0.6 of each one-second clip.
    RepeatingAnimation* MakeBlinker(std::vector<std::string> clips = {"blink"}) {
        MakeModel({"blink", "wink"});
        auto* blinker = model->AddComponent<RepeatingAnimation>();
        blinker->animationNames = std::move(clips);
        blinker->objectNames = {"l_eyeball"};
        blinker->layer = 5;
        blinker->weight = 0.5f;
        blinker->interval = 1.5f;
        blinker->normalizedBreakTime = 0.6f;
        blinker->Initialize();
        return blinker;
    }
    /// Steps the player as its owner does, once a frame; the frame that asked to idle, or -1.
    int Run(RepeatingAnimation* blinker, int frames) {
        int idleAt = -1;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            if (blinker->checkAnimationDidFinish(kDt) && idleAt < 0) idleAt = i;
        }
        return idleAt;
    }
};

TEST_F(RepeatingAnimationTest, PlaysAfterItsIntervalOfUntouchedTimeOnItsLayerAndParts) {
    RepeatingAnimation* blinker = MakeBlinker();
    ASSERT_TRUE(blinker->initializationOk);
    EXPECT_EQ(blinker->timeForNextAnimation, 1.5f);
    const engine::AnimationState* blink = player->GetState("blink");
    EXPECT_EQ(blink->layer, 5);
    EXPECT_TRUE(blink->Moves(model->transform()->Find("head")->Find("face")->Find("l_eyeball")));
    EXPECT_FALSE(blink->Moves(model->transform()->Find("head")));

    Run(blinker, 95);
    EXPECT_FALSE(blinker->isPlaying);
    Run(blinker, 1);  // the 96th frame: 1.5 s
    EXPECT_TRUE(blinker->isPlaying);
    EXPECT_TRUE(Playing("blink"));
}

TEST_F(RepeatingAnimationTest, CountsNoTimeWhileThePointerIsHeld) {
    RepeatingAnimation* blinker = MakeBlinker();
    Run(blinker, 50);
    input->InjectFingerDown(0, {5.0f, 5.0f});
    Run(blinker, 64 * 60);  // a minute
    EXPECT_FALSE(blinker->isPlaying);
    input->InjectFingerUp(0, {5.0f, 5.0f});
    Run(blinker, 45);  // the lift's own frame counts: the lift comes first in a frame
    EXPECT_FALSE(blinker->isPlaying);
    Run(blinker, 1);
    EXPECT_TRUE(blinker->isPlaying) << "50 + 46 untouched frames";
}

struct BreakCase {
    const char* what;
    bool crossFadeToIdle;
};

class RepeatingBreakTest : public RepeatingAnimationTest,
                           public ::testing::WithParamInterface<BreakCase> {};

TEST_P(RepeatingBreakTest, APlayEndsPastItsBreakTimeAndTheNextClipWaitsAFullInterval) {
    RepeatingAnimation* blinker = MakeBlinker({"blink", "wink"});
    blinker->shouldCrossFadeToIdle = GetParam().crossFadeToIdle;
    Run(blinker, 96);
    ASSERT_TRUE(blinker->isPlaying);
    // Past 0.6 of the one-second clip on its 39th frame (38 frames are 0.594 s).
    const int idleAt = Run(blinker, 39);
    EXPECT_FALSE(blinker->isPlaying);
    EXPECT_EQ(blinker->currentIndex, 1);
    EXPECT_EQ(blinker->timePassed, 0.0f);
    EXPECT_EQ(idleAt, GetParam().crossFadeToIdle ? 38 : -1);

    Run(blinker, 95);
    EXPECT_FALSE(Playing("wink"));
    Run(blinker, 1);
    EXPECT_TRUE(Playing("wink"));
    Run(blinker, 39 + 96);
    EXPECT_EQ(blinker->currentIndex, 0) << "back to the first clip past the last";
    EXPECT_TRUE(blinker->isPlaying);
}

INSTANTIATE_TEST_SUITE_P(Cases, RepeatingBreakTest,
                         ::testing::Values(BreakCase{"blink", false},
                                           BreakCase{"reaction back to idle", true}),
                         salon::testing::CaseName());

TEST_F(RepeatingAnimationTest, StoppingRestartsTheTimerAndLeavesTheRunningClip) {
    RepeatingAnimation* blinker = MakeBlinker();
    Run(blinker, 96);
    ASSERT_TRUE(Playing("blink"));
    blinker->stopAnimation();
    EXPECT_FALSE(blinker->isPlaying);
    EXPECT_TRUE(Playing("blink"));
    Run(blinker, 80);
    blinker->stopAnimation();
    Run(blinker, 95);
    EXPECT_FALSE(blinker->isPlaying) << "every stop gives a full interval again";
}

TEST_F(RepeatingAnimationTest, AMissingClipOrObjectLeavesItUninitialized) {
    EXPECT_FALSE(MakeBlinker({"blink", "yawn"})->initializationOk);
    RepeatingAnimation* blinker = MakeBlinker();
    blinker->initializationOk = false;
    blinker->objectNames = {"l_eyeball", "third_eye"};
    blinker->Initialize();
    EXPECT_FALSE(blinker->initializationOk);
}

// A scene file that claims a clip index past its clips, a play under way and a set-up done
// gets none of it: the player starts at its first clip, not playing, and sets itself up.
TEST_F(RepeatingAnimationTest, TakesNoRunTimeStateFromAFile) {
    RepeatingAnimation* blinker = MakeBlinker();
    blinker->initializationOk = false;
    const nlohmann::json fields = {{"animationNames", {"blink"}}, {"currentIndex", 7},
                                   {"isPlaying", true},           {"timePassed", 99.0},
                                   {"initializationOk", true},    {"interval", 0.5}};
    engine::JsonReadArchive archive(fields, "RepeatingAnimation");
    blinker->Reflect(archive);
    EXPECT_EQ(blinker->currentIndex, 0);
    EXPECT_FALSE(blinker->isPlaying);
    EXPECT_FALSE(blinker->initializationOk);
    EXPECT_EQ(blinker->timePassed, 0.0f);
    EXPECT_FLOAT_EQ(blinker->interval, 0.5f);
    Run(blinker, 120);  // plays its one clip, in range
}

}  // namespace
