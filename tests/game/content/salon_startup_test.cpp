// The generated salon and customers loaded by the engine and set up by the game, the way a
// player's first salon visit does it.
#include <gtest/gtest.h>

#include "content_files.h"
#include "engine/anim/animation.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/resources.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/particle_system.h"
#include "game/characters/character_sounds.h"
#include "game/core/shared_game_state.h"
#include "game/hair/custom_line_renderer.h"
#include "game/hair/hair.h"
#include "game/salon/character_holder.h"
#include "game/salon/save_hair.h"
#include "generated_assets_fixture.h"

namespace salon::testing {
namespace {

// The model name selects both the character prefab and its sound set; the haircut is the name of a
// preset made for that model.
struct Visit {
    const char* model;
    const char* haircut;
};

// Counts strands straight from the json, which gives an expected number that does not depend on
// the engine's prefab loading or on SetupHair.
int CountStrands(const std::string& model) {
    int count = 0;
    ForEachNode(ReadAssetJson("Characters/" + model + ".json")["root"], [&](const PlacedNode& n) {
        count += FindComponent(*n.node, "HairInfo") != nullptr;
    });
    return count;
}

class SalonStartupTest : public OnGeneratedAssets<::testing::TestWithParam<Visit>> {
  protected:
    // Relies on log levels being ordered by severity, so everything below Warning is accepted. The
    // capture has to be created before the work it is meant to watch.
    static void ExpectNoWarnings(const engine::LogCapture& log) {
        for (const engine::LogEntry& e : log.entries())
            EXPECT_LT(e.level, engine::LogLevel::Warning) << e.message;
    }
};

TEST_P(SalonStartupTest, CustomerLoadsWithoutWarningsAndTakesItsHaircut) {
    engine::LogCapture log;
    // The folder is written in lower case here but as "Characters/" in CountStrands, so the
    // resource lookup has to find it despite the different case.
    auto prefab =
        engine::Resources::Load<engine::Prefab>(std::string("characters/") + GetParam().model);
    ASSERT_TRUE(prefab);
    auto* holder = engine::GameObject::Create("SetupScene")->AddComponent<CharacterHolder>();
    holder->ignoreAll = true;
    // Order matters: the holder gets its character, SetupHair then fills the strand list, and the
    // haircut is applied to those strands last.
    holder->character = engine::Instantiate(*prefab);
    holder->SetupHair();
    SaveHair::LoadHaircutIntoCharacterHolder(holder, GetParam().haircut);

    EXPECT_EQ(holder->hairCount, CountStrands(GetParam().model));
    ASSERT_TRUE(CustomLineRenderer::mat) << "strands carry the hair material";
    // The comparison is strict, so a strand still at its maximum length counts as one the haircut
    // did not reach.
    for (Hair* hair : holder->hairs)
        EXPECT_LT(hair->length, hair->maxLength)
            << "the preset styles every strand shorter than its maximum";
    ExpectNoWarnings(log);
}

// What the character animation will do with the set: each name it maps starts one of its clips.
TEST_P(SalonStartupTest, VoiceSetLoadsAndAnswersEveryAnimationNameItMaps) {
    // The null device lets sources play without sound hardware, and it is installed before the
    // voice set is created.
    engine::Audio::Install(*eng, engine::AudioDeviceKind::Null);
    engine::LogCapture log;
    engine::GameObject* set =
        engine::Resources::Instantiate(std::string("Characters/") + GetParam().model + "_Sounds");
    ASSERT_NE(set, nullptr);
    auto* voice = set->GetComponent<CharacterSounds>();
    ASSERT_NE(voice, nullptr);
    ASSERT_FALSE(voice->soundInformation.empty());
    for (const CharacterSoundInfo& entry : voice->soundInformation) {
        // Clears the playback times left by the previous entry, so each animation name is tested
        // on its own.
        voice->timeForPlayback.clear();
        voice->PlaySoundForAnimation(entry.animationName);
        // Steps just past the entry's delay. A delay of 0 gives 2 steps, and a delay of 0.5 s
        // gives 32 steps, or about 0.533 s.
        for (int frame = 0; frame * (1.0f / 60.0f) <= entry.delay + 0.02f; ++frame)
            eng->Step(1.0f / 60.0f);
        EXPECT_TRUE(voice->soundSource->isPlaying()) << entry.animationName;
    }
    ExpectNoWarnings(log);
}

INSTANTIATE_TEST_SUITE_P(Customers, SalonStartupTest,
                         ::testing::Values(Visit{"Anton", "anton1"}, Visit{"Bruno", "bruno1"},
                                           Visit{"Mia", "mia1"}, Visit{"Zuri", "zuri1"},
                                           Visit{"Rosa", "rosa1"}, Visit{"Kenji", "kenji1"},
                                           Visit{"Otto", "otto1"}, Visit{"Leo", "leo1"}),
                         [](const auto& info) { return std::string(info.param.model); });

// This and the tests below use the same fixture but run once, without a parameter, so they must
// not call GetParam.
TEST_F(SalonStartupTest, StrandEffectsLoadAsObjectTemplatesWithoutWarnings) {
    engine::LogCapture log;
    for (const char* effect : {"Particles/ShaveParticle", "Particles/DripDropFromHair",
                               "Particles/ShampooBubbleParticle", "Particles/ShampooParticle"}) {
        auto prefab = engine::Resources::Load<engine::Prefab>(effect);
        ASSERT_TRUE(prefab) << effect;
        EXPECT_NE(engine::Instantiate(*prefab), nullptr) << effect;
    }
    ExpectNoWarnings(log);
}

TEST_F(SalonStartupTest, ShowerWaterIsALoopingJetThatWaitsForTheShowerToStartIt) {
    engine::LogCapture log;
    auto prefab = engine::Resources::Load<engine::Prefab>("Particles/ShowerWater");
    ASSERT_TRUE(prefab);
    engine::GameObject* jet = engine::Instantiate(*prefab);
    ASSERT_NE(jet, nullptr);
    auto* water = jet->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(water, nullptr);
    // Has to be checked before Play is called below, since it shows that the prefab does not start
    // by itself.
    EXPECT_FALSE(water->isPlaying());
    EXPECT_TRUE(water->settings.loop);
    // The shower takes this rate as the one to pour at.
    EXPECT_GT(water->settings.emissionRate, 0.0f);
    // Started by hand to prove that the jet really emits. The log is checked only after these
    // frames, so warnings raised while it runs are caught as well.
    water->Play();
    for (int frame = 0; frame < 4; ++frame) eng->Step(1.0f / 60.0f);  // its texture loads too
    EXPECT_GT(water->particleCount(), 0);
    ExpectNoWarnings(log);
}

TEST_F(SalonStartupTest, ShampooPlaneIsAFourColourQuadWithItsTwoClips) {
    engine::LogCapture log;
    auto prefab = engine::Resources::Load<engine::Prefab>("Hair/ShampooPlane");
    ASSERT_TRUE(prefab);
    engine::GameObject* plane = engine::Instantiate(*prefab);
    ASSERT_NE(plane, nullptr);
    auto* animation = plane->GetComponent<engine::Animation>();
    ASSERT_NE(animation, nullptr);
    EXPECT_NE(animation->GetClip("shampoo_bounce"), nullptr);
    EXPECT_NE(animation->GetClip("shampoo_destroy"), nullptr);
    auto* filter = plane->GetComponent<engine::MeshFilter>();
    ASSERT_TRUE(filter && filter->mesh());
    // One colour for each corner of the quad, so the corners can be coloured separately.
    EXPECT_EQ(filter->mesh()->colors32().size(), 4u);
    ExpectNoWarnings(log);
}

TEST_F(SalonStartupTest, SalonSceneSetsUpTheDefaultCustomer) {
    engine::LogCapture log;
    ASSERT_TRUE(eng->scenes().LoadSceneNow("Salon"));
    // Gives the scene's objects a few frames to set themselves up before the results are looked
    // at.
    for (int frame = 0; frame < 3; ++frame) eng->Step(1.0f / 60.0f);

    engine::GameObject* setup = engine::GameObject::Find("SetupScene");
    ASSERT_NE(setup, nullptr);
    auto* holder = setup->GetComponent<CharacterHolder>();
    ASSERT_NE(holder, nullptr);
    // Anton is the customer expected when no other has been chosen, so his strand count identifies
    // who was loaded.
    EXPECT_EQ(holder->hairCount, CountStrands("Anton"));
    EXPECT_NE(engine::GameObject::Find("TouchHandler"), nullptr);
    // Looser than ExpectNoWarnings: the full scene may log warnings, but no errors.
    for (const engine::LogEntry& e : log.entries())
        EXPECT_LT(e.level, engine::LogLevel::Error) << e.message;
}

}  // namespace
}  // namespace salon::testing
