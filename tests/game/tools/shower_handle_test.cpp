/*
 * Hangs a shower head from a springy hose and checks how it is dragged, let go, drawn, heard and
 * loaded. The tests take a rig whose start-up frame has already run, then call the handle's
 * methods directly or step the engine so that the swing and the hose drawing run. They steer it
 * through its public fields: isSnapped makes MoveTo exact, isActive holds off the swing, and
 * shouldUpdate set to false freezes head and hose. Numbers that depend on the start-up swing step
 * are set again by hand before they are compared.
 */
#include "game/tools/shower_handle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/json_archive.h"
#include "game/audio/sound_fixture.h"
#include "game/tools/shower_fixture.h"
#include "game/tools/tool.h"
#include "support/expect_near.h"

using namespace salon;

namespace {

// The swing's constants are per frame, stated for 60 frames per second.
constexpr float kFrame = 1.0f / 60.0f;

class ShowerHandleTest : public salon::testing::SoundTest {
  protected:
    // The base class goes first because the clip is written below its root. The clip has to be
    // there for the put-back sound to be found by its name, which PutBackHeard asks for.
    void SetUp() override {
        SoundTest::SetUp();
        salon::testing::WriteSilentClip(root / "Sounds" / "shower_action3_2.wav", 0.5f);
        engine::Resources::SetRoot(root);
    }
    /// A shower whose head starts at `headAt`, after its start-up frame.
    ShowerHandle* Rig(glm::vec3 headAt) {
        // The rig comes back before Start has run, so the one step here is what fills points, emit
        // and springFixedPosition. That same frame also makes one swing step, so the head may have
        // left headAt slightly.
        ShowerHandle* handle = salon::testing::MakeShowerRig(headAt);
        Steps(1);
        return handle;
    }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) eng->Step(kFrame);
    }
    static glm::vec3 HeadOf(const ShowerHandle* handle) { return handle->transform()->position(); }
    /// The head's turn about z, degrees in (-180, 180].
    static float TiltOf(const ShowerHandle* handle) {
        // For a turn about z alone, z and w are the sine and cosine of half the angle. Since q and
        // -q are the same turn, the doubled angle can fall outside the range: z = w = -0.707 gives
        // -135, doubled -270, wrapped to 90.
        const glm::quat q = handle->transform()->rotation();
        float degrees = glm::degrees(2.0f * std::atan2(q.z, q.w));
        if (degrees > 180.0f) degrees -= 360.0f;
        if (degrees <= -180.0f) degrees += 360.0f;
        return degrees;
    }
    static bool PutBackHeard() {
        return SoundManager::SharedInstance().reusableAudioSources().IsSounding("shower_action3_2");
    }
};

}  // namespace

// The hose's fixed end takes the head's x but has its own height of 5 and depth of 0, not the
// head's 0.2. The middle point starts at half that height.
TEST_F(ShowerHandleTest, StartHangsTheHoseFromHighAboveTheHeadAndKeepsTheJetsRates) {
    ShowerHandle* handle = Rig({0.7f, 1.0f, 0.2f});
    ExpectNear(handle->springFixedPosition, {0.7f, 5.0f, 0.0f});
    // One swing step has run since; it moves neither the middle nor the fixed end off the head's x.
    EXPECT_FLOAT_EQ(handle->points[1].x, 0.7f);
    EXPECT_FLOAT_EQ(handle->points[1].y, 2.5f);
    EXPECT_FLOAT_EQ(handle->points[2].y, 5.0f);
    // These copies are what later restores the water, because stopping the shower overwrites the
    // jets' own rates with 0.
    for (int i = 0; i < ShowerHandle::kJets; ++i) EXPECT_FLOAT_EQ(handle->emit[i], 10.0f * (i + 1));
    ASSERT_TRUE(handle->lineRenderer);
    EXPECT_EQ(handle->lineRenderer->positionCount(), ShowerHandle::kHosePoints);
    EXPECT_TRUE(handle->shouldUpdate);
}

