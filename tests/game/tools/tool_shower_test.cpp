/*
 * Checks the shower at two levels. The strand tests call Shower on one strand with a chosen finger
 * position and compare wetness, control points, foam and colour with the values at rest. The
 * stroke tests build a customer, a head collider, sounds and usually a shower rig, then drive
 * Action, touchUp and HandleInput to follow the water, its loops and the return of the tool to the
 * table. That return depends on use: once water has run, lifting the finger empties the hand,
 * while a tap without water does not.
 */
#include "game/tools/tool_shower.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/physics/sphere_collider.h"
#include "game/audio/sound_fixture.h"
#include "game/hair/foam_fixture.h"
#include "game/hair/shampoo_particle.h"
#include "game/hair/strand_fixture.h"
#include "game/salon_fixture.h"
#include "game/tools/case_name.h"
#include "game/tools/shower_fixture.h"
#include "game/tools/tool_sounds.h"
#include "support/expect_near.h"
#include "support/temp_folder.h"

using namespace salon;
using salon::testing::FoamTest;

namespace {

// A long frame makes the changes of a single call large enough to compare: 0.048 per second
// becomes 0.0048 per point.
constexpr float kDt = 0.1f;
// Wet hair is the dry colour blended towards this by wetFactor.
const engine::Color32 kBlack{0, 0, 0, 255};

class ShowerStrandTest : public salon::testing::StrandTest {
  protected:
    /// A strand of length 1 at rest: (0,0) (0,.25) (0,.5) (0,.75), under fresh foam.
    Hair* FoamyStrand() {
        Hair* hair = MakeStrand(1.0f);
        // The value fresh foam leaves, so rinsing shows as a change to -0.1.
        hair->shampooFactor = 60.0f;
        return hair;
    }
    ToolShower shower;
};

struct BandCase {
    const char* what;
    float fingerX;  // the strand stands at x = 0; the finger is far above it
    bool wets;
};

class ShowerBandTest : public ShowerStrandTest, public ::testing::WithParamInterface<BandCase> {};

}  // namespace

TEST_P(ShowerBandTest, OnlyPointsInTheBandUnderTheFingerAreWettedAndPushedDown) {
    const BandCase& c = GetParam();
    Hair* hair = FoamyStrand();
    // A copy, since Shower moves the control points in place.
    const auto rest = hair->p;
    shower.Shower({c.fingerX, 3.0f, 0.0f}, kDt, hair);
    // Outside the band the call must change nothing, foam included.
    if (!c.wets) {
        EXPECT_FLOAT_EQ(hair->wetFactor, 0.0f);
        EXPECT_EQ(hair->p, rest);
        EXPECT_FLOAT_EQ(hair->shampooFactor, 60.0f);
        EXPECT_EQ(hair->goDownFramesLeft, 0);
        return;
    }
    // 3 * 0.048 * 0.1 = 0.0144. The root is not counted, though the finger is above it too.
    EXPECT_NEAR(hair->wetFactor, 3 * 0.048f * kDt, 1e-6f);  // all three points are under it
    // Points 1, 2 and 3 sink by 0.12, 0.24 and 0.36 in this frame, while the root stays fixed.
    for (int j = 1; j < 4; ++j)  // the tip is pushed three times as fast as point 1
        EXPECT_NEAR(hair->p[j].y, rest[j].y - 1.2f * j * kDt, 1e-5f) << "point " << j;
    EXPECT_EQ(hair->p[0], rest[0]);
    EXPECT_EQ(hair->goDownFramesLeft, 10);
    EXPECT_FLOAT_EQ(hair->shampooFactor, -0.1f);  // rinsed: its foam is asked to go
}

// The band is 0.2 wide on either side with its edge left out: 0.19 is wetted, 0.2 is not.
INSTANTIATE_TEST_SUITE_P(Band, ShowerBandTest,
                         ::testing::Values(BandCase{"right under", 0.0f, true},
                                           BandCase{"0.19 to the right", 0.19f, true},
                                           BandCase{"0.19 to the left", -0.19f, true},
                                           BandCase{"0.2 to the right", 0.2f, false},
                                           BandCase{"0.2 to the left", -0.2f, false},
                                           BandCase{"far to the side", 1.0f, false}),
                         salon::testing::CaseName());

struct HeightCase {
    const char* what;
    float fingerY;  // the finger right over the strand's x; its points are at y .25, .5, .75
    int wetted;     // points under the water, from the root up
};

