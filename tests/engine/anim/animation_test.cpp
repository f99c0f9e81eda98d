/*
 * Drives an Animation player with small clips built in code and checks the pose it leaves on a
 * model's transforms. A test adds clips, starts or queues them, steps the engine in fixed frames
 * through Run(), then reads weights, times and local x positions. Layers and weights are set on
 * the states found by clip name, so a clip has to be added before its state can be changed. Most
 * clips hold a constant x, which turns the position read back into a direct measure of the blend.
 */
#include "engine/anim/animation.h"

#include <gtest/gtest.h>

#include "engine/anim/animation_clip.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

using namespace engine;

namespace {

// A clip moving localPosition.x of `path` from `from` to `to` over `length` seconds.
std::shared_ptr<AnimationClip> MoveX(const std::string& name, const std::string& path, float from,
                                     float to, float length = 1.0f,
                                     WrapMode wrap = WrapMode::Once) {
    // The second key sits exactly at `length`, so x follows normalized time in a straight line:
    // from 0 to 10, a quarter of the way through gives 2.5.
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->wrapMode = wrap;
    clip->curves.push_back(
        {path, AnimChannel::PositionX, AnimationCurve({{0.0f, from}, {length, to}})});
    return clip;
}

// A clip holding localPosition.x of `path` at `value`.
std::shared_ptr<AnimationClip> HoldX(const std::string& name, const std::string& path, float value,
                                     float length = 1.0f, WrapMode wrap = WrapMode::Loop) {
    // With both keys equal, x is `value` at whatever time the clip has reached, so a different
    // reading must come from blending.
    return MoveX(name, path, value, value, length, wrap);
}

// Model carries the player; Head and Body are its children, and Eyes is a child of Head. Curve
// paths start below Model, so Eyes is reached as "Head/Eyes".
class AnimationPlayer : public testing::Test {
  protected:
    AnimationPlayer() {
        model = GameObject::Create("Model");
        head = GameObject::Create("Head");
        eyes = GameObject::Create("Eyes");
        body = GameObject::Create("Body");
        head->transform()->SetParent(model->transform());
        eyes->transform()->SetParent(head->transform());
        body->transform()->SetParent(model->transform());
        anim = model->AddComponent<Animation>();
    }

    void Run(float seconds, float dt = 0.05f) {
        // Rounds to the nearest frame count. The float quotient of 0.7 and 0.05 may land just
        // below 14, and plain truncation would then lose a frame and shift the timings the tests
        // depend on.
        for (int frames = static_cast<int>(seconds / dt + 0.5f); frames > 0; --frames) eng.Step(dt);
    }
    static float X(GameObject* go) { return go->transform()->localPosition().x; }