TEST_F(ShowerHandleTest, ReleasedHeadSwingsBackAndSettlesBelowTheFixedEnd) {
    ShowerHandle* handle = Rig({0.0f, 2.48f, 0.0f});
    // Unsnapped, MoveTo would cover only a fifth of the way and the head would be let go near x =
    // 0.3 instead of 1.5.
    handle->isSnapped = true;
    handle->MoveTo({1.5f, 3.0f, 0.0f});
    handle->StopShower();

    float leftmost = 1.5f;
    for (int step = 0; step < 120; ++step) {
        Steps(1);
        leftmost = std::min(leftmost, HeadOf(handle).x);
    }
    EXPECT_LT(leftmost, -0.1f);  // it swung through, not crept back
    // At rest the spring's pull k * (hang - R) equals the weight 9.82 * mass, so the head hangs at
    // R plus that stretch. With hang = 2.52 below the fixed end at 5, it rests at y = 2.48, the
    // height this rig starts from.
    const float hang = handle->R + 9.82f * handle->mass / handle->k;
    EXPECT_NEAR(hang, 2.520f, 1e-3f);
    ExpectNear(HeadOf(handle), {0.0f, 5.0f - hang, 0.0f}, 0.01f, "head at rest");
    EXPECT_TRUE(handle->isResting);

    // Five seconds after the last move the head and the hose freeze.
    Steps(200);
    // 120 + 200 frames make 5.33 s since MoveTo, which is past the 5 s limit.
    EXPECT_FALSE(handle->shouldUpdate);
    // A swing still running would pull the head back towards x = 0, so a head that stays here for
    // five frames shows that nothing moves it.
    handle->transform()->SetPosition({0.3f, 2.0f, 0.0f});
    Steps(5);
    ExpectNear(HeadOf(handle), {0.3f, 2.0f, 0.0f}, 1e-6f, "frozen head");
}

TEST_F(ShowerHandleTest, HeadReleasedInFrontOfItsPlaceSwingsBackToTheDepthItStartedAt) {
    // The water holds the head in front of the customer, away from the counter it hangs over.
    ShowerHandle* handle = Rig({0.0f, 2.48f, 0.0f});
    // The release point is 0.5 off in depth as well as to the side, so the spring has to work in z
    // too; a swing in x and y alone would leave the head at 0.5.
    handle->isSnapped = true;
    handle->MoveTo({0.4f, 3.0f, 0.5f});
    handle->StopShower();
    Steps(180);
    const float hang = handle->R + 9.82f * handle->mass / handle->k;
    ExpectNear(HeadOf(handle), {0.0f, 5.0f - hang, 0.0f}, 0.01f, "head back at rest");
    EXPECT_TRUE(handle->isResting);
}

TEST_F(ShowerHandleTest, AtAFewFramesASecondTheHeadSwingsOnPastFiveSecondsUntilItRests) {
    // The swing's steps are per frame: at 10 frames a second, 5 s are too few of them.
    ShowerHandle* handle = Rig({0.0f, 2.48f, 0.0f});
    handle->isSnapped = true;
    handle->MoveTo({-2.0f, 4.0f, 0.0f});
    handle->StopShower();
    // Steps would use 1/60 s, so the engine is stepped directly. Five seconds at this rate are
    // only 50 swing steps; 300 frames leave time to settle and then to freeze.
    for (int frame = 0; frame < 300; ++frame) eng->Step(0.1f);
    const float hang = handle->R + 9.82f * handle->mass / handle->k;
    ExpectNear(HeadOf(handle), {0.0f, 5.0f - hang, 0.0f}, 0.01f, "head back at rest");
    EXPECT_TRUE(handle->isResting);
    EXPECT_FALSE(handle->shouldUpdate);
}

TEST_F(ShowerHandleTest, HeadGlidesAFifthOfTheWayUntilItSnapsThenFollowsExactly) {
    ShowerHandle* handle = Rig({0.0f, 0.0f, 0.2f});
    // The start-up swing step may have moved the head, so it is put back to give the fractions
    // below an exact start.
    handle->transform()->SetPosition({0.0f, 0.0f, 0.2f});
    handle->points[1].x = 0.0f;
    handle->points[2].x = 0.0f;
    // Both fields get values that MoveTo must change: it has to wake a resting head and refill the
    // time left to the full kSwingTime.
    handle->isResting = true;
    handle->updateTimeLeft = 1.0f;

    const glm::vec3 finger{1.0f, 0.0f, 0.2f};
    handle->MoveTo(finger);
    // A fifth of the distance from 0 to 1. The hose's lower end goes along with the head, 0.16
    // above it.
    ExpectNear(HeadOf(handle), {0.2f, 0.0f, 0.2f});
    EXPECT_FLOAT_EQ(handle->points[0].x, 0.2f);
    EXPECT_FLOAT_EQ(handle->points[0].y, 0.16f);
    EXPECT_FLOAT_EQ(handle->points[1].x, 0.02f);   // 0.1 of the head's x
    EXPECT_FLOAT_EQ(handle->points[2].x, 0.014f);  // 0.07 of it
    EXPECT_FALSE(handle->isResting);
    EXPECT_FLOAT_EQ(handle->updateTimeLeft, ShowerHandle::kSwingTime);

    // 0.8^15 = 0.035 is still too far; 0.8^16 = 0.028 is within 0.03.
    for (int call = 2; call <= 15; ++call) handle->MoveTo(finger);
    EXPECT_FALSE(handle->isSnapped);
    handle->MoveTo(finger);
    EXPECT_TRUE(handle->isSnapped);
    // This jump is more than 1 long, far beyond the 0.03 snapping distance, so it shows that a
    // snapped head stays snapped however fast the finger moves.
    handle->MoveTo({2.0f, 1.0f, 0.2f});
    ExpectNear(HeadOf(handle), {2.0f, 1.0f, 0.2f}, 1e-6f, "snapped head");

    handle->StopShower();  // the water stops: the next use glides in again
    EXPECT_FALSE(handle->isSnapped);
}

