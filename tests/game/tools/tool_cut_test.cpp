/*
 * Checks when a finger path cuts a strand, what the cut leaves behind and how a whole stroke
 * behaves. The first group calls Cut on single strands with local positions; its last argument
 * chooses between the nearness rule of a touch's first cutting frame and the crossing rule of
 * later frames. The second group sends world positions through Action, or through the holder's
 * input handling, where didIgnoreIntersection carries that choice from frame to frame.
 * Deactivating the tool clears the flag, so the next touch starts with the nearness rule again.
 */
#include "game/tools/tool_cut.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/tween/tween.h"
#include "game/audio/sound_fixture.h"
#include "game/hair/custom_line_renderer.h"
#include "game/hair/hair.h"
#include "game/hair/hair_cutoff.h"
#include "game/hair/strand_fixture.h"
#include "game/salon/character_holder.h"
#include "game/salon_fixture.h"
#include "game/tools/case_name.h"
#include "game/tools/tool_sounds.h"
#include "support/temp_folder.h"

using namespace salon;

namespace {

// Ribbon points per strand as the length checks count them: a cut at point j keeps points 0 to j,
// so (j + 1) / 18 of the length remains.
constexpr int kN = 18;

class CutTest : public salon::testing::StrandTest {
  protected:
    void SetUp() override {
        StrandTest::SetUp();
        // eng comes from the base fixture, so the base SetUp has to run before the tweens are
        // installed on it.
        engine::Tween::Install(*eng);
        scissors.Initialize();
    }
    static glm::vec3 RibbonPoint(const Hair* hair, int j) {
        return hair->customLineRenderer->m_Points[j].position;
    }
    // Looks at root objects only; a piece parented under another object would not be counted.
    static int PiecesInScene() {
        int pieces = 0;
        for (engine::GameObject* go : engine::SceneManager::Current().activeScene().rootObjects())
            pieces += go->GetComponent<HairCutoff>() != nullptr;
        return pieces;
    }

    ToolCut scissors;
};

struct PathCase {
    const char* what;
    glm::vec2 from, to;  // the strand's local space; it rests at (0,0) (0,.25) (0,.5) (0,.75)
    bool cuts;
};

class CutCrossingTest : public CutTest, public ::testing::WithParamInterface<PathCase> {};

}  // namespace

TEST_P(CutCrossingTest, LaterFramesCutOnlyWhereThePathCrossesTheControlPolygon) {
    const PathCase& c = GetParam();
    Hair* hair = MakeStrand(1.0f);
    // Cut takes the finger's present position first and the previous one second, hence to before
    // from. The false at the end rules out the nearness cut, so the crossing alone decides.
    EXPECT_EQ(scissors.Cut(glm::vec3(c.to, 0.0f), glm::vec3(c.from, 0.0f), hair, false), c.cuts);
    if (!c.cuts) {
        EXPECT_FLOAT_EQ(hair->length, 1.0f);
    }
}

// Only a strict crossing counts. The slanting path meets x = 0 at y = 0.6, between the control
// points at 0.5 and 0.75, and cuts; a path that merely ends on the strand, starts on it or runs
// along it does not.
INSTANTIATE_TEST_SUITE_P(
    Paths, CutCrossingTest,
    ::testing::Values(PathCase{"across the root segment", {-0.1f, 0.1f}, {0.1f, 0.1f}, true},
                      PathCase{"across the middle segment", {0.1f, 0.4f}, {-0.1f, 0.4f}, true},
                      PathCase{
                          "slanting across the tip segment", {-0.1f, 0.5f}, {0.1f, 0.7f}, true},
                      PathCase{"close beside, never across", {0.02f, 0.1f}, {0.02f, 0.7f}, false},
                      PathCase{"beyond the tip", {-0.1f, 0.9f}, {0.1f, 0.9f}, false},
                      PathCase{"ending on a segment", {0.1f, 0.4f}, {0.0f, 0.4f}, false},
                      PathCase{"starting on a segment", {0.0f, 0.4f}, {-0.1f, 0.4f}, false},
                      PathCase{"ending on a control point", {0.1f, 0.5f}, {0.0f, 0.5f}, false},
                      PathCase{"along a segment", {0.0f, 0.3f}, {0.0f, 0.45f}, false}),
    salon::testing::CaseName());

