// The customer in the real salon lives: left alone the picture of the face changes from
// second to second (idles, blinks), the eyes and head follow the scissors through a cut and
// come back once the finger lifts, each reacting tool brings its reaction and putting it down
// an idle, and an empty hand on the head plays the reaction.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animation.h"
#include "engine/render/gl_context.h"
#include "engine/render/render_module.h"
#include "engine/render/screenshot.h"
#include "engine/render/texture_2d.h"
#include "game/characters/character_animation.h"
#include "game/characters/follow_animation.h"
#include "game/characters/rotation_animation.h"
#include "hidden_gl_context.h"
#include "tool_stroke_session.h"

using namespace salon;
using salon::e2e::SalonSession;
using salon::e2e::ToolStrokeSession;

namespace {

// Used for both the OpenGL context and the engine's screen, so that points from Screen can serve
// as pixel coordinates in a captured picture.
constexpr int kWidth = 320, kHeight = 200;

// Finds a follower by the name of the object it sits on, skipping empty entries. The pointer is
// borrowed from the holder's list; null means that no follower has that name.
FollowAnimation* Follower(const CharacterHolder& holder, const std::string& part) {
    for (const auto& follower : holder.characterAnimation->animations)
        if (follower && follower->gameObject()->name() == part) return follower.get();
    return nullptr;
}

}  // namespace

// A salon session that also renders, so that a test can compare captured pictures.
class DrawnSalon : public SalonSession {
  protected:
    void SetUp() override {
        engine::GlContext* gl = e2e::HiddenGlContext(kWidth, kHeight);
        // The skip returns from SetUp at once, so without a context the salon is not loaded and
        // the test body does not run.
        if (!gl) GTEST_SKIP() << "no OpenGL context can be made here";
        SalonSession::SetUp();
        eng->screen().width = kWidth;
        eng->screen().height = kHeight;
        eng->AddModule(std::make_unique<engine::RenderModule>(gl));
    }
    /// Pixels of the face's box on screen that differ between the two pictures.
    int ChangedFacePixels(const engine::Texture2D& a, const engine::Texture2D& b) const {
        // The loops count up from low to high, so they rely on Screen giving a larger y for a
        // higher point. Were it the other way round, they would not run and the count would stay
        // 0.
        const glm::vec2 low = Screen({-0.45f, 1.5f, 0.0f}), high = Screen({0.45f, 2.5f, 0.0f});
        int changed = 0;
        for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y)
            for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
                const engine::Color32 p = a.GetPixel(x, y), q = b.GetPixel(x, y);
                // A pixel counts once however many of its channels differ; alpha is left out.
                changed += p.r != q.r || p.g != q.g || p.b != q.b;
            }
        return changed;
    }
};

TEST_F(DrawnSalon, TheIdleCustomerIsNoStillPicture) {
    Step(180);
    const std::shared_ptr<engine::Texture2D> first = engine::Screenshot::CaptureScreen();
    Step(150);
    const std::shared_ptr<engine::Texture2D> later = engine::Screenshot::CaptureScreen();
    ASSERT_TRUE(first && later);
    // A threshold above 50 pixels keeps a handful of stray differences from passing for a living
    // face.
    EXPECT_GT(ChangedFacePixels(*first, *later), 50);
}

TEST_F(ToolStrokeSession, EyesAndHeadFollowTheScissorsThroughACutAndComeBack) {
    ASSERT_TRUE(holder->characterAnimation);
    Step(60);  // the entrance is over
    ASSERT_TRUE(holder->characterAnimation->canAnimate);
    PickTool(SDLK_6, kCut);
    FollowAnimation* eye = Follower(*holder, "l_eyeball");
    ASSERT_NE(eye, nullptr);
    float highest = 0.0f;
    // Keeps the peak of the upward offset rather than its last value. The peak also sets the bar
    // for the return below: with a peak of 0.02 the eye must end less than 0.002 from rest.
    PassOverRoots(top, 6, [&] { highest = std::max(highest, eye->currentOffset.y); });
    EXPECT_GT(highest, 0.005f) << "the eyes look up at the scissors over the head";
    EXPECT_GT(eye->timeSinceStarted, 0.0f);
    EXPECT_NE(holder->characterAnimation->rotationAnimations.front()->animationOffset, 0.0f);
    Lift(top.back());
    Step(60);
    EXPECT_LT(glm::length(eye->currentOffset), 0.1f * highest);
    // The offset only has to become small, but the follow timer must be back at exactly zero.
    EXPECT_EQ(eye->timeSinceStarted, 0.0f);
}