TEST_F(ShowerHandleTest, HeadTiltsAlongTheHoseByAtMost40DegreesACall) {
    ShowerHandle* handle = Rig({0.0f, 0.0f, 0.0f});
    // The start-up frame may have tilted the head; the expected angles count from no turn at all.
    handle->transform()->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    handle->points[0] = {0.0f, 0.0f};
    handle->points[1] = {1.0f, 0.0f};  // the hose runs off to the right: a tilt of -90
    // One call turns by up to 40.1 degrees, so the third has just 9.8 left to go and the fourth
    // must not overshoot.
    const float expected[] = {-40.1f, -80.2f, -90.0f, -90.0f};
    for (float z : expected) {
        handle->UpdateAngle();
        EXPECT_NEAR(TiltOf(handle), z, 1e-3f);
        // The child's shift follows the direction of the hose, not the tilt reached so far: it is
        // already -0.18 while the head has turned only 40.1 of its 90 degrees.
        ExpectNear(handle->showerHandle->transform()->localPosition(), {-0.18f, 0.0f, 0.0f});
    }
    handle->points[1] = {0.0f, 1.0f};  // straight up again: turned back the shorter way
    // The target is now 0, and one step from -90 gives -90 + 40.1 = -49.9.
    handle->UpdateAngle();
    EXPECT_NEAR(TiltOf(handle), -49.9f, 1e-3f);
}

TEST_F(ShowerHandleTest, HeldStillAnywhereTheHeadHangsUprightBelowItsHose) {
    // The hose's middle hangs at y = 2.5 at start; the finger takes the head above it too.
    ShowerHandle* handle = Rig({0.0f, 1.0f, 0.2f});
    handle->isSnapped = true;
    for (const glm::vec3 finger : {glm::vec3(0.0f, 3.0f, 0.2f), glm::vec3(1.5f, 4.5f, 0.2f),
                                   glm::vec3(-1.5f, 0.3f, 0.2f), glm::vec3(0.5f, 2.4f, 0.2f)}) {
        SCOPED_TRACE(::testing::Message() << "finger at " << finger.x << ", " << finger.y);
        // No engine frame runs between these calls, so the pose checked below is the work of
        // MoveTo alone, without any swing.
        for (int frame = 0; frame < 60; ++frame) handle->MoveTo(finger);  // the hose catches up
        ExpectNear(HeadOf(handle), finger, 1e-6f, "head under the finger");
        // A middle point left at y = 2.5 would lie below a head held at 4.5, and the head, which
        // tilts along the hose, would turn upside down.
        EXPECT_GT(handle->points[1].y, handle->points[0].y + 0.5f) << "the hose rises from it";
        EXPECT_LT(std::abs(TiltOf(handle)), 5.0f) << "upright";
        EXPECT_LT(std::abs(handle->showerHandle->transform()->localPosition().x), 0.01f);
    }
}

TEST_F(ShowerHandleTest, HoseIsDrawnThroughTheQuadraticCurveWhileItIsUpdated) {
    ShowerHandle* handle = Rig({0.0f, 0.0f, 0.3f});
    handle->isActive = true;  // no swing steps: the points stay as set
    handle->points = {glm::vec2(0.0f, 0.0f), glm::vec2(1.0f, 1.0f), glm::vec2(0.0f, 2.0f)};
    // The curve passes through all three points, with the middle one at t = 0.5, so points[1] is a
    // place on the hose and not just a handle that pulls it.
    ExpectNear(glm::vec3(handle->LagrangeStep(0.5f), 0.0f), {1.0f, 1.0f, 0.0f});
    ExpectNear(glm::vec3(handle->LagrangeStep(1.0f), 0.0f), {0.0f, 2.0f, 0.0f});
    // 0.375 p0 + 0.75 p1 - 0.125 p2
    ExpectNear(glm::vec3(handle->LagrangeStep(0.25f), 0.0f), {0.75f, 0.5f, 0.0f});

    Steps(1);
    const engine::LineRenderer* hose = handle->lineRenderer.get();
    for (int i : {0, 10, 19}) {
        // Vertices are 0.05 apart in t, so the twentieth is at 0.95. In depth they step by 0.01,
        // from 0.29 at the first to 0.48 at the last.
        const glm::vec2 onCurve = handle->LagrangeStep(0.05f * i);
        ExpectNear(hose->GetPosition(i), {onCurve, 0.29f + 0.01f * i}, "hose vertex");
    }
    // The last vertex is short of the fixed end.
    EXPECT_GT(glm::distance(glm::vec2(hose->GetPosition(19)), handle->points[2]), 0.01f);

    handle->shouldUpdate = false;
    const glm::vec3 drawn = hose->GetPosition(10);
    // Vertex 10 is at t = 0.5, on the middle point itself, so any redraw would carry it from (1,
    // 1) to (5, 5).
    handle->points[1] = {5.0f, 5.0f};
    Steps(1);
    ExpectNear(hose->GetPosition(10), drawn, 1e-6f, "frozen hose");
}

