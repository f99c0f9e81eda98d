// The customer comes alive once the entrance is nearly over: idles held for 180 frames (a
// same draw restarts the hold), blinks after 1.5 s and the spontaneous reaction after 10 s of
// untouched time, a tool's reaction opening once with its voice (when the finger-down's roll
// allowed it) and its main clip behind, the blow-dryer's lean away, the photo's frozen face,
// the tickle of an empty hand, and followers that rest through a hitch.
#include "game/characters/character_animation.h"

#include <gtest/gtest.h>

#include <set>

#include "customer_fixture.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/characters/follow_animation.h"
#include "game/characters/repeating_animation.h"
#include "game/characters/rotation_animation.h"
#include "game/tools/case_name.h"

using namespace salon;

namespace {

// Adds the animation under test to the fixture's model. Arrive stops at the start of the entrance
// and Enter runs past it; most tests begin with Enter because the tool and touch reactions need
// canAnimate. Voices are judged by the requests noted in timeForPlayback, since the fixture's
// voice set has no entries of its own to sound.
class CharacterAnimationTest : public salon::testing::CustomerTest {
  protected:
    /// The model with every clip, "enter" started as the model does, the animation added.
    CharacterAnimation* Arrive(const std::string& withoutPart = "") {
        MakeModel({"enter", "idle1", "idle2", "idle3", "blink", "reaction1", "blowdry",
                   "razor_start", "razor", "shower_start", "shower", "style_start", "style",
                   "face_spray_start", "face_spray", "photo_faces"},
                  withoutPart);
        // These clips must go on until something replaces them. The openings, the blink, the
        // reaction and the entrance are left out, so they can run out after their one second.
        for (const char* looping :
             {"idle1", "idle2", "idle3", "blowdry", "razor", "shower", "style", "face_spray"})
            player->GetState(looping)->wrapMode = engine::WrapMode::Loop;
        // The entrance has to be playing before the component is added, otherwise there would be
        // nothing for it to wait on.
        player->Play("enter");
        anim = model->AddComponent<CharacterAnimation>();
        return anim;
    }
    /// Arrives and lets the entrance run out (0.95 of its second is frame 61).
    CharacterAnimation* Enter() {
        Arrive();
        Frames(62);
        EXPECT_TRUE(anim->canAnimate);
        return anim;
    }
    bool Voiced(const std::string& name) const {
        return anim->characterSounds && anim->characterSounds->timeForPlayback.count(name);
    }
    // Cast to int so that it can be compared with, and subtracted from, lastIdleTime.
    int Frame() const { return static_cast<int>(engine::Time::Current().frameCount()); }