class ShowerHeightTest : public ShowerStrandTest,
                         public ::testing::WithParamInterface<HeightCase> {};

TEST_P(ShowerHeightTest, TheWaterFallsOnlyOnPointsBelowTheFinger) {
    const HeightCase& c = GetParam();
    Hair* hair = FoamyStrand();
    const auto rest = hair->p;
    shower.Shower({0.0f, c.fingerY, 0.0f}, kDt, hair);
    // With the finger at 0.6, the points at 0.25 and 0.5 are below it and the tip at 0.75 is not:
    // 2 * 0.0048 = 0.0096.
    EXPECT_NEAR(hair->wetFactor, c.wetted * 0.048f * kDt, 1e-6f);
    if (c.wetted == 0)
        EXPECT_EQ(hair->p, rest);
    else
        EXPECT_NEAR(hair->p[1].y, rest[1].y - 1.2f * kDt, 1e-5f) << "pushed down";
    // Wetting and rinsing go together: a strand with no point under the water keeps its foam.
    EXPECT_FLOAT_EQ(hair->shampooFactor, c.wetted > 0 ? -0.1f : 60.0f);
}

INSTANTIATE_TEST_SUITE_P(Height, ShowerHeightTest,
                         ::testing::Values(HeightCase{"above the tip", 0.8f, 3},
                                           HeightCase{"between the middle points", 0.6f, 2},
                                           HeightCase{"below the first point", 0.2f, 0},
                                           HeightCase{"below the root", -1.0f, 0}),
                         salon::testing::CaseName());

TEST_F(ShowerStrandTest, WetnessGrowsPerPointUnderTheWaterAndStopsAt0_4) {
    // Lying along +x, only its tip (at x = 0.75) is under a finger at 0.75.
    Hair* lying = FoamyStrand();
    // Turns the strand's +y to world +x, which puts its points at x = 0.25, 0.5 and 0.75. The
    // middle one is 0.25 from the finger, outside the band, so this also shows that the band is
    // measured in world space.
    lying->transform()->SetEulerAngles({0.0f, 0.0f, -90.0f});
    shower.Shower({0.75f, 1.0f, 0.0f}, kDt, lying);
    EXPECT_NEAR(lying->wetFactor, 0.048f * kDt, 1e-6f);

    // Kept under for 8.4 s of frame time at one point, it stops at the clamp.
    lying->wetFactor = 0.048f * 8.3f;
    // 0.048 * 8.3 = 0.3984, and one more frame adds 0.0048 to make 0.4032, just over the limit.
    shower.Shower({0.75f, 1.0f, 0.0f}, kDt, lying);
    EXPECT_FLOAT_EQ(lying->wetFactor, 0.4f);
    EXPECT_EQ(lying->customLineRenderer->m_Points.back().color,
              engine::Color32::Lerp(lying->tipColor, kBlack, 0.4f));
}

TEST_F(ShowerStrandTest, ShavedStrandIsRinsedAndRecolouredButNeitherWettedNorMoved) {
    Hair* stub = FoamyStrand();
    stub->isShaved = true;
    stub->wetFactor = 0.6f;  // wetter than the clamp allows: the recolouring shows
    const auto rest = stub->p;
    // The finger is above the point at 0.25, so an unshaved strand would be wetted and pushed
    // here. The stub still goes through the clamp, from 0.6 down to 0.4, and is recoloured with
    // the result.
    shower.Shower({0.0f, 0.5f, 0.0f}, kDt, stub);
    EXPECT_EQ(stub->p, rest);
    EXPECT_EQ(stub->goDownFramesLeft, 0);
    EXPECT_FLOAT_EQ(stub->shampooFactor, -0.1f);
    EXPECT_FLOAT_EQ(stub->wetFactor, 0.4f);
    EXPECT_EQ(stub->customLineRenderer->m_Points.back().color,
              engine::Color32::Lerp(stub->tipColor, kBlack, 0.4f));
}