TEST_F(ShowerHandleTest, WaterRunsAtTheSceneRatesAndStopsWithItsDropsInFlight) {
    ShowerHandle* handle = Rig({0.0f, 0.0f, 0.0f});
    for (const auto& jet : handle->particleSystems) EXPECT_FALSE(jet->isPlaying());

    handle->Shower();
    EXPECT_TRUE(handle->isActive);
    EXPECT_TRUE(handle->GetComponent<Tool>()->isActive);
    Steps(6);
    for (int i = 0; i < ShowerHandle::kJets; ++i) {
        const engine::ParticleSystem* jet = handle->particleSystems[i].get();
        EXPECT_TRUE(jet->isEmitting());
        EXPECT_FLOAT_EQ(jet->settings.emissionRate, handle->emit[i]);
    }
    // Six frames are 0.1 s, in which the fastest jet, at 50 per second, is due about five drops;
    // the slowest would be due only one.
    EXPECT_GT(handle->particleSystems[4]->particleCount(), 0);

    handle->StopShower();
    EXPECT_FALSE(handle->isActive);
    for (const auto& jet : handle->particleSystems) {
        // The rate drops to 0 while the system goes on playing, so drops already in the air are
        // not cut off.
        EXPECT_FLOAT_EQ(jet->settings.emissionRate, 0.0f);
        EXPECT_TRUE(jet->isPlaying());  // the last drops still fall
    }
    handle->Shower();
    // The rate has to come from emit[2], since the jet's own setting is 0 by now.
    EXPECT_FLOAT_EQ(handle->particleSystems[2]->settings.emissionRate, 30.0f);
}

TEST_F(ShowerHandleTest, PuttingTheShowerBackClunksUnlessTheHeadHangsAtRest) {
    for (bool resting : {false, true}) {
        SCOPED_TRACE(resting ? "resting" : "swinging");
        // The first pass makes the clunk; without a reset it could still be sounding when the
        // second pass expects silence.
        SoundManager::ResetForTests();
        ShowerHandle* handle = Rig({0.0f, 0.0f, 0.0f});
        handle->SetActive();
        // Set after SetActive and with no frame in between, so SetInactive sees exactly this
        // value.
        handle->isResting = resting;
        handle->SetInactive();
        EXPECT_FALSE(handle->isActive);
        EXPECT_FALSE(handle->GetComponent<Tool>()->isActive);
        EXPECT_EQ(PutBackHeard(), !resting);
        engine::Destroy(handle->gameObject());
    }
}

TEST_F(ShowerHandleTest, ASceneSpringThatCannotSwingFallsBackAndTheHeadStaysFinite) {
    struct Case {
        const char* fields;
        float mass, k;
    };
    // A mass of 0 would divide by zero and a k of 0 could never balance the weight, so values that
    // are not positive give way to the defaults, each on its own: the first case keeps its k of 2.
    // The huge velocity in the last case would overflow a float once squared.
    const Case cases[] = {
        {R"({"mass": 0, "k": 2})", ShowerHandle::kDefaultMass, 2.0f},
        {R"({"mass": -1, "k": 0})", ShowerHandle::kDefaultMass, ShowerHandle::kDefaultK},
        {R"({"mass": 0.5, "k": -3, "velocity": [1e30, 1e30, 0], "isActive": true})", 0.5f,
         ShowerHandle::kDefaultK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        ShowerHandle* handle = Rig({0.7f, 1.0f, 0.2f});
        const nlohmann::json fields = nlohmann::json::parse(c.fields);
        engine::JsonReadArchive archive(fields, "test");
        handle->Reflect(archive);
        EXPECT_FLOAT_EQ(handle->mass, c.mass);
        EXPECT_FLOAT_EQ(handle->k, c.k);
        // What the shower is doing is its own, not the scene's.
        EXPECT_FALSE(handle->isActive);
        // Makes sure that the swing really runs with the loaded values; a frozen head would stay
        // finite whatever they were.
        handle->shouldUpdate = true;
        Steps(30);
        const glm::vec3 head = HeadOf(handle);
        EXPECT_TRUE(std::isfinite(head.x) && std::isfinite(head.y)) << head.x << " " << head.y;
    }
}