    CharacterAnimation* anim = nullptr;
};

TEST_F(CharacterAnimationTest, SetsUpFollowersPlayersAndIdlesAndOnlyLivesOnceEntered) {
    Arrive();
    // These counts belong to a complete face and a full set of clips; later tests take away a part
    // or some clips and expect fewer.
    EXPECT_EQ(anim->animations.size(), 6u);
    EXPECT_EQ(anim->rotationAnimations.size(), 1u);
    EXPECT_EQ(anim->repeatingAnimations.size(), 2u);
    EXPECT_EQ(anim->numberOfIdleAnimations, 3);
    ASSERT_TRUE(anim->characterSounds);
    EXPECT_TRUE(Voiced("enter"));

    Frames(10);
    FingerDown();
    anim->PlayRazorAnimation();
    EXPECT_FALSE(anim->canPlayAnimations) << "no roll before the entrance is over";
    EXPECT_FALSE(anim->isPlayingReactionAnimation);
    FingerUp();
    // The 10 frames, the finger-down and the finger-up make 12, so this stops at frame 60, one
    // short of the 61st, where the entrance passes 0.95.
    Frames(60 - 12);
    EXPECT_FALSE(anim->canAnimate);
    Frames(2);
    EXPECT_TRUE(anim->canAnimate);
    // Openings are allowed from the moment the model comes alive, before any finger-down has
    // rolled for them.
    EXPECT_TRUE(anim->canPlayAnimations);
    EXPECT_TRUE(Playing("idle1"));
}

TEST_F(CharacterAnimationTest, AFingerDownAllowsTheOpeningsSevenTimesInTen) {
    Enter();
    int allowed = 0;
    for (int i = 0; i < 1000; ++i) {
        FingerDown();
        allowed += anim->canPlayAnimations;
        FingerUp();
    }
    // The spread of 1000 rolls at 0.7 is about 14.5, so 50 is more than three times that, and the
    // fixture's fixed seed makes the result repeatable.
    EXPECT_NEAR(allowed, 700, 50);
}

TEST_F(CharacterAnimationTest, AModelWithoutAnEntranceLivesAtOnce) {
    MakeModel({"idle1", "idle2"});
    anim = model->AddComponent<CharacterAnimation>();
    Frames(1);
    EXPECT_TRUE(anim->canAnimate);
    EXPECT_EQ(anim->numberOfIdleAnimations, 2);
    EXPECT_EQ(anim->repeatingAnimations.size(), 0u) << "no blink or reaction clips";
}

TEST_F(CharacterAnimationTest, AMissingFacePartIsReportedAndLeftOut) {
    engine::LogCapture log;
    Arrive("l_eyeball");
    EXPECT_TRUE(log.Contains("could not find: l_eyeball", engine::LogLevel::Warning));
    EXPECT_EQ(anim->animations.size(), 5u);
    EXPECT_EQ(anim->repeatingAnimations.size(), 1u) << "the blink is limited to that eye too";
}

// One idle request made while an earlier variant is on record. framesAgo is the age of that
// variant's hold, and holdRestarts tells whether the request stamps lastIdleTime with the current
// frame.
struct IdleCase {
    const char* what;
    int lastIdleIndex;
    int framesAgo;
    int expectedIndex;
    bool holdRestarts;
};

class IdleHoldTest : public CharacterAnimationTest,
                     public ::testing::WithParamInterface<IdleCase> {};

// With one variant counted every draw is "idle1", against a previous variant of the case.
TEST_P(IdleHoldTest, AnIdleVariantIsHeldForAHundredAndEightyFrames) {
    const IdleCase& c = GetParam();
    Enter();
    anim->numberOfIdleAnimations = 1;
    anim->lastIdleIndex = c.lastIdleIndex;
    // The hold is measured in frames and not in seconds, so the case's age is set by moving the
    // stamp back from the current frame.
    anim->lastIdleTime = Frame() - c.framesAgo;
    anim->PlayIdleAnimation();
    EXPECT_EQ(anim->lastIdleIndex, c.expectedIndex);
    EXPECT_EQ(anim->lastIdleTime, c.holdRestarts ? Frame() : Frame() - c.framesAgo);
    // A refused draw still leaves the customer idling, in the clip of the variant that was kept.
    EXPECT_TRUE(Playing(c.expectedIndex == 1 ? "idle1" : "idle2"));
}

// The last two cases mark the edge: at an age of 179 frames the other variant is refused, at 180
// it is taken.
INSTANTIATE_TEST_SUITE_P(
    Cases, IdleHoldTest,
    ::testing::Values(IdleCase{"the same variant restarts its hold", 1, 10, 1, true},
                      IdleCase{"another within the hold keeps the variant", 2, 100, 2, false},
                      IdleCase{"another on the last frame of the hold", 2, 179, 2, false},
                      IdleCase{"another once the hold is over", 2, 180, 1, true}),
    salon::testing::CaseName());

TEST_F(CharacterAnimationTest, EveryCountedIdleVariantIsDrawn) {
    Enter();
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) {
        // A stamp this far back puts the hold well past its 180 frames, so no draw is refused.
        anim->lastIdleTime = -1000;
        anim->PlayRandomIdleAnimation();
        drawn.insert(anim->lastIdleIndex);
    }
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));
}

TEST_F(CharacterAnimationTest, BlinksAfterOneAndAHalfUntouchedSeconds) {
    Enter();  // its last frame was the first to count
    // With the frame counted in Enter this makes 95 frames, one short of the 96 that are 1.5 s;
    // the next two go past it.
    Frames(94);
    EXPECT_FALSE(Playing("blink"));
    Frames(2);
    EXPECT_TRUE(Playing("blink"));
    EXPECT_TRUE(Voiced("blink"));
}

TEST_F(CharacterAnimationTest, AFingerHeldStillForAMinuteBringsNoBlinkAndNoReaction) {
    Enter();
    FingerDown();
    // A minute would hold 40 blink intervals and 6 reaction intervals, so neither timer can be
    // running under the finger.
    Frames(64 * 60);
    EXPECT_FALSE(Voiced("blink"));
    EXPECT_FALSE(Voiced("reaction1"));
    EXPECT_FALSE(Playing("blink") || Playing("reaction1"));
}