    Engine eng;
    GameObject* model;
    GameObject* head;
    GameObject* eyes;
    GameObject* body;
    Animation* anim;
};

TEST_F(AnimationPlayer, CrossFadeMovesWeightsOverTheFadeAndStopsTheOldState) {
    anim->AddClip(HoldX("idle", "Head", 0.0f));
    anim->AddClip(HoldX("wave", "Head", 10.0f));
    ASSERT_TRUE(anim->Play("idle"));
    Run(0.1f);
    anim->CrossFade("wave", 0.5f);
    Run(0.25f);
    // 0.25 s into a 0.5 s fade both weights are one half, so x is 0.5 * 0 + 0.5 * 10 = 5.
    EXPECT_NEAR((*anim)["wave"]->weight, 0.5f, 1e-4f);
    EXPECT_NEAR((*anim)["idle"]->weight, 0.5f, 1e-4f);
    EXPECT_NEAR(X(head), 5.0f, 1e-3f);
    Run(0.25f);
    EXPECT_FLOAT_EQ((*anim)["wave"]->weight, 1.0f);
    EXPECT_FALSE(anim->IsPlaying("idle"));
    // The state that faded out is also rewound, not merely disabled.
    EXPECT_FLOAT_EQ((*anim)["idle"]->time, 0.0f);
    EXPECT_FLOAT_EQ(X(head), 10.0f);
}

TEST_F(AnimationPlayer, CrossFadeToAPlayingStateKeepsItsTime) {
    anim->AddClip(HoldX("idle", "Head", 0.0f, 2.0f));
    anim->Play("idle");
    Run(0.5f);
    anim->CrossFade("idle", 0.3f);
    Run(0.1f);
    // 0.5 s before the call plus 0.1 s after it. A restart would read 0.1.
    EXPECT_NEAR((*anim)["idle"]->time, 0.6f, 1e-4f);
}

TEST_F(AnimationPlayer, CrossFadeQueuedStartsAsTheCurrentClipEnds) {
    anim->AddClip(MoveX("razor_start", "Head", 0.0f, 1.0f, 1.0f, WrapMode::Once));
    anim->AddClip(HoldX("razor", "Head", 5.0f));
    anim->CrossFade("razor_start", 0.3f);
    AnimationState* queued = anim->CrossFadeQueued("razor", 0.2f);
    // The queue hands back the state known by that name, not a copy, so `queued->weight` below
    // reads the live value.
    ASSERT_EQ(queued, (*anim)["razor"]);
    // razor_start lasts 1 s and the fade 0.2 s, so razor should begin at about 0.8 s. The checks
    // fall at 0.7 s (not yet), 0.85 s (both playing) and 1.05 s (fade finished, old clip gone).
    Run(0.7f);
    EXPECT_FALSE(anim->IsPlaying("razor"));
    Run(0.15f);  // 0.15 s before the end: inside the fade
    EXPECT_TRUE(anim->IsPlaying("razor"));
    EXPECT_TRUE(anim->IsPlaying("razor_start"));
    Run(0.2f);
    EXPECT_FALSE(anim->IsPlaying("razor_start"));
    EXPECT_FLOAT_EQ(queued->weight, 1.0f);
    EXPECT_FLOAT_EQ(X(head), 5.0f);
}

TEST_F(AnimationPlayer, QueuedBehindALoopWaitsForTheEndOfItsCycle) {
    anim->AddClip(HoldX("idle", "Head", 0.0f, 1.0f, WrapMode::Loop));
    anim->AddClip(HoldX("shower", "Head", 3.0f));
    anim->Play("idle");
    Run(0.5f);
    anim->PlayQueued("shower");
    // Now at 0.9 s of a 1 s cycle, so the queued clip still waits. The next run reaches 1.05 s,
    // past the end of the cycle, where shower replaces the loop instead of waiting forever.
    Run(0.4f);
    EXPECT_FALSE(anim->IsPlaying("shower"));
    Run(0.15f);
    EXPECT_TRUE(anim->IsPlaying("shower"));
    EXPECT_FALSE(anim->IsPlaying("idle"));
}

TEST_F(AnimationPlayer, QueuedRequestsRunInOrderAndAPlayOnTheirLayerDropsThem) {
    anim->AddClip(MoveX("a", "Head", 0.0f, 1.0f, 0.5f));
    anim->AddClip(MoveX("b", "Head", 0.0f, 1.0f, 0.5f));
    anim->AddClip(HoldX("c", "Head", 7.0f));
    anim->AddClip(HoldX("idle", "Head", 0.0f));
    anim->Play("a");
    anim->PlayQueued("b");
    anim->PlayQueued("c");
    // a ends at 0.5 s, so at 0.55 s b has just begun and c is still queued behind it.
    Run(0.55f);
    EXPECT_TRUE(anim->IsPlaying("b"));
    EXPECT_FALSE(anim->IsPlaying("c"));
    anim->CrossFade("idle", 0.1f);
    // Longer than what is left of b, so c would have had its turn by now if the cross-fade had
    // left it in the queue.
    Run(1.0f);
    EXPECT_FALSE(anim->IsPlaying("c"));
    EXPECT_TRUE(anim->IsPlaying("idle"));
}

TEST_F(AnimationPlayer, AQueuedClipOnAnotherLayerDoesNotWait) {
    anim->AddClip(HoldX("idle", "Head", 0.0f));
    anim->AddClip(HoldX("blink", "Eyes", 1.0f));
    (*anim)["blink"]->layer = 5;
    anim->Play("idle");
    anim->PlayQueued("blink");
    // A single frame is enough: nothing plays on layer 5, so the request has no clip to wait for,
    // and idle on its own layer is left alone.
    Run(0.05f);
    EXPECT_TRUE(anim->IsPlaying("blink"));
    EXPECT_TRUE(anim->IsPlaying("idle"));
}

// One wrap mode with the time played and the state expected then. `normalizedTime` is not folded
// back into 0..1: a loop reads 1.25 after 1.25 s although its pose is that of 0.25.
struct WrapCase {
    const char* label;
    WrapMode wrap;
    float seconds;  // played so far on a 1 s clip going 0 -> 10
    bool playing;
    float normalizedTime;
    float x;
};

// Adds only the parameter interface, because AnimationPlayer already derives from testing::Test
// and TestWithParam would bring in a second copy of that base.
class AnimationWrap : public AnimationPlayer, public testing::WithParamInterface<WrapCase> {};

TEST_P(AnimationWrap, NormalizedTimePlayingStateAndPoseFollowTheWrapMode) {
    const WrapCase& c = GetParam();
    anim->AddClip(MoveX("clip", "Head", 0.0f, 10.0f, 1.0f, c.wrap));
    anim->Play("clip");
    Run(c.seconds);
    // The clip is the only one on the player, so the question by name and the question for the
    // whole player must agree.
    EXPECT_EQ(anim->IsPlaying("clip"), c.playing);
    EXPECT_EQ(anim->isPlaying(), c.playing);
    EXPECT_NEAR((*anim)["clip"]->normalizedTime(), c.normalizedTime, 1e-4f);
    EXPECT_NEAR(X(head), c.x, 1e-3f);
}

// Past the end at 1.25 s, Loop is at 0.25 of its second pass (x 2.5), while PingPong has turned
// and is back at 0.75 (x 7.5). At 1.5 s Once and ClampForever both show x 10, but Once has
// stopped, with its normalized time at 1, and ClampForever counts on to 1.5.
INSTANTIATE_TEST_SUITE_P(
    Modes, AnimationWrap,
    testing::Values(WrapCase{"OnceHalfway", WrapMode::Once, 0.5f, true, 0.5f, 5.0f},
                    WrapCase{"OnceEndsOnItsLastPose", WrapMode::Once, 1.5f, false, 1.0f, 10.0f},
                    WrapCase{"LoopStartsOver", WrapMode::Loop, 1.25f, true, 1.25f, 2.5f},
                    WrapCase{"ClampForeverHolds", WrapMode::ClampForever, 1.5f, true, 1.5f, 10.0f},
                    WrapCase{"PingPongComesBack", WrapMode::PingPong, 1.25f, true, 1.25f, 7.5f}),
    [](const testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.label); });