TEST_F(CutTest, CrossedStrandKeepsTheRibbonUpToThePointNearestTheFinger) {
    Hair* hair = MakeStrand(1.0f);
    hair->curlFactor = 0.9f;
    // The finger ends 0.05 to the right of point 8 after starting 0.15 to its left, so the path
    // crosses the strand while point 8 stays the nearest ribbon point.
    const glm::vec3 nearPoint8 = RibbonPoint(hair, 8) + glm::vec3(0.05f, 0.0f, 0.0f);
    ASSERT_TRUE(scissors.Cut(nearPoint8, nearPoint8 - glm::vec3(0.2f, 0.0f, 0.0f), hair, false));
    // Points 0 to 8 stay, nine of eighteen, which halves the length. The curl of 0.9 comes down to
    // the same 0.5.
    EXPECT_NEAR(hair->length, 9.0f / kN, 1e-5f);
    EXPECT_NEAR(hair->curlFactor, 9.0f / kN, 1e-5f);  // no more curl than length
    EXPECT_TRUE(hair->wasGrabbedLastFrame);
    EXPECT_EQ(PiecesInScene(), 1);
    // The tip control point rests at three quarters of the length, here 0.75 * 0.5 = 0.375, so the
    // control points have been laid out anew.
    EXPECT_NEAR(hair->p[3].y, 0.75f * 9.0f / kN, 1e-5f);
}

TEST_F(CutTest, ACutAtTheTipKeepsTheLengthToTheLastBit) {
    // 18 · 0.91 / 18 rounds above 0.91 in single precision.
    Hair* hair = MakeStrand(0.91f);
    const glm::vec3 atTip = RibbonPoint(hair, kN - 1);
    ASSERT_TRUE(scissors.Cut(atTip, atTip, hair, true));
    // Compared exactly, since EXPECT_FLOAT_EQ accepts a difference of four units in the last place
    // and could let the rounded-up length pass.
    EXPECT_EQ(hair->length, 0.91f);
}

TEST_F(CutTest, FirstFrameTapCutsWithinReachOfARibbonPointWithoutACrossing) {
    Hair* hair = MakeStrand(1.0f);
    // The reach lies between the 0.09 and 0.12 tried here. Present and previous positions are
    // equal, so there is no path that could cross anything.
    const glm::vec3 tooFar = RibbonPoint(hair, 5) + glm::vec3(0.12f, 0.0f, 0.0f);
    EXPECT_FALSE(scissors.Cut(tooFar, tooFar, hair, true));
    EXPECT_FLOAT_EQ(hair->length, 1.0f);

    const glm::vec3 beside = RibbonPoint(hair, 5) + glm::vec3(0.09f, 0.0f, 0.0f);
    EXPECT_FALSE(scissors.Cut(beside, beside, hair, false));  // a later frame needs a crossing
    ASSERT_TRUE(scissors.Cut(beside, beside, hair, true));
    EXPECT_NEAR(hair->length, 6.0f / kN, 1e-5f);
}

TEST_F(CutTest, CutAtTheRootLeavesTheShortestStrandAndShortOrShavedStrandsAreNeverCut) {
    Hair* hair = MakeStrand(1.0f);
    const glm::vec3 atRoot = RibbonPoint(hair, 0);
    // One point kept would leave 1/18, about 0.056, and the length is raised to kMinimumLength
    // instead. A strand at that minimum refuses the next tap.
    ASSERT_TRUE(scissors.Cut(atRoot, atRoot, hair, true));  // 1/18 < 0.1
    EXPECT_FLOAT_EQ(hair->length, ToolCut::kMinimumLength);
    EXPECT_FALSE(scissors.Cut(atRoot, atRoot, hair, true));

    Hair* shaved = MakeStrand(1.0f);
    shaved->isShaved = true;
    // The same path cuts an unshaved strand in the table above, so the refusal comes from isShaved
    // alone.
    EXPECT_FALSE(scissors.Cut({-0.1f, 0.4f, 0}, {0.1f, 0.4f, 0}, shaved, false));
    EXPECT_FLOAT_EQ(shaved->length, 1.0f);
}

