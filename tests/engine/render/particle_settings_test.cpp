// Particle effects as .particles files: the settings, the prefab form and their warnings.
#include "engine/render/particle_settings.h"

#include <filesystem>
#include <fstream>

#include "effect_fixture.h"
#include "engine/core/component_registry.h"
#include "engine/core/json_archive.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/resources.h"
#include "engine/platform/engine_components.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "support/temp_folder.h"

using namespace engine;
using namespace engine::test;

namespace {

// Every field away from its default, so a field that is not read or written shows.
constexpr const char* kSpark = R"({
    "duration": 0.8, "loop": false, "playOnAwake": false, "emissionRate": 0,
    "bursts": [0, 12, 0.4, 3], "maxParticles": 64,
    "startLifetime": [0.4, 0.8], "startSpeed": [1, 2], "startSize": [0.05, 0.1],
    "startColor": [1, 0.5, 0.25, 1], "gravity": [0, -4, 0],
    "direction": [0, 0, 1], "spreadAngle": 30, "radius": 0.05,
    "sizeOverLifetime": [1, 0.5], "alphaOverLifetime": [1, 1, 0],
    "texture": "Particles/Textures/Spark"})";

// Goes from text to settings, to JSON and back to settings, so a fault in either direction shows
// as a difference.
TEST(ParticleSettingsJson, ReadsEveryFieldAndWritesItBackTheSame) {
    auto settings = ParticleSettings::FromJson(kSpark, "spark.particles");
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(*settings == ParticleSettings{});
    // Bursts are a flat list of pairs, time then count: 12 particles at 0 s and 3 more at 0.4 s.
    EXPECT_EQ(settings->bursts, (std::vector<float>{0, 12, 0.4f, 3}));
    EXPECT_EQ(settings->startLifetime, glm::vec2(0.4f, 0.8f));
    EXPECT_EQ(settings->texture, "Particles/Textures/Spark");
    const nlohmann::json written = settings->ToJson();
    // Compares whole objects, so a missing key or an extra one fails too. The numbers must equal
    // the decimals in the text: 0.8f simply widened to double would be 0.80000001..., which is not
    // the 0.8 that the parser reads.
    EXPECT_EQ(written, nlohmann::json::parse(kSpark));
    auto again = ParticleSettings::FromJson(written.dump(), "again");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(*again, *settings);
}

TEST(ParticleSettingsJson, MissingKeysKeepTheDefaultsAndDamagedTextIsNullWithAWarning) {
    auto partial = ParticleSettings::FromJson(R"({"emissionRate": 3})", "partial");
    ASSERT_NE(partial, nullptr);
    ParticleSettings expected;
    expected.emissionRate = 3.0f;
    EXPECT_EQ(*partial, expected);
    // Starts after the partial load, so the warning checked below can come from the damaged text
    // alone. The second argument of FromJson is the name by which the warning tells the reader
    // which file is at fault.
    LogCapture log;
    EXPECT_EQ(ParticleSettings::FromJson("{\"loop\": tru", "broken.particles"), nullptr);
    EXPECT_TRUE(log.Contains("broken.particles", LogLevel::Warning));
}

class ParticleFiles : public EffectTest {
  protected:
    ParticleFiles() {
        std::filesystem::create_directories(root / "Particles");
        // The temporary streams close at the end of their statements, so both files are complete
        // on disk before SetRoot is given the folder.
        std::ofstream(root / "Particles" / "Spark.particles") << kSpark;
        std::ofstream(root / "Particles" / "Broken.particles") << "{]";
        Resources::Reset();
        Resources::SetRoot(root);
        RegisterEngineComponents();
    }
    // The destructor body runs before the members are destroyed, so Resources lets go of the root
    // while the temporary folder still exists.
    ~ParticleFiles() override { Resources::Reset(); }

    // Must be declared before root, which is initialised from its path; members are built in order
    // of declaration.
    TempFolder folder;
    const std::filesystem::path root = folder.path();
};

TEST_F(ParticleFiles, AnEffectFileInstantiatesAsAnObjectWithItsParticleSystem) {
    LogCapture log;
    // The lower-case path finds Particles/Spark.particles, so lookup ignores case. The object's
    // name below comes from the file, not from the path as it was asked for.
    auto prefab = Resources::Load<Prefab>("particles/spark");
    ASSERT_NE(prefab, nullptr);
    GameObject* go = Instantiate(*prefab);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name(), "Spark");
    auto* ps = go->GetComponent<ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    // The same file can be asked for as a Prefab or as plain ParticleSettings, and both must carry
    // equal values.
    EXPECT_EQ(ps->settings, *Resources::Load<ParticleSettings>("Particles/Spark"));
    EXPECT_FALSE(ps->isPlaying());  // playOnAwake is off in the file
    ps->Play();
    eng.Step(0.1f);
    // With an emission rate of 0, only the burst at 0 s has fired after this 0.1 s step. The next
    // is due at 0.4 s, and the shortest lifetime is 0.4 s, so none has died yet.
    EXPECT_EQ(ps->particleCount(), 12);
    // The texture is not there: a warning, and the quads are drawn plain.
    EXPECT_TRUE(log.Contains("no texture \"Particles/Textures/Spark\"", LogLevel::Warning));
    EXPECT_EQ(ps->sharedMaterial()->mainTexture, nullptr);
}

TEST_F(ParticleFiles, ASceneComponentTakesAnEffectFileAndOverridesFieldsInline) {
    GameObject* go = GameObject::Create("BlowdryParticle");
    Component* c = go->AttachComponent(ComponentRegistry::Create("ParticleSystem"), false);
    const nlohmann::json fields = {{"effect", "Particles/Spark"}, {"emissionRate", 20}};
    JsonReadArchive archive(fields, "ParticleSystem on 'BlowdryParticle'");
    // The fields are read before Awaken, so the component wakes with its settings already in
    // place.
    c->Reflect(archive);
    go->Awaken();
    auto* ps = dynamic_cast<ParticleSystem*>(c);
    ASSERT_NE(ps, nullptr);
    // The inline rate of 20 must win over the file's 0, so the effect has to be applied before the
    // other fields. The 64 below is not among the inline fields and can only come from the file.
    EXPECT_FLOAT_EQ(ps->settings.emissionRate, 20.0f);
    EXPECT_EQ(ps->settings.maxParticles, 64);
}

TEST_F(ParticleFiles, ADamagedOrMissingEffectIsNullWithAWarning) {
    LogCapture log;
    EXPECT_EQ(Resources::Load<ParticleSettings>("Particles/Broken"), nullptr);
    // The damaged file is asked for in both forms, since the prefab form must fail as well and not
    // hand out an object with default settings.
    EXPECT_EQ(Resources::Load<Prefab>("Particles/Broken"), nullptr);
    EXPECT_EQ(Resources::Load<Prefab>("Particles/Nothing"), nullptr);
    EXPECT_TRUE(log.Contains("Broken.particles", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("Nothing", LogLevel::Warning));
}

}  // namespace
