#include "engine/render/trail_renderer.h"

#include "effect_fixture.h"
#include "engine/render/mesh.h"

using namespace engine;
using namespace engine::test;

namespace {

class TrailRendererTest : public EffectTest {
  protected:
    TrailRendererTest() {
        trail->time = 0.5f;
        trail->minVertexDistance = 0.05f;
    }
    // One frame with the object moved by `step` first (as a tool moves it in Update).
    void MoveAndStep(const glm::vec3& step) {
        scissors->transform()->SetPosition(scissors->transform()->position() + step);
        eng.Step(0.1f);
    }

    GameObject* scissors = GameObject::Create("ScissorsTrailRenderer");
    TrailRenderer* trail = scissors->AddComponent<TrailRenderer>();
};

TEST_F(TrailRendererTest, FollowsItsObjectAndDropsPointsOlderThanItsTime) {
    for (int i = 0; i < 4; ++i) MoveAndStep({0.2f, 0, 0});
    ASSERT_EQ(trail->positionCount(), 4);
    EXPECT_NEAR(trail->GetPosition(3).x, 0.8f, 1e-5f);
    EXPECT_NEAR(trail->AgeOf(0), 0.3f, 1e-5f);
    for (int i = 0; i < 3; ++i) MoveAndStep({0.2f, 0, 0});
    // Points live 0.5 s: of the seven added one per frame, the last five are left.
    EXPECT_EQ(trail->positionCount(), 5);
    EXPECT_NEAR(trail->GetPosition(0).x, 0.6f, 1e-5f);
}

TEST_F(TrailRendererTest, SmallMovesAddNoPointAndAStillObjectsTrailFadesAway) {
    MoveAndStep({0.2f, 0, 0});
    MoveAndStep({0.01f, 0, 0});
    EXPECT_EQ(trail->positionCount(), 1);
    for (int i = 0; i < 6; ++i) MoveAndStep({0, 0, 0});
    EXPECT_EQ(trail->positionCount(), 1);  // only the newest point, re-added where it stands
    EXPECT_EQ(Draw(*trail), nullptr);
}

TEST_F(TrailRendererTest, OlderPointsAreMoreTransparentAndTheHeadReachesTheObject) {
    for (int i = 0; i < 4; ++i) MoveAndStep({0.2f, 0, 0});
    scissors->transform()->SetPosition({1.0f, 0, 0});  // moved after the last sample
    const Mesh* mesh = Draw(*trail);
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->vertexCount(), 10);  // four points and the head, two vertices each
    const auto& colors = mesh->colors32();
    EXPECT_LT(colors[0].a, colors[4].a);
    EXPECT_LT(colors[4].a, colors[8].a);
    EXPECT_EQ(colors[8].a, 255);
    EXPECT_NEAR(mesh->vertices()[8].x, 1.0f, 1e-5f);
    EXPECT_NEAR(mesh->vertices()[0].y - mesh->vertices()[1].y, 0.1f * (1.0f - 0.3f / 0.5f), 1e-4f);
}

TEST_F(TrailRendererTest, NotEmittingAddsNothingAndClearEmptiesTheTrail) {
    MoveAndStep({0.2f, 0, 0});
    trail->emitting = false;
    MoveAndStep({0.2f, 0, 0});
    EXPECT_EQ(trail->positionCount(), 1);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace
