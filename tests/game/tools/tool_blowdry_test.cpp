/*
 * Checks what warm air does to strands, to foam and to the scene. The first tests call Blowdry on
 * a single strand with a chosen spot and time step, which keeps the push, the drying and the foam
 * removal exact. The stroke tests go through Action with a finger position, where the wandering
 * offset, both particle effects, the sound and the whole customer take part; SetActive(false) ends
 * such a stroke.
 */
#include "game/tools/tool_blowdry.h"

#include <gtest/gtest.h>

#include "engine/render/particle_system.h"
#include "game/hair/foam_fixture.h"
#include "game/hair/shampoo_particle.h"
#include "game/tools/foam_stroke_fixture.h"

using namespace salon;
using salon::testing::FoamTest;

TEST_F(FoamTest, TheDryerPushesPointsAwayByTheInverseOfTheirDistance) {
    // The spot sits 0.05 beyond the tip of a straight length-1.0 strand, so every point is
    // pushed toward the root: by 6 · dt / 0.05, 6 · dt / 0.3 and 6 · dt / 0.55.
    Hair* hair = MakeStrand(1.0f);
    // The step is tiny because the push grows as the distance shrinks: here the nearest point
    // moves 6 * 0.0005 / 0.05 = 0.06, while a step of 0.1 would throw it 12 units.
    constexpr float dt = 0.0005f;
    ToolBlowdry().Blowdry({0.0f, 0.8f, 0.0f}, hair, dt);
    const struct {
        int point;
        float restY, distance;
    } expected[] = {{1, 0.25f, 0.55f}, {2, 0.5f, 0.3f}, {3, 0.75f, 0.05f}};
    // The points should end at about y = 0.2445, 0.49 and 0.69. Their x stays 0 because the spot
    // is in line with the strand.
    for (const auto& e : expected) {
        EXPECT_NEAR(hair->p[e.point].x, 0.0f, 1e-6f) << e.point;
        EXPECT_NEAR(hair->p[e.point].y, e.restY - 6.0f * dt / e.distance, 1e-5f) << e.point;
    }
    EXPECT_EQ(hair->p[0], glm::vec2(0.0f));
    EXPECT_GE(hair->goDownFramesLeft, 2);
    EXPECT_LE(hair->goDownFramesLeft, 10);
}

TEST_F(FoamTest, TheDryerDriesASoakedStrandInHalfASecond) {
    Hair* hair = MakeStrand(1.0f);
    hair->wetFactor = 0.4f;
    ToolBlowdry dryer;
    // The spot is more than 3 units from the strand, so drying does not depend on distance. Each
    // call takes off 0.8 * 0.1 = 0.08, which leaves 0.4 - 4 * 0.08 = 0.08.
    for (int frame = 0; frame < 4; ++frame) dryer.Blowdry({3.0f, 3.0f, 0.0f}, hair, 0.1f);
    EXPECT_NEAR(hair->wetFactor, 0.08f, 1e-5f);
    dryer.Blowdry({3.0f, 3.0f, 0.0f}, hair, 0.1f);
    // Compared exactly, so the fifth call must end on 0 itself with no rounding remainder above or
    // below it.
    EXPECT_EQ(hair->wetFactor, 0.0f);
}

TEST_F(FoamTest, TheDryerBlowsFoamOffAShavedStrandButLeavesItWhereItIs) {
    Hair* hair = MakeStrand(1.0f);
    hair->isShaved = true;
    hair->wetFactor = 0.3f;
    AddBubble(hair, 4);
    const auto before = hair->p;
    // The spot is 0.05 from the strand's second point, close enough to push it hard if shaving did
    // not rule that out.
    ToolBlowdry().Blowdry({0.0f, 0.3f, 0.0f}, hair, 0.1f);
    EXPECT_TRUE(hair->shampooParticles.empty());
    EXPECT_EQ(hair->shampooFactor, -0.1f);
    EXPECT_EQ(hair->p, before);
    EXPECT_EQ(hair->wetFactor, 0.3f);
}

namespace {

// Three strands, the two warm-air effects and the head collider at (0.1, 1.5).
class BlowdryStrokeTest : public salon::testing::FoamStrokeTest<ToolBlowdry, 3> {
  protected:
    void SceneBeforeCustomer() override {
        MakeEffect("BlowdryParticle");
        MakeEffect("BlowdryParticle2");
        engine::GameObject::Create("HeadCollider")->transform()->SetPosition({0.1f, 1.5f, 0.0f});
    }
    // The effect blows along its own z axis, so turning that axis by its rotation gives the
    // direction in the world.
    static glm::vec3 BlowingDirection(const engine::Ref<engine::ParticleSystem>& effect) {
        return effect->transform()->rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    }
};

}  // namespace