// One tool with the key that picks it and the clips expected of it; "what" becomes the test's name
// suffix, so it may hold only letters, digits and underscores.
struct ReactionCase {
    const char* what;
    int key;
    ActiveTool tool;
    const char* opening;
    const char* main;
};

class ToolReaction : public ToolStrokeSession,
                     public ::testing::WithParamInterface<ReactionCase> {};

TEST_P(ToolReaction, AToolInUseBringsItsReactionAndPuttingItDownAnIdle) {
    const ReactionCase& c = GetParam();
    Step(60);
    PickTool(c.key, c.tool);
    CharacterAnimation* anim = holder->characterAnimation.get();
    auto* player = anim->GetComponent<engine::Animation>();
    PassOverRoots(top, 10);
    // Without the finger-down's leave to open, the main clip waits behind the idle's loop.
    if (anim->canPlayAnimations) {
        // Either clip will do, because the opening may already have given way to the main one by
        // the end of the pass.
        EXPECT_TRUE(player->IsPlaying(c.opening) || player->IsPlaying(c.main));
    }
    const bool blowDry = c.tool == kBlowDry;
    // The dryer is the exception in both checks: it does not set the reaction flag, but it inverts
    // the head's rotation. For the other tools it is the reverse.
    EXPECT_EQ(anim->isPlayingReactionAnimation, !blowDry);
    EXPECT_EQ(anim->rotationAnimations.front()->isInverted, blowDry) << "the head leans away";
    Lift(top.back());
    // Both flags are checked straight after Lift, before the 60 frames that the clips are given to
    // return to an idle.
    EXPECT_FALSE(anim->isPlayingReactionAnimation);
    EXPECT_FALSE(anim->rotationAnimations.front()->isInverted);
    Step(60);
    // Any of the three idles counts, so the test does not depend on which one is chosen.
    EXPECT_TRUE(player->IsPlaying("idle1") || player->IsPlaying("idle2") ||
                player->IsPlaying("idle3"));
    EXPECT_FALSE(player->IsPlaying(c.main));
}

// The dryer has no opening clip of its own.
INSTANTIATE_TEST_SUITE_P(
    Tools, ToolReaction,
    ::testing::Values(ReactionCase{"razor", SDLK_r, kRazor, "razor_start", "razor"},
                      ReactionCase{"shower", SDLK_5, kShower, "shower_start", "shower"},
                      ReactionCase{"curler", SDLK_2, kCurl, "style_start", "style"},
                      ReactionCase{"straightener", SDLK_3, kStraighten, "style_start", "style"},
                      ReactionCase{"frizzer", SDLK_9, kFrizz, "style_start", "style"},
                      ReactionCase{"spray", SDLK_4, kColor, "face_spray_start", "face_spray"},
                      ReactionCase{"dryer", SDLK_7, kBlowDry, "blowdry", "blowdry"}),
    [](const auto& info) { return std::string(info.param.what); });

struct TapCase {
    const char* what;
    glm::vec3 at;
    bool reacts;
};

class EmptyHandTap : public SalonSession, public ::testing::WithParamInterface<TapCase> {};

TEST_P(EmptyHandTap, TappingTheHeadWithNothingInHandPlaysTheReaction) {
    Step(60);
    // Key 0 empties the hand. The assertion below makes sure of it, since a tool still held would
    // make this a different test.
    input->InjectKeyDown(SDLK_0);
    Step();
    input->InjectKeyUp(SDLK_0);
    Step();
    ASSERT_EQ(SharedGameState::Instance().activeTool(), kNoTool);
    const glm::vec2 at = Screen(GetParam().at);
    input->InjectFingerDown(0, at);
    Step(2);
    input->InjectFingerUp(0, at);
    Step();
    auto* player = holder->characterAnimation->GetComponent<engine::Animation>();
    // Checked one frame after the release, so the reaction has to be still playing then, not
    // merely to have started.
    EXPECT_EQ(player->IsPlaying("reaction1"), GetParam().reacts);
}

// The second case taps well to the side of the head, so a reaction to just any tap would fail the
// test.
INSTANTIATE_TEST_SUITE_P(Cases, EmptyHandTap,
                         ::testing::Values(TapCase{"on_the_face", {0.0f, 1.9f, 0.0f}, true},
                                           TapCase{"beside_the_head", {1.6f, 2.0f, 0.0f}, false}),
                         [](const auto& info) { return std::string(info.param.what); });