TEST_F(CutTest, DryStrandTakesItsNewGradientFromItsRibbonAndAWetOneKeepsItsOwn) {
    Hair* dry = MakeStrand(1.0f);
    // A copy, because the cut recolours the ribbon and the checks need the colours shown before
    // it.
    const auto shown = dry->customLineRenderer->m_Points;  // colours before the cut
    const glm::vec3 nearPoint9 = RibbonPoint(dry, 9) + glm::vec3(0.05f, 0.0f, 0.0f);
    ASSERT_TRUE(scissors.Cut(nearPoint9, nearPoint9 - glm::vec3(0.2f, 0, 0), dry, false));
    // With the cut at point 9 the samples fall at 0.33 * 9 + 2 = 4.97 and 0.67 * 9 + 2 = 8.03,
    // rounded down to 4 and 8. The new tip takes the colour of the cut point itself.
    EXPECT_EQ(dry->centerColor1, shown[4].color);  // floor(0.33 * 9 + 2)
    EXPECT_EQ(dry->centerColor2, shown[8].color);  // floor(0.67 * 9 + 2)
    EXPECT_EQ(dry->tipColor, shown[9].color);

    Hair* nearRoot = MakeStrand(1.0f);
    const auto shownNearRoot = nearRoot->customLineRenderer->m_Points;
    const glm::vec3 atPoint1 = RibbonPoint(nearRoot, 1);
    ASSERT_TRUE(scissors.Cut(atPoint1, atPoint1, nearRoot, true));
    // The cut is at point 1, but the tip colour is read from point 2, the lower bound for
    // sampling.
    EXPECT_EQ(nearRoot->tipColor, shownNearRoot[2].color);  // never sampled nearer than point 2

    Hair* wet = MakeStrand(1.0f);
    wet->wetFactor = 0.2f;
    const engine::Color32 c1 = wet->centerColor1, c2 = wet->centerColor2, tip = wet->tipColor;
    ASSERT_TRUE(scissors.Cut({0.1f, 0.4f, 0}, {-0.1f, 0.4f, 0}, wet, false));
    EXPECT_EQ(wet->centerColor1, c1);
    EXPECT_EQ(wet->centerColor2, c2);
    EXPECT_EQ(wet->tipColor, tip);
}

TEST_F(CutTest, DeactivationRearmsTheFirstFrameCut) {
    EXPECT_EQ(scissors.maxCutoffs, 5);
    // A set flag means the nearness cut of this touch is used up. Ending the touch must clear it,
    // or the next tap would need a crossing and a resting finger would cut nothing.
    scissors.didIgnoreIntersection = true;
    scissors.SetActive(false);
    EXPECT_FALSE(scissors.didIgnoreIntersection);
}

namespace {

// The scissors in a customer's hands: seven strands side by side, the snip clip, a trail.
class ScissorsStrokeTest : public salon::testing::SalonTest {
  protected:
    // The clip has to be on disk and the resource root set before Step, which starts the sounds.
    // The holder gets its sounds before the scissors are pointed at it.
    void SetUp() override {
        SalonTest::SetUp();
        engine::Tween::Install(*eng);
        std::filesystem::create_directories(root / "Sounds");
        salon::testing::WriteSilentClip(root / "Sounds" / "scissors_action.wav", 0.3f);
        engine::Resources::SetRoot(root);
        trail = engine::GameObject::Create("ScissorsTrailRenderer");
        sounds = engine::GameObject::Create("Sounds")->AddComponent<ToolSounds>();
        holder = MakeHolder(7);
        holder->toolSounds = sounds;
        scissors.Initialize();
        scissors.c = holder;
        Step();  // the sounds start
    }
    void TearDown() override {
        SalonTest::TearDown();
        // The resource root is global, so it is reset here; otherwise later tests would go on
        // looking in this test's own folder.
        engine::Resources::Reset();
    }
    /// World point on strand k's ribbon point j.
    glm::vec3 OnRibbon(int k, int j) const {
        const Hair* hair = holder->hairs[k];
        return hair->transform()->TransformPoint(hair->customLineRenderer->m_Points[j].position);
    }
    bool Snipping() const {
        // A lookup with find leaves the map unchanged, and a clip that was never registered counts
        // as silent.
        auto found = sounds->permanentAudioSources.find("scissors_action");
        return found != sounds->permanentAudioSources.end() && found->second->isPlaying();
    }