namespace {

// The shower in a customer's hands: seven strands 0.1 apart from x = 0 rooted at y = 1, a head
// collider above them, the tool sounds and the shower hanging to the right.
class ShowerStrokeTest : public salon::testing::SalonTest {
  protected:
    // The clips must be on disk and the resource root set before the sources load them. The sound
    // manager is shared between tests, so it is reset here and again in TearDown.
    void SetUp() override {
        SalonTest::SetUp();
        SoundManager::ResetForTests();
        std::filesystem::create_directories(root / "Sounds");
        for (const char* clip : {"shower_action3_2", "loop"})
            salon::testing::WriteSilentClip(root / "Sounds" / (std::string(clip) + ".wav"), 1.0f);
        engine::Resources::SetRoot(root);

        engine::GameObject* go = engine::GameObject::Create("Sounds");
        sounds = go->AddComponent<ToolSounds>();
        for (auto* field : {&sounds->shower, &sounds->showerHitsHead}) {
            auto* source = go->AddComponent<engine::AudioSource>();
            source->SetClip(engine::Resources::Load<engine::AudioClip>("Sounds/loop"));
            source->loop = true;
            *field = source;
        }
        // The sphere spans x from -0.3 to 0.3, so a finger at x = 0.05 is over the head and one at
        // x = 1 is beside it.
        engine::GameObject* head = engine::GameObject::Create("HeadCollider");
        head->transform()->SetPosition({0.0f, 1.5f, 0.0f});
        head->AddComponent<engine::SphereCollider>()->radius = 0.3f;
    }
    void TearDown() override {
        SalonTest::TearDown();
        SoundManager::ResetForTests();
        engine::Resources::Reset();
    }
    /// The holder and its own behaviours, started; the shower in hand.
    void Start() {
        // A test that wants a shower rig makes it before calling Start, so that the tool can find
        // it.
        holder = MakeHolder(7);
        // The holder's start makes the tool behaviours, so toolImplementations can be read only
        // after this frame.
        Step();
        SharedGameState::Instance().setActiveTool(kShower);
        tool = dynamic_cast<ToolShower*>(holder->toolImplementations[kShower].get());
        ASSERT_NE(tool, nullptr);
    }
    int PutBackSounds() const {
        int playing = 0;
        // The clip is looked at only for sources that are playing, as && stops early on the
        // others.
        for (const auto& source : SoundManager::SharedInstance().reusableAudioSources())
            playing += source->isPlaying() && source->clip()->name() == "shower_action3_2";
        return playing;
    }
    float Wetness(int k) const { return holder->hairs[k]->wetFactor; }

    engine::test::TempFolder folder;
    // Initialised from folder, so it must stay declared after it.
    const std::filesystem::path root = folder.path();
    ToolSounds* sounds = nullptr;
    CharacterHolder* holder = nullptr;
    ToolShower* tool = nullptr;
};

}  // namespace

TEST_F(ShowerStrokeTest, StrokeWetsTheStrandsUnderItAndRunsTheWaterAndItsSounds) {
    ShowerHandle* handle = salon::testing::MakeShowerRig({3.0f, 1.0f, 0.2f});
    Start();
    // Taken before the stroke, because the head glides from here.
    const glm::vec3 headBefore = handle->transform()->position();

    // Strands 0, 1 and 2 are 0.05, 0.05 and 0.15 from this x. Strand 3 is 0.25 away and stays dry.
    const glm::vec3 overHead{0.05f, 2.5f, 0.0f};
    tool->Action(overHead, overHead, kDt);
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(Wetness(k) > 0.0f, k <= 2) << "strand " << k;  // x = 0 .. 0.2 are in the band
    EXPECT_EQ(holder->hairUpdates, 10);
    EXPECT_TRUE(handle->isActive);
    // The head covers a fifth of the way in one frame: from x = 3 it would come to 2.4 + 0.01 =
    // 2.41. The target takes x and y from the finger and keeps z at 0.2.
    ExpectNear(handle->transform()->position(),
               0.8f * headBefore + 0.2f * glm::vec3(0.05f, 2.5f, 0.2f), "gliding head");
    EXPECT_TRUE(handle->particleSystems[0]->isEmitting());
    EXPECT_TRUE(sounds->shower->isPlaying());
    EXPECT_TRUE(sounds->showerHitsHead->isPlaying());

    const glm::vec3 besideHead{1.0f, 2.5f, 0.0f};
    // Off the head only the splashing loop stops; the water itself keeps running.
    tool->Action(besideHead, overHead, kDt);
    EXPECT_FALSE(sounds->showerHitsHead->isPlaying());
    EXPECT_TRUE(sounds->shower->isPlaying());
}