TEST_F(AnimationPlayer, SpeedScalesTimeAndSpeedZeroFreezesAPose) {
    anim->AddClip(MoveX("faces", "Head", 0.0f, 10.0f));
    anim->Play("faces");
    (*anim)["faces"]->speed = 2.0f;
    // 0.25 s at double speed covers half of the one-second clip.
    Run(0.25f);
    EXPECT_NEAR((*anim)["faces"]->normalizedTime(), 0.5f, 1e-4f);
    (*anim)["faces"]->SetNormalizedTime(0.3f);
    (*anim)["faces"]->speed = 0.0f;
    // At speed 0 the time set by hand stays at 0.3, so x stays at 3 however long this runs, and
    // the state still counts as playing because it does not reach its end.
    Run(2.0f);
    EXPECT_TRUE(anim->IsPlaying("faces"));
    EXPECT_NEAR(X(head), 3.0f, 1e-3f);
}

TEST_F(AnimationPlayer, PlayAgainAfterAOnceClipEndedStartsOver) {
    anim->AddClip(MoveX("enter", "Head", 0.0f, 10.0f, 0.5f));
    anim->Play("enter");
    Run(1.0f);
    ASSERT_FALSE(anim->IsPlaying("enter"));
    anim->Play("enter");
    // Read without a step in between: Play itself rewinds the state, not the next frame.
    EXPECT_FLOAT_EQ((*anim)["enter"]->time, 0.0f);
    EXPECT_TRUE(anim->IsPlaying("enter"));
}