    // Must stay declared before root, whose initialiser reads it: members are initialised in order
    // of declaration.
    engine::test::TempFolder folder;
    const std::filesystem::path root = folder.path();
    engine::GameObject* trail = nullptr;
    ToolSounds* sounds = nullptr;
    CharacterHolder* holder = nullptr;
    ToolCut scissors;
};

}  // namespace

TEST_F(ScissorsStrokeTest, FirstCuttingFrameSnipsUnderTheFingerThenOnlyCrossingsCut) {
    const glm::vec3 onStrand0 = OnRibbon(0, 9);
    // Equal positions make a resting tap. It cuts through the nearness rule, and the same call
    // sets didIgnoreIntersection, which is why the identical tap on strand 1 below does nothing
    // until SetActive(false).
    scissors.Action(onStrand0, onStrand0, kDt);
    EXPECT_LT(holder->hairs[0]->length, 1.3f);
    EXPECT_TRUE(scissors.didIgnoreIntersection);
    EXPECT_TRUE(Snipping());
    // The trail follows the finger, shifted by 0.1 in z.
    EXPECT_EQ(trail->transform()->position(), onStrand0 + glm::vec3(0.0f, 0.0f, 0.1f));

    const glm::vec3 onStrand1 = OnRibbon(1, 9);
    scissors.Action(onStrand1, onStrand1, kDt);  // a resting finger crosses nothing
    EXPECT_FLOAT_EQ(holder->hairs[1]->length, 1.3f);

    scissors.SetActive(false);  // the touch ended
    scissors.Action(onStrand1, onStrand1, kDt);
    EXPECT_LT(holder->hairs[1]->length, 1.3f);
}

TEST_F(ScissorsStrokeTest, SevenStrandsCutInOneFrameDropFivePiecesAndAllAreShortened) {
    // Strands stand 0.1 apart from x = 0; a stroke across all of them at the height of point 9.
    const glm::vec3 left = OnRibbon(0, 9) - glm::vec3(0.05f, 0.0f, 0.0f);
    const glm::vec3 right = OnRibbon(6, 9) + glm::vec3(0.05f, 0.0f, 0.0f);
    // Setting the flag by hand skips the nearness frame, so the stroke cuts by crossing. It is 0.7
    // wide: six gaps of 0.1 and 0.05 beyond each outer strand.
    scissors.didIgnoreIntersection = true;
    scissors.Action(right, left, kDt);
    // maxCutoffs limits the falling pieces, not the cuts: all seven strands get shorter while the
    // counter stops at 5.
    EXPECT_EQ(scissors.cutoffs, 5);
    int pieces = 0;
    for (engine::GameObject* go : eng->scenes().activeScene().rootObjects())
        pieces += go->GetComponent<HairCutoff>() != nullptr;
    EXPECT_EQ(pieces, 5);
    for (const Hair* hair : holder->hairs) EXPECT_LT(hair->length, 1.3f);

    // Moved up by 3, the stroke meets no strand, yet the call still sets the counter back to zero.
    scissors.Action(right + glm::vec3(0, 3, 0), left + glm::vec3(0, 3, 0), kDt);
    EXPECT_EQ(scissors.cutoffs, 0);  // counted per frame
}

TEST_F(ScissorsStrokeTest, TapOnTheCustomerSnipsOnItsSecondFrameThroughTheHolder) {
    // The holder's own table of behaviours, built when it started, holds the scissors.
    SharedGameState::Instance().setActiveTool(kCut);
    Hair* strand = holder->hairs[1];
    const float before = strand->length;
    const glm::vec3 tap =
        strand->transform()->TransformPoint(strand->customLineRenderer->m_Points[9].position);

    // Input goes in as a screen position, so the tap on point 9 is projected first. Step then lets
    // the engine take up the touch before the holder reads it.
    input->InjectFingerDown(0, ScreenOf(tap));
    Step();
    holder->HandleInput(0);  // the first frame of a touch only records where it is
    EXPECT_FLOAT_EQ(strand->length, before);
    Step();
    holder->HandleInput(0);  // the first cutting frame needs no crossing
    // Points 0 to 9 stay, ten of eighteen: 1.3 becomes about 0.722.
    EXPECT_NEAR(strand->length, before * 10.0f / kN, 1e-4f);
    EXPECT_FLOAT_EQ(holder->hairs[6]->length, before);  // out of reach
}