TEST_F(ShowerStrokeTest, LiftingTheFingerPutsTheShowerBackUntilItIsPickedAgain) {
    ShowerHandle* handle = salon::testing::MakeShowerRig({3.0f, 1.0f, 0.2f});
    Start();
    const glm::vec3 overHead{0.05f, 2.5f, 0.0f};
    // The water has to run once, since an unused shower would stay in hand on touchUp.
    tool->Action(overHead, overHead, kDt);

    // Putting the shower back changes the active tool, and that change asks for the put-back as
    // well; the sound must still play only once.
    holder->touchUp();
    EXPECT_EQ(SharedGameState::Instance().activeTool(), kNoTool);
    EXPECT_FALSE(handle->isActive);
    EXPECT_FALSE(handle->isSnapped);
    EXPECT_FLOAT_EQ(handle->particleSystems[0]->settings.emissionRate, 0.0f);
    EXPECT_FALSE(sounds->shower->isPlaying());
    EXPECT_FALSE(sounds->showerHitsHead->isPlaying());
    EXPECT_EQ(PutBackSounds(), 1);  // once, though the tool change asks again

    // The next touch on the customer does nothing.
    const float wet = Wetness(0);
    input->InjectFingerDown(0, ScreenOf(overHead));
    Step();
    // The same two calls wet strand 0 in the next test, where the shower is in hand, so the
    // unchanged wetness here is due to the empty hand.
    holder->HandleInput(0);
    holder->HandleInput(0);
    EXPECT_FLOAT_EQ(Wetness(0), wet);
    EXPECT_FALSE(handle->isActive);
}

TEST_F(ShowerStrokeTest, PickingTheShowerAgainWhileInHandKeepsItInHandForTheNextTouch) {
    ShowerHandle* handle = salon::testing::MakeShowerRig({3.0f, 1.0f, 0.2f});
    Start();
    SharedGameState::Instance().setActiveTool(kShower);  // the table raises the change again
    EXPECT_EQ(SharedGameState::Instance().activeTool(), kShower);
    // No Action has run since the shower was picked, so there is nothing to put back.
    holder->touchUp();  // a tap on the customer, too short for the water to run
    EXPECT_EQ(SharedGameState::Instance().activeTool(), kShower);

    input->InjectFingerDown(0, ScreenOf({0.05f, 2.5f, 0.0f}));
    Step();
    holder->HandleInput(0);
    holder->HandleInput(0);
    EXPECT_GT(Wetness(0), 0.0f);
    EXPECT_TRUE(handle->isActive);
    holder->touchUp();
    EXPECT_EQ(SharedGameState::Instance().activeTool(), kNoTool) << "used, it goes back";
}

TEST_F(ShowerStrokeTest, WithoutAShowerHeadTheWaterStillWetsAndTheLogSaysWhatIsMissing) {
    // Made before Start so that a message logged while the behaviours start is counted too.
    engine::LogCapture log;
    Start();
    const glm::vec3 overHead{0.05f, 2.5f, 0.0f};
    tool->Action(overHead, overHead, kDt);
    // A second frame shows that the missing head is reported once and not on every frame.
    tool->Action(overHead, overHead, kDt);
    EXPECT_GT(Wetness(0), 0.0f);
    const auto& entries = log.entries();
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const engine::LogEntry& e) {
                                return e.message == "could not find: ShowerHandle";
                            }),
              1);
    holder->touchUp();
    EXPECT_EQ(SharedGameState::Instance().activeTool(), kNoTool);
}

TEST_F(FoamTest, WaterRinsesTheFoamOffTheStrandsItFallsOn) {
    Hair* under = MakeStrand(1.0f);
    Hair* aside = MakeStrand(1.0f);
    // A full unit from the finger's x, far outside the 0.2 band.
    aside->transform()->SetPosition({1.0f, 0.0f, 0.0f});
    for (Hair* hair : {under, aside}) {
        hair->shampooFactor = 60.0f;
        AddBubble(hair, 9);
    }
    // Fetched now because rinsing empties the list; the bubble is marked to go and can still be
    // read afterwards.
    ShampooParticle* rinsed = under->shampooParticles.front().get();
    ToolShower shower;
    for (Hair* hair : {under, aside}) shower.Shower({0.0f, 0.6f, 0.0f}, 0.1f, hair);
    EXPECT_TRUE(under->shampooParticles.empty());
    EXPECT_TRUE(rinsed->willBeKilled);
    EXPECT_EQ(aside->shampooParticles.size(), 1u);
}
