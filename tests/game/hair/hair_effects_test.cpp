/*
 * Checks the short-lived effects a strand starts: shaving particles, drips from a wet tip, and the
 * bubbles that rise from foam. The first group writes its own small effect files and steps 0.1 s
 * at a time; the foam tests use the real assets with animation and sound, at 0.05 s a frame. The
 * strand keeps a reference to its shaving effect and its drip while each is in flight, and that
 * reference turns false when the effect is gone. Foam bubbles are looked up among the scene's root
 * objects instead.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/asset_folder.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/engine_components.h"
#include "engine/render/particle_system.h"
#include "foam_fixture.h"
#include "game/audio/sound_fixture.h"
#include "game/hair/custom_line_renderer.h"
#include "game/hair/hair.h"
#include "strand_fixture.h"

using namespace salon;
using salon::testing::FoamTest;
using salon::testing::StrandTest;

namespace {

constexpr const char* kEffect = R"({"duration": 1.0, "loop": false, "bursts": [0, 4]})";

// Effects on a 0.1 s frame: an effect lives 0.8 s, so it is gone after eight more frames.
class StrandEffectsTest : public StrandTest {
  protected:
    void SetUp() override {
        StrandTest::SetUp();
        // The effect's particle system is an engine component, so the component types are
        // registered before any effect is loaded.
        engine::RegisterEngineComponents();
        hair = MakeStrand();
        hair->transform()->SetPosition({1, 2, 0});
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) eng->Step(0.1f);
    }
    // An effect that has already gone gives null, so callers check the reference or the result
    // before using it.
    engine::ParticleSystem* ParticlesOf(const engine::Ref<engine::GameObject>& effect) {
        return effect ? effect->GetComponentInChildren<engine::ParticleSystem>() : nullptr;
    }

    engine::test::AssetFolder assets;
    Hair* hair = nullptr;
};

}  // namespace

TEST_F(StrandEffectsTest, ShaveParticlesPlayInTheBaseColourOneAtATimeAndGoAway) {
    assets.Write("Particles/ShaveParticle.particles", kEffect);
    hair->playParticleSystemAtPosition({0.5f, 1.5f, 0});
    ASSERT_TRUE(hair->particleObject);
    engine::ParticleSystem* particles = ParticlesOf(hair->particleObject);
    ASSERT_NE(particles, nullptr);
    EXPECT_EQ(particles->transform()->position(), glm::vec3(0.5f, 1.5f, 0));
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_EQ(particles->settings.startColor.ToColor32(), hair->baseColor);

    engine::GameObject* first = hair->particleObject.get();
    hair->playParticleSystemAtPosition({0, 0, 0});  // one in flight: no second
    EXPECT_EQ(hair->particleObject.get(), first);

    // Nine frames are 0.9 s, one frame past the effect's life of 0.8 s.
    Step(9);
    EXPECT_FALSE(hair->particleObject);
    // Once the first effect has gone, the strand must be free to start another; a reference that
    // stayed set would block every later one.
    hair->playParticleSystemAtPosition({0, 0, 0});
    EXPECT_TRUE(hair->particleObject);
}

TEST_F(StrandEffectsTest, AWetFrontStrandDripsFromItsTipUnderTheBubbleHolder) {
    assets.Write("Particles/DripDropFromHair.particles", kEffect);
    engine::GameObject* bubbles = engine::GameObject::Create("BubbleParticlesHolder");
    // The same strand is tried three times with one condition changed each time: too dry at 0.3,
    // wet enough but at the back, then wet and in front. Only the last may drip.
    hair->wetFactor = 0.3f;  // not wet enough
    hair->UpdateWetParticle();
    EXPECT_FALSE(hair->dropParticleObject);

    hair->wetFactor = 0.4f;
    hair->isBackHair = true;  // hidden behind the head
    hair->UpdateWetParticle();
    EXPECT_FALSE(hair->dropParticleObject);

    hair->isBackHair = false;
    hair->UpdateWetParticle();
    ASSERT_TRUE(hair->dropParticleObject);
    EXPECT_EQ(hair->dropParticleObject->transform()->parent(), bubbles->transform());
    // The ribbon's points are in the strand's own space, and the strand stands at (1, 2, 0), so
    // the tip is turned into a world position before it is compared with the drip's.
    const glm::vec3 tip =
        hair->transform()->TransformPoint(hair->customLineRenderer->m_Points.back().position);
    const glm::vec3 at = ParticlesOf(hair->dropParticleObject)->transform()->position();
    EXPECT_NEAR(glm::distance(at, tip), 0.0f, 1e-5f);
    Step(9);
    EXPECT_FALSE(hair->dropParticleObject);
}

TEST_F(StrandEffectsTest, AMissingEffectLeavesNothingInFlight) {
    engine::LogCapture log;
    // No effect file has been written in this test, so loading fails. The strand must warn and
    // hold no reference, as a leftover one would look like an effect in flight.
    hair->playParticleSystemAtPosition({0, 0, 0});
    hair->wetFactor = 0.4f;
    hair->UpdateWetParticle();
    EXPECT_FALSE(hair->particleObject);
    EXPECT_FALSE(hair->dropParticleObject);
    EXPECT_TRUE(log.Contains("Particles/ShaveParticle", engine::LogLevel::Warning));
}

namespace {

// Objects already asked to be destroyed are left out, since they can still be among the roots
// until the destruction is carried out.
std::vector<engine::GameObject*> RisingBubbles() {
    std::vector<engine::GameObject*> found;
    for (engine::GameObject* root : engine::SceneManager::Current().activeScene().rootObjects())
        if (root->name() == "ShampooBubbleParticle" && !root->destroyRequested())
            found.push_back(root);
    return found;
}

}  // namespace

TEST_F(FoamTest, FoamSendsUpBubblesThatPopTwoSecondsLater) {
    Hair* bare = MakeStrand();
    bare->PlayShampooParticle();
    Hair* back = MakeStrand();
    back->isBackHair = true;
    AddBubble(back, 4);
    Hair* foamed = MakeStrand();
    ShampooParticle* first = AddBubble(foamed, 9);
    AddBubble(foamed, 13);
    // Bubbles start in the step after they are added, so this frame has to pass before their foam
    // planes can be used.
    Step();
    back->PlayShampooParticle();  // hidden behind the head
    EXPECT_TRUE(RisingBubbles().empty());

    foamed->PlayShampooParticle();
    // The strand has two patches of foam but sends up one bubble, from the place of the first
    // patch on its list.
    ASSERT_EQ(RisingBubbles().size(), 1u);
    auto* particles = RisingBubbles()[0]->GetComponent<engine::ParticleSystem>();
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_EQ(particles->transform()->position(),
              first->shampooParticleSystem->transform()->position());
    // 39 frames of 0.05 s are 1.95 s, just before the pop. The next frame reaches 2 s and plays
    // the sound, and the one after it finds the bubble gone.
    Step(39);
    EXPECT_EQ(salon::testing::SharedSoundsPlaying("shampoo_bubble_0"), 0);
    Step();
    EXPECT_EQ(salon::testing::SharedSoundsPlaying("shampoo_bubble_0"), 1);
    Step();
    EXPECT_TRUE(RisingBubbles().empty());
}

TEST_F(FoamTest, OnlyARinsedStrandLetsItsFoamGo) {
    Hair* hair = MakeStrand();
    ShampooParticle* a = AddBubble(hair, 0);
    ShampooParticle* b = AddBubble(hair, 4);
    hair->shampooFactor = 60.0f;
    Step();
    hair->RemoveShampoo();
    EXPECT_EQ(hair->shampooParticles.size(), 2u);
    EXPECT_FALSE(a->willBeKilled);

    // At 60 the call changes nothing; below zero the strand counts as rinsed. Its list is then
    // emptied at once, while the bubbles themselves are only marked, so both can still be read
    // here.
    hair->shampooFactor = -0.1f;
    hair->RemoveShampoo();
    EXPECT_TRUE(hair->shampooParticles.empty());
    EXPECT_TRUE(a->willBeKilled);
    EXPECT_TRUE(b->willBeKilled);
}