TEST_F(CharacterAnimationTest, TheSpontaneousReactionComesAfterTenSecondsAndReturnsToAnIdle) {
    Enter();
    Frames(64 * 10 + 1);
    ASSERT_TRUE(Playing("reaction1"));
    EXPECT_TRUE(Voiced("reaction1"));
    // The idle is recognised by its stamp, because the variant drawn may be the same as before and
    // its index would not show a change.
    const int before = anim->lastIdleTime;
    Frames(52);  // past 0.8 of its second
    EXPECT_NE(anim->lastIdleTime, before) << "an idle was asked for";
}

// One tool's reaction, with the roll's outcome set by hand. operation is a plain function pointer,
// so that the table can hold any tool's method by way of Call.
struct ReactionCase {
    const char* what;
    void (*operation)(CharacterAnimation&);
    bool canPlayAnimations;
    const char* playingAtOnce;  // null: the idle goes on
    const char* voice;          // null: silent
    const char* playingLater;
};

class ToolReactionTest : public CharacterAnimationTest,
                         public ::testing::WithParamInterface<ReactionCase> {};

TEST_P(ToolReactionTest, OpensOnceWithItsVoiceThenPlaysItsMainClipUntilAnIdle) {
    const ReactionCase& c = GetParam();
    Enter();
    // Set after Enter and with no finger-down in the test, so no roll can overwrite the case's
    // value.
    anim->canPlayAnimations = c.canPlayAnimations;
    // Taken before the call, since the voice is stamped with the frame in which it is asked for.
    const int first = Frame();
    c.operation(*anim);
    Frames(1);
    EXPECT_TRUE(anim->isPlayingReactionAnimation);
    EXPECT_TRUE(Playing(c.playingAtOnce ? c.playingAtOnce : "idle1"));
    if (!c.playingAtOnce) {
        EXPECT_FALSE(Playing(c.playingLater)) << "queued behind the idle";
    }
    // The tool calls every frame it acts, for longer than a blink's interval.
    for (int i = 0; i < 150; ++i) {
        c.operation(*anim);
        Frames(1);
        EXPECT_FALSE(Playing("blink"));
        // By now 82 frames have passed since the first call, more than the 64 of a one-second
        // opening, so the main clip must have taken over.
        if (i == 80) {
            EXPECT_TRUE(Playing(c.playingLater));
        }
    }
    EXPECT_TRUE(Playing(c.playingLater));
    if (c.voice) {
        // The voice holds a name off for 60 frames only, so a second request during the 150 calls
        // would have moved this stamp.
        EXPECT_EQ(anim->characterSounds->timeForPlayback[c.voice], first) << "voiced once";
    } else {
        EXPECT_EQ(anim->characterSounds->timeForPlayback.size(), 1u) << "only the entrance";
    }

    // The flag does not clear by itself when the tool stops calling; the idle request ends the
    // reaction.
    anim->PlayIdleAnimation();
    EXPECT_FALSE(anim->isPlayingReactionAnimation);
}

using A = CharacterAnimation;
// Turns a member function into a plain function, with the method fixed at compile time, so its
// address fits ReactionCase::operation.
template <void (A::*operation)()>
void Call(A& animation) {
    (animation.*operation)();
}
// Razor, shower and style queue their main clip behind the idle when the opening is not allowed.
// The face spray differs: it starts its main clip at once, so playingAtOnce is set even without an
// opening.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToolReactionTest,
    ::testing::Values(ReactionCase{"razor opening", Call<&A::PlayRazorAnimation>, true,
                                   "razor_start", "razor_start", "razor"},
                      ReactionCase{"razor queued", Call<&A::PlayRazorAnimation>, false, nullptr,
                                   nullptr, "razor"},
                      ReactionCase{"shower opening", Call<&A::PlayShowerAnimation>, true,
                                   "shower_start", "shower_start", "shower"},
                      ReactionCase{"shower queued", Call<&A::PlayShowerAnimation>, false, nullptr,
                                   nullptr, "shower"},
                      ReactionCase{"style opening", Call<&A::PlayStyleAnimation>, true,
                                   "style_start", "style_start", "style"},
                      ReactionCase{"style queued", Call<&A::PlayStyleAnimation>, false, nullptr,
                                   nullptr, "style"},
                      ReactionCase{"face spray opening", Call<&A::PlayFaceSprayAnimation>, true,
                                   "face_spray_start", "face_spray_start", "face_spray"},
                      ReactionCase{"face spray cut straight to the squint",
                                   Call<&A::PlayFaceSprayAnimation>, false, "face_spray", nullptr,
                                   "face_spray"}),
    salon::testing::CaseName());

TEST_F(CharacterAnimationTest, TheBlowDryerTurnsFaceHeadAndBrowsAwayUntilAnIdle) {
    Enter();
    anim->PlayHairDryerAnimation();
    Frames(1);
    EXPECT_TRUE(Playing("blowdry"));
    EXPECT_EQ(player->GetState("blowdry")->speed, 2.0f);
    // The dryer does not count as a reaction, unlike the tools in the table above.
    EXPECT_FALSE(anim->isPlayingReactionAnimation);
    // Only followers of the blow-dry group may be inverted, so each one's flag is compared with
    // its group.
    for (const auto& follower : anim->animations)
        EXPECT_EQ(follower->isInverted, follower->animationGroup == kAnimationGroupBlowDry)
            << follower->gameObject()->name();
    EXPECT_TRUE(anim->rotationAnimations.front()->isInverted);
    EXPECT_FALSE(anim->animations.front()->isInverted) << "the eyes still follow the dryer";

    anim->PlayIdleAnimation();
    for (const auto& follower : anim->animations) EXPECT_FALSE(follower->isInverted);
    EXPECT_FALSE(anim->rotationAnimations.front()->isInverted);
}

TEST_F(CharacterAnimationTest, ThePhotoFreezesARandomFaceOnlyWhenOpeningsAreAllowed) {
    Enter();
    anim->canPlayAnimations = false;
    anim->PlayFaceAnimation();
    EXPECT_FALSE(Playing("photo_faces"));
    anim->canPlayAnimations = true;
    anim->PlayFaceAnimation();
    Frames(5);
    EXPECT_TRUE(Playing("photo_faces"));
    const engine::AnimationState* faces = player->GetState("photo_faces");
    EXPECT_EQ(faces->speed, 0.0f);
    // With the speed at 0 the time must not move at all, which is why the two readings are
    // compared exactly.
    const float held = faces->normalizedTime();
    Frames(5);
    EXPECT_EQ(faces->normalizedTime(), held);
}

TEST_F(CharacterAnimationTest, AnEmptyHandsTouchPlaysTheReactionAtOnceButNotDuringAToolsOwn) {
    Enter();
    anim->PlayTouchAnimation();
    Frames(1);
    EXPECT_TRUE(Playing("reaction1"));
    EXPECT_TRUE(Voiced("reaction1"));
    const int before = anim->lastIdleTime;
    // Together with the frame above this makes 53, past the 51.2 frames that are 0.8 of the
    // one-second clip.
    Frames(52);
    EXPECT_NE(anim->lastIdleTime, before) << "back to an idle past 0.8 of it";

    anim->PlayRazorAnimation();
    // More than a second passes, so even if the razor's opening played it is over, and the touch
    // is still refused during the main clip.
    Frames(70);
    anim->PlayTouchAnimation();
    Frames(1);
    EXPECT_FALSE(Playing("reaction1"));
}

TEST_F(CharacterAnimationTest, AHitchFrameMovesTheTimersButNoFollower) {
    Enter();
    for (int i = 0; i < 9; ++i) eng->Step(0.2f);  // the smoothed time climbs past 0.1
    // The offsets are set away from zero because a follower that ran would move them back towards
    // rest, while one already at rest would show nothing.
    for (const auto& follower : anim->animations) follower->currentOffset = {0.01f, 0.02f, 0.0f};
    anim->rotationAnimations.front()->animationOffset = 3.0f;
    // The blink comes first and the reaction last. The reaction's 10 s are far off after these 1.8
    // s of hitches, so its timer cannot wrap during the check.
    RepeatingAnimation* reaction = anim->repeatingAnimations.back().get();
    const float timer = reaction->timePassed;
    eng->Step(0.2f);
    // Confirms that the smoothed time really is past the limit, without which the unchanged
    // offsets would prove nothing.
    ASSERT_GT(engine::Time::Current().smoothDeltaTime(), 0.1f);
    for (const auto& follower : anim->animations)
        EXPECT_EQ(follower->currentOffset, glm::vec3(0.01f, 0.02f, 0.0f)) << "not returned";
    EXPECT_EQ(anim->rotationAnimations.front()->animationOffset, 3.0f);
    EXPECT_NEAR(reaction->timePassed, timer + 0.2f, 1e-5f) << "the reaction's timer ran on";
}

}  // namespace
