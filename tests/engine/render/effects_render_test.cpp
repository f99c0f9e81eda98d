// Lines, trails and particles drawn by the render module on the offscreen GL context.
#include <gtest/gtest.h>

#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "gl_test_fixture.h"

using namespace engine;
using namespace engine::testing_gl;

namespace {

constexpr Color32 kBlack(0, 0, 0, 255);

using EffectsRenderTest = GlRenderTest;

TEST_F(EffectsRenderTest, ALineIsDrawnAcrossTheScreenAtItsWidth) {
    AddCamera();
    auto* line = GameObject::Create("Hose")->AddComponent<LineRenderer>();
    line->SetPositions({{-1, 0, 0}, {1, 0, 0}});
    line->SetWidth(0.5f, 0.5f);
    line->SetColors(Color(1, 0, 0, 1), Color(1, 0, 0, 1));
    Frame();
    EXPECT_TRUE(Near(ScreenAt(0, 0), Color32(255, 0, 0, 255)));
    // The strip is 0.5 wide and centred on y = 0, so it ends at y = 0.25; the pixel read at y =
    // 0.5 is row 48 of 64, well above it.
    EXPECT_TRUE(Near(ScreenAt(0, 0.5f), kBlack)) << "outside the strip";
}

TEST_F(EffectsRenderTest, ATrailFadesBehindItsObject) {
    AddCamera();
    GameObject* tip = GameObject::Create("ScissorsTrailRenderer");
    auto* trail = tip->AddComponent<TrailRenderer>();
    trail->time = 1.0f;
    trail->startWidth = trail->endWidth = 0.4f;
    // The tip goes from x = -0.9 to 0.9 in 31 frames of 1/60 s, about half a second. With a
    // lifetime of one second, the points near -0.85 have used up half of it, while those near 0.85
    // are a frame or two old.
    for (int i = 0; i <= 30; ++i) {
        tip->transform()->SetPosition({-0.9f + 0.06f * i, 0, 0});
        Frame();
    }
    const Color32 head = ScreenAt(0.85f, 0), tail = ScreenAt(-0.85f, 0);
    EXPECT_GT(head.r, 200);
    EXPECT_GT(head.r, tail.r + 100) << "half a second old points are half faded";
}

TEST_F(EffectsRenderTest, ParticlesAreDrawnWhereTheyWereEmitted) {
    AddCamera();
    auto* spray = GameObject::Create("SprayColorParticle")->AddComponent<ParticleSystem>();
    spray->settings.startSpeed = {0.0f, 0.0f};
    spray->settings.startSize = {0.5f, 0.5f};
    spray->settings.startColor = Color(0, 1, 0, 1);
    // With no steady emission, the particle from Emit(1) is the sole one. At zero speed it stays
    // on the emitter and covers 0.25 to 0.75 on both axes, so (-0.5, -0.5) stays black.
    spray->settings.emissionRate = 0.0f;
    spray->transform()->SetPosition({0.5f, 0.5f, 0});
    spray->Emit(1);
    Frame();
    EXPECT_TRUE(Near(ScreenAt(0.5f, 0.5f), Color32(0, 255, 0, 255)));
    EXPECT_TRUE(Near(ScreenAt(-0.5f, -0.5f), kBlack));
}

}  // namespace