TEST_F(BlowdryStrokeTest, TheFirstFrameBlowsTheFoamOffTheWholeHead) {
    for (Hair* hair : holder->hairs) {
        hair->shampooFactor = 60.0f;
        // The bubble is tied both ways, following the strand and listed in it; the list is what
        // the test checks afterwards.
        auto* bubble = engine::GameObject::Create("BubbleHolder")->AddComponent<ShampooParticle>();
        bubble->objectToFollow = hair;
        hair->shampooParticles.emplace_back(bubble);
    }
    // The finger is about six units off, out of reach of the head, so the foam goes because the
    // dryer has started and not because the air hits it.
    const glm::vec3 farAway{6.0f, 0.0f, 0.0f};
    tool.Action(farAway, farAway, kDt);
    for (const Hair* hair : holder->hairs) EXPECT_TRUE(hair->shampooParticles.empty());
    EXPECT_EQ(holder->hairUpdates, 10);
    EXPECT_TRUE(sounds->blowDry->isPlaying());
}

TEST_F(BlowdryStrokeTest, TheBlowingSpotWandersNearTheFingerUntilTheDryerStops) {
    const glm::vec3 finger{0.1f, 1.4f, 0.0f};
    float furthest = 0.0f;
    for (int frame = 0; frame < 300; ++frame) {
        tool.Action(finger, finger, kDt);
        // The offset is measured by its squared length: 0.4 allows a wander of about 0.63, and
        // 0.01 further down asks for at least 0.1.
        const float squared = glm::dot(tool.positionOffset, tool.positionOffset);
        EXPECT_LE(squared, 0.4f) << frame;
        furthest = std::max(furthest, squared);
    }
    EXPECT_GT(furthest, 0.01f);  // it does wander
    Step(2);                     // the air is in flight

    tool.SetActive(false);
    EXPECT_EQ(tool.positionOffset, glm::vec3(0.0f));
    EXPECT_FALSE(tool.blowdryParticleSystem->isEmitting());
    EXPECT_FALSE(tool.blowdryParticleSystem2->isEmitting());
    EXPECT_FALSE(sounds->blowDry->isPlaying());  // at once, no fade

    // The next touch blows again, though the last puffs are still in the air.
    ASSERT_GT(tool.blowdryParticleSystem->particleCount(), 0);
    tool.Action(finger, finger, kDt);
    EXPECT_TRUE(tool.blowdryParticleSystem->isEmitting());
    EXPECT_TRUE(tool.blowdryParticleSystem2->isEmitting());
}

TEST_F(BlowdryStrokeTest, WarmAirBlowsFromTheFingerAtTheHead) {
    // Beside the head: from the finger itself, at the lower rate.
    const glm::vec3 beside{1.1f, 1.5f, 0.0f};
    tool.Action(beside, beside, kDt);
    for (const auto& effect : {tool.blowdryParticleSystem, tool.blowdryParticleSystem2}) {
        EXPECT_TRUE(effect->isEmitting());
        EXPECT_EQ(effect->transform()->position(), glm::vec3(1.1f, 1.5f, 0.3f));
        const glm::vec3 blowing = BlowingDirection(effect);
        EXPECT_NEAR(blowing.x, -1.0f, 1e-4f);
        EXPECT_NEAR(blowing.y, 0.0f, 1e-4f);
    }
    EXPECT_EQ(tool.blowdryParticleSystem->settings.emissionRate, 8.0f);

    // Right at the head's centre: harder, from a point shifted at random by -0.15 to 0.45.
    const glm::vec3 atHead{0.2f, 1.4f, 0.0f};
    tool.Action(atHead, atHead, kDt);
    EXPECT_EQ(tool.blowdryParticleSystem->settings.emissionRate, 20.0f);
    // The random start point can lie on any side of the centre, so no direction can be expected; a
    // unit length still rules out a broken rotation, such as one with NaN in it.
    EXPECT_NEAR(glm::length(BlowingDirection(tool.blowdryParticleSystem)), 1.0f, 1e-4f);
}
