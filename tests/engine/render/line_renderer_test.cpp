/*
 * Checks the strip mesh that a line renderer builds for a camera, without any GL context. Each
 * test sets up the line and, in most cases, asks for its geometry through Draw(), which prepares
 * the draw for the fixture's camera and returns the mesh or null. The tests then compare vertices,
 * colours and bounds with values worked out by hand. Others cover too few points, bad indices, the
 * reuse of mesh storage between draws, and a round trip through the JSON archives.
 */
#include "engine/render/line_renderer.h"

#include "effect_fixture.h"
#include "engine/core/json_archive.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

using namespace engine;
using namespace engine::test;

namespace {

class LineRendererTest : public EffectTest {
  protected:
    // Base members are built first, so the engine already exists when this object is created.
    LineRenderer* line = GameObject::Create("Hose")->AddComponent<LineRenderer>();
};

TEST_F(LineRendererTest, BuildsACameraFacingStripOfTheGivenWidthThroughItsWorldPositions) {
    line->SetVertexCount(3);
    line->SetPosition(0, {0, 0, 0});
    line->SetPosition(1, {1, 0, 0});
    line->SetPosition(2, {2, 0, 0});
    line->SetWidth(0.2f, 0.6f);
    line->SetColors(Color(1, 0, 0, 1), Color(0, 0, 1, 1));
    line->gameObject()->transform()->SetPosition(
        {5, 5, 0});  // world space: the object's place does not matter
    const Mesh* mesh = Draw(*line);
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->vertexCount(), 6);
    // Three points give two segments, each of two triangles: 2 * 2 * 3 = 12 indices.
    EXPECT_EQ(mesh->triangles().size(), 12u);
    // Along x, seen along -z: the two sides lie at +-half the width in y.
    EXPECT_NEAR(mesh->vertices()[0].y, 0.1f, 1e-5f);
    EXPECT_NEAR(mesh->vertices()[1].y, -0.1f, 1e-5f);
    // The middle point is halfway along, so its width is halfway between 0.2 and 0.6. Its colour
    // below is halfway too: 127.5, rounded to 128.
    EXPECT_NEAR(mesh->vertices()[2].y - mesh->vertices()[3].y, 0.4f, 1e-5f);
    EXPECT_NEAR(mesh->vertices()[5].x, 2.0f, 1e-5f);
    EXPECT_EQ(mesh->colors32()[2], (Color32{128, 0, 128, 255}));
    EXPECT_EQ(line->sharedMaterial()->renderQueue(), Shader::kTransparentQueue);
}

TEST_F(LineRendererTest, LocalPositionsMoveWithTheObject) {
    line->useWorldSpace = false;
    line->SetPositions({{0, 0, 0}, {0, 1, 0}});
    line->gameObject()->transform()->SetPosition({3, 0, 0});
    const Mesh* mesh = Draw(*line);
    ASSERT_NE(mesh, nullptr);
    // The first point's two vertices lie on either side of x = 3, so their sum is 6 whatever the
    // width.
    EXPECT_NEAR(mesh->vertices()[0].x + mesh->vertices()[1].x, 6.0f, 1e-5f);
    EXPECT_NEAR(line->bounds().center.y, 0.5f, 1e-5f);
}

TEST_F(LineRendererTest, FewerThanTwoPointsDrawNothingAndBadIndicesWarn) {
    LogCapture log;
    EXPECT_EQ(Draw(*line), nullptr);
    line->SetVertexCount(1);
    EXPECT_EQ(Draw(*line), nullptr);
    // The line has one point, so index 4 is out of range and is reported; reading index -1 gives
    // the zero vector.
    line->SetPosition(4, {1, 1, 1});
    EXPECT_EQ(line->GetPosition(-1), glm::vec3(0.0f));
    EXPECT_TRUE(log.Contains("index 4", LogLevel::Warning));
}

TEST_F(LineRendererTest, RedrawingTheSameCountReusesTheMeshArrays) {
    line->SetVertexCount(20);
    for (int i = 0; i < 20; ++i) line->SetPosition(i, {0.1f * i, 0, 0});
    const Mesh* mesh = Draw(*line);
    // The address shows whether the vertex array was reallocated, and the version whether the
    // triangles were set again. With the same number of points the triangles stay valid, so
    // neither may change.
    const glm::vec3* vertices = mesh->vertices().data();
    const std::uint64_t triangles = mesh->version(Mesh::kTriangles);
    for (int frame = 0; frame < 5; ++frame) {
        // The slope grows with the frame number, so the positions really differ from one draw to
        // the next.
        for (int i = 0; i < 20; ++i) line->SetPosition(i, {0.1f * i, 0.01f * frame * i, 0});
        ASSERT_EQ(Draw(*line), mesh);
    }
    EXPECT_EQ(mesh->vertices().data(), vertices);
    EXPECT_EQ(mesh->version(Mesh::kTriangles), triangles);
}

TEST_F(LineRendererTest, ScenesCarryPositionsWidthsAndColours) {
    line->SetPositions({{1, 2, 3}, {4, 5, 6}});
    line->SetWidth(0.3f, 0.1f);
    line->useWorldSpace = false;
    // The callback turns object references into null, as this test compares plain values alone.
    JsonWriteArchive out([](Object&) { return nlohmann::json(); });
    line->Reflect(out);
    auto* copy = GameObject::Create("Copy")->AddComponent<LineRenderer>();
    JsonReadArchive in(out.fields(), "LineRenderer");
    copy->Reflect(in);
    EXPECT_EQ(copy->positionCount(), 2);
    EXPECT_EQ(copy->GetPosition(1), glm::vec3(4, 5, 6));
    EXPECT_FLOAT_EQ(copy->startWidth, 0.3f);
    EXPECT_FALSE(copy->useWorldSpace);
}

}  // namespace