// The upper layer takes 0.25 of the pose and leaves 0.75 for the layer below: 5 + 7.5 = 12.5. At
// weight 1 nothing is left over, so base has no effect although it still plays.
TEST_F(AnimationPlayer, HigherLayersTakeTheirWeightFirstAndLowerLayersShareTheRest) {
    anim->AddClip(HoldX("base", "Head", 10.0f));
    anim->AddClip(HoldX("over", "Head", 20.0f));
    (*anim)["over"]->layer = 1;
    anim->Play("base");
    anim->Play("over");  // another layer: base keeps playing
    (*anim)["over"]->weight = 0.25f;
    Run(0.05f);
    EXPECT_TRUE(anim->IsPlaying("base"));
    EXPECT_NEAR(X(head), 0.25f * 20.0f + 0.75f * 10.0f, 1e-3f);
    (*anim)["over"]->weight = 1.0f;
    Run(0.05f);
    EXPECT_NEAR(X(head), 20.0f, 1e-3f);
}

TEST_F(AnimationPlayer, StatesOfOneLayerBlendByWeightAndTheRestGoesToTheRestPose) {
    // Moved before a clip has posed Head, so x = 4 is the rest pose that fills in missing weight
    // later.
    head->transform()->SetLocalPosition({4.0f, 0.0f, 0.0f});
    anim->AddClip(HoldX("a", "Head", 10.0f));
    anim->AddClip(HoldX("b", "Head", 20.0f));
    AnimationState& a = *(*anim)["a"];
    AnimationState& b = *(*anim)["b"];
    // Enabled by hand, since Play would stop the other state on the same layer.
    a.enabled = b.enabled = true;
    a.weight = b.weight = 0.75f;  // past 1 together: shared out as halves
    Run(0.05f);
    EXPECT_NEAR(X(head), 15.0f, 1e-3f);
    // Now the weights sum to 0.5. They are not scaled up to 1; the missing half comes from the
    // rest pose: 5 + 2 = 7.
    b.weight = 0.0f;
    a.weight = 0.5f;
    Run(0.05f);
    EXPECT_NEAR(X(head), 0.5f * 10.0f + 0.5f * 4.0f, 1e-3f);
}

TEST_F(AnimationPlayer, PlayModeStopAllStopsEveryLayer) {
    anim->AddClip(HoldX("base", "Head", 1.0f));
    anim->AddClip(HoldX("blink", "Eyes", 1.0f));
    (*anim)["blink"]->layer = 5;
    anim->Play("blink");
    // The two clips are on different layers, where a plain Play would leave blink running.
    anim->Play("base", PlayMode::StopAll);
    EXPECT_FALSE(anim->IsPlaying("blink"));
    EXPECT_TRUE(anim->IsPlaying("base"));
}

// Head and Eyes animated by one clip, Body by the same clip.
class AnimationMixing : public AnimationPlayer, public testing::WithParamInterface<bool> {};

// The clip has curves for Head, Head/Eyes and Body, and the mixing transform is Head. Body is left
// out in both runs and stays at 0; Eyes moves to 2 only in the recursive one.
TEST_P(AnimationMixing, AMixingTransformLimitsTheStateToItAndWithRecursiveToItsChildren) {
    const bool recursive = GetParam();
    auto clip = HoldX("blink", "Head", 1.0f);
    clip->curves.push_back({"Head/Eyes", AnimChannel::PositionX, AnimationCurve({{0.0f, 2.0f}})});
    clip->curves.push_back({"Body", AnimChannel::PositionX, AnimationCurve({{0.0f, 3.0f}})});
    anim->AddClip(clip);
    (*anim)["blink"]->AddMixingTransform(head->transform(), recursive);
    anim->Play("blink");
    Run(0.05f);
    EXPECT_FLOAT_EQ(X(head), 1.0f);
    EXPECT_FLOAT_EQ(X(eyes), recursive ? 2.0f : 0.0f);
    EXPECT_FLOAT_EQ(X(body), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Recursion, AnimationMixing, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "WithChildren" : "ObjectOnly";
                         });

TEST_F(AnimationPlayer, MissingOrDestroyedTargetsAreSkippedAndFoundAgainWhenBack) {
    auto clip = HoldX("idle", "Head", 1.0f);
    // The model has no Hat, so this curve finds no target. It must not keep the Body curve after
    // it from being applied.
    clip->curves.push_back({"Hat/Brim", AnimChannel::PositionX, AnimationCurve({{0.0f, 2.0f}})});
    clip->curves.push_back({"Body", AnimChannel::PositionX, AnimationCurve({{0.0f, 3.0f}})});
    anim->AddClip(clip);
    anim->Play("idle");
    Run(0.05f);
    EXPECT_FLOAT_EQ(X(body), 3.0f);
    // Destroys Head while the player is animating it, so the frames that follow run with a target
    // that is gone.
    DestroyImmediate(head);
    Run(0.1f);
    EXPECT_FLOAT_EQ(X(body), 3.0f);
    GameObject* newHead = GameObject::Create("Head");
    newHead->transform()->SetParent(model->transform());
    // The replacement has the same name but is a different object; after this Play the path "Head"
    // must lead to it.
    anim->Play("idle");
    Run(0.05f);
    EXPECT_FLOAT_EQ(X(newHead), 1.0f);
}

TEST_F(AnimationPlayer, UnknownClipNamesWarnAndPlayNothing) {
    LogCapture log;
    EXPECT_FALSE(anim->Play("dance"));
    anim->CrossFade("dance", 0.2f);
    // Without a clip there is no state to hand back, so callers that use the returned pointer need
    // to check it for null.
    EXPECT_EQ(anim->CrossFadeQueued("dance", 0.2f), nullptr);
    EXPECT_EQ(anim->GetState("dance"), nullptr);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_TRUE(log.Contains("no clip named \"dance\"", LogLevel::Warning));
    EXPECT_FALSE(anim->Play());  // no default clip either
}

TEST_F(AnimationPlayer, StopRewindsAndDropsQueuedRequests) {
    anim->AddClip(HoldX("idle", "Head", 1.0f));
    anim->AddClip(HoldX("wave", "Head", 2.0f));
    anim->Play("idle");
    anim->PlayQueued("wave");
    Run(0.3f);
    anim->Stop();
    // Longer than idle's one-second cycle, so a request left in the queue would have started wave
    // by now.
    Run(2.0f);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FLOAT_EQ((*anim)["idle"]->time, 0.0f);
}

TEST_F(AnimationPlayer, RemovingAClipForgetsItsStateAndItsQueuedRequest) {
    anim->AddClip(MoveX("a", "Head", 0.0f, 1.0f, 0.2f));
    anim->AddClip(HoldX("b", "Head", 2.0f));
    anim->Play("a");
    anim->PlayQueued("b");
    anim->RemoveClip("b");
    // Runs past the end of a at 0.2 s, the moment when b's request would have been served.
    Run(0.5f);
    EXPECT_EQ(anim->GetClipCount(), 1);
    EXPECT_EQ(anim->GetState("b"), nullptr);
}

// Records where Head is when LateUpdate runs.
class PoseReader : public Component {
  public:
    GameObject* target = nullptr;
    // No clip here puts Head at -1, so this value means LateUpdate has not run.
    float seenX = -1.0f;

  protected:
    void LateUpdate() override { seenX = target->transform()->localPosition().x; }
};

TEST_F(AnimationPlayer, TheEngineFramePosesBeforeLateUpdateAndPlaysTheDefaultClipOnEnable) {
    anim->SetClip(HoldX("enter", "Head", 6.0f));
    auto* reader = model->AddComponent<PoseReader>();
    reader->target = head;
    // The player was already enabled when it was added, before it had a clip. Switching the model
    // off and on enables it again, this time with the default clip set.
    model->SetActive(false);
    model->SetActive(true);  // playAutomatically plays the default clip on enable
    EXPECT_TRUE(anim->IsPlaying("enter"));
    eng.Step(0.05f);
    EXPECT_FLOAT_EQ(reader->seenX, 6.0f);
}

TEST_F(AnimationPlayer, AnInactivePlayerHoldsItsTime) {
    anim->AddClip(MoveX("clip", "Head", 0.0f, 10.0f));
    anim->Play("clip");
    Run(0.2f);
    model->SetActive(false);
    Run(0.5f);
    model->SetActive(true);
    // Had the time run on while inactive it would be 0.7, and a restart on activation would give
    // 0.
    EXPECT_NEAR((*anim)["clip"]->time, 0.2f, 1e-4f);
}

}  // namespace
