/*
 * Steps particle systems through frames of known length and compares particle counts, positions
 * and drawn meshes with values worked out by hand. Most cases build their system with Make, change
 * some settings, advance time with Run and then look at the particles or at the mesh that Draw
 * returns. Settings may be changed after Play, because the system reads them as it steps. The seed
 * case builds its own engines instead of using the fixture, and the last case calls the
 * interpolation function directly.
 */
#include "engine/render/particle_system.h"

#include <filesystem>
#include <fstream>

#include "effect_fixture.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/resources.h"
#include "engine/platform/engine_components.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

using namespace engine;
using namespace engine::test;

namespace {

class ParticleSystemTest : public EffectTest {
  protected:
    // A system that emits `rate` particles a second of `lifetime` seconds, standing still.
    ParticleSystem* Make(float rate, float lifetime, bool loop = true, float duration = 1.0f) {
        auto* ps = GameObject::Create("Steam")->AddComponent<ParticleSystem>();
        ps->Stop();  // it played on awake with the defaults
        ps->settings.emissionRate = rate;
        // Lifetime and speed are ranges to draw from; equal ends leave nothing to chance, so the
        // tests can predict exact counts.
        ps->settings.startLifetime = {lifetime, lifetime};
        ps->settings.startSpeed = {0.0f, 0.0f};
        ps->settings.loop = loop;
        ps->settings.duration = duration;
        ps->Play();
        return ps;
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRate) {
    ParticleSystem* ps = Make(10.0f, 100.0f);
    Run(10);
    EXPECT_EQ(ps->particleCount(), 10);
    ps->settings.emissionRate = 25.0f;
    Run(4);
    // At 25 a second, a 0.1 s frame earns 2.5 particles. The fraction has to carry over between
    // frames for four of them to add exactly 10 to the first 10.
    EXPECT_EQ(ps->particleCount(), 20);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndPlayingEndsWithTheLastParticle) {
    ParticleSystem* ps = Make(10.0f, 0.45f);
    Run(10);
    const int alive = ps->particleCount();
    // One particle appears per 0.1 s frame and lives 0.45 s, so those aged 0, 0.1, 0.2, 0.3 and
    // 0.4 s are alive. Three frames after Stop the older ones are gone, and after six even the
    // youngest is past its lifetime.
    EXPECT_EQ(alive, 5);
    ps->Stop();
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    Run(3);
    EXPECT_LT(ps->particleCount(), alive);
    EXPECT_TRUE(ps->isPlaying());
    Run(3);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, WithoutLoopEmissionEndsAfterTheDurationAndBurstsFireOncePerCycle) {
    constexpr float kEighth = 0.125f;  // exact in binary, so cycle ends fall on frame ends
    ParticleSystem* ps = Make(0.0f, 100.0f, false, 0.5f);
    // Pairs of time and count: 5 at the start and 2 at 0.25 s. No frame has run since Play, so the
    // burst at time 0 still fires in the first one.
    ps->settings.bursts = {0.0f, 5.0f, 0.25f, 2.0f};
    Run(1, kEighth);
    EXPECT_EQ(ps->particleCount(), 5);
    Run(5, kEighth);
    EXPECT_EQ(ps->particleCount(), 7);
    EXPECT_FALSE(ps->isEmitting());
    ps->settings.loop = true;
    ps->Play();
    Run(8, kEighth);  // two whole cycles, and the opening burst of the third
    // The first 7 are left from the run without loop: Play restarts the cycle but keeps living
    // particles, and these last 100 s. Eight frames of 0.125 s make two 0.5 s cycles of 7 each,
    // plus the 5 that open the third.
    EXPECT_EQ(ps->particleCount(), 7 + 7 + 7 + 5);
    EXPECT_TRUE(ps->isEmitting());
}

TEST_F(ParticleSystemTest, MaxParticlesCapsEmission) {
    ParticleSystem* ps = Make(100.0f, 100.0f);
    ps->settings.maxParticles = 12;
    Run(5);
    // Each frame earns 10 particles, so the cap cuts the second frame's share to 2. None dies to
    // make room afterwards.
    EXPECT_EQ(ps->particleCount(), 12);
}

TEST_F(ParticleSystemTest, ParticlesFlyWithTheirSpeedAndGravityInWorldSpace) {
    ParticleSystem* ps = Make(0.0f, 100.0f);
    ps->settings.startSpeed = {2.0f, 2.0f};
    ps->settings.direction = {0, 0, 1};  // the object's z, turned to world x below
    ps->settings.gravity = {0, -10, 0};
    ps->transform()->SetPosition({1, 0, 0});
    ps->transform()->SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    // Emits at once, whatever the emission rate, using the position and rotation at this moment;
    // both must therefore be set beforehand.
    ps->Emit(1);
    ps->transform()->SetPosition({50, 50, 50});  // emitted particles stay in the world
    Run(5);
    const auto& p = ps->particles().at(0);
    EXPECT_NEAR(p.position.x, 1.0f + 2.0f * 0.5f, 1e-4f);
    // Velocity first, then position, each frame: -g dt^2 (1 + 2 + ... + 5).
    EXPECT_NEAR(p.position.y, -10.0f * 0.01f * 15.0f, 1e-4f);
    EXPECT_NEAR(p.velocity.y, -5.0f, 1e-4f);
}

TEST_F(ParticleSystemTest, DrawsQuadsSizedAndFadedOverTheirLife) {
    ParticleSystem* ps = Make(0.0f, 1.0f);
    ps->settings.startSize = {0.4f, 0.4f};
    ps->settings.startColor = Color(1, 0, 0, 1);
    ps->settings.sizeOverLifetime = {1.0f, 0.0f};
    ps->settings.alphaOverLifetime = {1.0f, 0.0f};
    ps->Emit(2);
    Run(5);
    const Mesh* mesh = Draw(*ps);
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->vertexCount(), 8);
    EXPECT_EQ(mesh->triangles().size(), 12u);
    // Half way through its life: half the start size, half the alpha.
    EXPECT_NEAR(mesh->vertices()[1].x - mesh->vertices()[0].x, 0.2f, 1e-4f);
    // Alpha is 0.5 * 255 = 127.5, rounded to 128.
    EXPECT_EQ(mesh->colors32()[0], (Color32{255, 0, 0, 128}));
    // Brings the age to 1.1 s, clearly past the 1 s lifetime, so the result does not hang on
    // rounding at exactly 1 s. With no particles left there is no mesh to draw.
    Run(6);
    EXPECT_EQ(Draw(*ps), nullptr);
}

TEST_F(ParticleSystemTest, ASteadyEffectRedrawsWithoutGrowingItsArrays) {
    ParticleSystem* ps = Make(20.0f, 0.5f);
    ps->settings.maxParticles = 10;
    Run(10);
    const Mesh* mesh = Draw(*ps);
    // A vector that has to grow moves its storage, so an unchanged address after the redraws shows
    // that the arrays were reused. Rate times lifetime is 20 * 0.5 = 10, equal to the cap, so the
    // count stays level while particles die and are replaced.
    const glm::vec3* vertices = mesh->vertices().data();
    for (int i = 0; i < 10; ++i) {
        Run(1);
        Draw(*ps);
    }
    EXPECT_EQ(Draw(*ps)->vertices().data(), vertices);
}

// Its own engines: only one exists at a time.
std::vector<glm::vec3> SprayAfterASecond(std::uint64_t seed) {
    Engine engine(EngineConfig{.seed = seed});
    auto* ps = GameObject::Create("Spray")->AddComponent<ParticleSystem>();
    ps->settings.spreadAngle = 40.0f;
    ps->settings.startSpeed = {1.0f, 3.0f};
    ps->settings.radius = 0.2f;
    for (int i = 0; i < 10; ++i) engine.Step(0.1f);
    // Positions are copied out because the particles go away with the engine when this function
    // returns.
    std::vector<glm::vec3> out;
    for (const auto& p : ps->particles()) out.push_back(p.position);
    return out;
}

TEST(ParticleSystemSeed, AFixedSeedRepeatsTheEffectExactly) {
    const auto first = SprayAfterASecond(3);
    EXPECT_EQ(first.size(), 10u);
    // Compared without tolerance: the same seed and the same steps must give identical floats.
    EXPECT_EQ(SprayAfterASecond(3), first);
    EXPECT_NE(SprayAfterASecond(4), first);
}

TEST(EvaluateOverLifetime, InterpolatesEvenlySpacedFactors) {
    EXPECT_FLOAT_EQ(EvaluateOverLifetime({}, 0.3f), 1.0f);
    EXPECT_FLOAT_EQ(EvaluateOverLifetime({0.5f}, 0.9f), 0.5f);
    // Three factors sit at 0, 0.5 and 1, so 0.75 is half way from the second to the third: between
    // 1 and 0, that is 0.5. An empty list counts as 1, a single factor holds throughout, and a
    // time past 1 stays at the last factor.
    EXPECT_FLOAT_EQ(EvaluateOverLifetime({1.0f, 1.0f, 0.0f}, 0.75f), 0.5f);
    EXPECT_FLOAT_EQ(EvaluateOverLifetime({0.0f, 2.0f}, 1.5f), 2.0f);
}

}  // namespace
