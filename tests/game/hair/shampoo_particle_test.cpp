/*
 * Puts foam bubbles on ribbon points of strands and steps the engine to check where the foam sits,
 * how paint tints it, when it bounces and how it goes away. A bubble's foam object is looked at
 * only after a Step, once shampooParticleSystem is there. Later calls such as Paint, Bounce and
 * Kill act on that foam.
 */
#include "game/hair/shampoo_particle.h"

#include <gtest/gtest.h>

#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "foam_fixture.h"
#include "game/hair/custom_line_renderer.h"

using namespace salon;
using salon::testing::FoamTest;

TEST_F(FoamTest, ABubbleSitsOnItsRibbonPointInFrontOfTheHeadOrBehindIt) {
    Hair* front = MakeStrand();
    Hair* back = MakeStrand();
    back->isBackHair = true;
    back->transform()->SetPosition({0.5f, 0.0f, 0.0f});
    ShampooParticle* onFront = AddBubble(front, 9);
    ShampooParticle* onBack = AddBubble(back, 9);
    Step();
    ASSERT_TRUE(onFront->shampooParticleSystem && onBack->shampooParticleSystem);
    EXPECT_EQ(onFront->shampooParticleSystem->transform()->parent(), onFront->transform());
    EXPECT_GE(onFront->transform()->localScale().x, 0.4f);
    EXPECT_LE(onFront->transform()->localScale().x, 1.1f);

    // The strand moves; the foam goes with the point it sits on.
    front->transform()->SetPosition({-0.3f, 0.2f, 0.0f});
    Step();
    const glm::vec3 point =
        front->transform()->TransformPoint(front->customLineRenderer->m_Points[9].position);
    const glm::vec3 foam = onFront->shampooParticleSystem->transform()->position();
    EXPECT_NEAR(foam.x, point.x, 1e-5f);
    EXPECT_NEAR(foam.y, point.y, 1e-5f);
    EXPECT_NEAR(foam.z, onFront->zOffset + 0.09f, 1e-5f);
    EXPECT_NEAR(onFront->zOffset, 0.00905f, 0.00005f);
    // With zOffset near 0.00905 the foam on front hair lies at about z = 0.099, and on back hair
    // 0.13 lower, at about -0.031.
    EXPECT_NEAR(onBack->shampooParticleSystem->transform()->position().z,
                onBack->zOffset + 0.09f - 0.13f, 1e-5f);
}

TEST_F(FoamTest, PaintMovesTheFoamTenPercentTowardAPastelOfTheColour) {
    ShampooParticle* bubble = AddBubble(MakeStrand(), 4);
    Step();
    ShampooParticle* other = AddBubble(MakeStrand(), 4);
    Step();
    // Each coat goes a tenth of the way to a pastel whose green and blue are 0.7: 1 - 0.1 * 0.3 =
    // 0.97, then 0.97 - 0.1 * 0.27 = 0.943, then 0.943 - 0.1 * 0.243 = 0.919.
    const float expected[] = {0.97f, 0.943f, 0.919f};
    for (float greenAndBlue : expected) {
        bubble->Paint(engine::Color(1.0f, 0.0f, 0.0f));
        auto* filter = bubble->shampooParticleSystem->GetComponentInChildren<engine::MeshFilter>();
        for (const engine::Color& c : filter->mesh()->colors()) {
            EXPECT_NEAR(c.r, 1.0f, 1e-6f);
            EXPECT_NEAR(c.g, greenAndBlue, 0.004f);
            EXPECT_NEAR(c.b, greenAndBlue, 0.004f);
        }
    }
    // The foam mesh is shared by every plane until one is painted.
    auto* untouched = other->shampooParticleSystem->GetComponentInChildren<engine::MeshFilter>();
    for (const engine::Color& c : untouched->mesh()->colors()) EXPECT_EQ(c, engine::Color::White());
}

TEST_F(FoamTest, ABubbleBouncesOnlyWhenItsFoamIsStill) {
    ShampooParticle* bubble = AddBubble(MakeStrand(), 4);
    Step();
    engine::Animation* animation = PlaneAnimation(bubble);
    ASSERT_TRUE(animation->IsPlaying("shampoo_bounce"));  // it bounces in when it appears
    Step(10);
    ASSERT_FALSE(animation->isPlaying());
    bubble->Bounce();
    EXPECT_TRUE(animation->IsPlaying("shampoo_bounce"));
    // The clip has to be past its start here, or a restart could not be told from a bounce left
    // running.
    Step(2);
    const float partWay = (*animation)["shampoo_bounce"]->time;
    bubble->Bounce();  // still bouncing: not started again
    EXPECT_FLOAT_EQ((*animation)["shampoo_bounce"]->time, partWay);
}

TEST_F(FoamTest, AKilledBubblePopsOnceAndIsGoneWithinItsPopTime) {
    ShampooParticle* bubble = AddBubble(MakeStrand(), 4);
    Step();
    // Refs turn false once their object is destroyed, so they can still be tested when the bubble
    // pointer no longer may be used.
    const engine::Ref<engine::GameObject> object = bubble->gameObject();
    const engine::Ref<engine::GameObject> plane = bubble->shampooParticleSystem;
    bubble->Kill();
    EXPECT_TRUE(bubble->willBeKilled);
    bubble->Kill();
    int framesToPop = 0;
    // The limit of 40 frames ends the loop even if the object never goes.
    while (object && framesToPop < 40) {
        Step();
        ++framesToPop;
    }
    EXPECT_FALSE(object);
    EXPECT_FALSE(plane);
    EXPECT_LE(framesToPop * kDt, 0.5f + 0.35f + 2 * kDt);
}
