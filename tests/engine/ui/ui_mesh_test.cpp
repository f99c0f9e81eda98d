/*
 * Checks how UiMesh groups quads into batches by texture and how a clip rectangle trims them.
 * AddSquare adds 10 x 10 quads without a transform and with texture coordinates from 0 to 1, so
 * expected values can be worked out by hand.
 */
#include "engine/ui/ui_mesh.h"

#include <gtest/gtest.h>

#include "engine/render/texture_2d.h"

namespace engine {
namespace {

const Color32 kWhite{255, 255, 255, 255};

void AddSquare(UiMesh& mesh, const std::shared_ptr<Texture>& texture, float x) {
    mesh.AddRect(texture, glm::mat4(1.0f), {x, 0, 10, 10}, {0, 0}, {1, 1}, kWhite);
}

TEST(UiMeshTest, QuadsSharingATextureInARowShareADrawCall) {
    auto a = std::make_shared<Texture2D>(4, 4);
    auto b = std::make_shared<Texture2D>(4, 4);
    UiMesh mesh;
    AddSquare(mesh, a, 0);
    AddSquare(mesh, a, 20);
    AddSquare(mesh, b, 40);
    AddSquare(mesh, nullptr, 60);
    AddSquare(mesh, a, 80);  // draw order wins over merging with the first run
    // The runs are a a, b, none, a. The first holds 2 * 4 = 8 vertices; the last starts after four
    // quads, at vertex 16.
    ASSERT_EQ(mesh.batches().size(), 4u);
    EXPECT_EQ(mesh.batches()[0].vertexCount, 8);
    EXPECT_EQ(mesh.batches()[3].firstVertex, 16);
    mesh.Clear();
    EXPECT_TRUE(mesh.batches().empty());
    EXPECT_EQ(mesh.quadCount(), 0);
}

TEST(UiMeshTest, ClipCutsAxisAlignedQuadsAndTheirTextureCoordinates) {
    UiMesh mesh;
    Rect clip{5, 0, 100, 8};
    mesh.SetClip(&clip);
    AddSquare(mesh, nullptr, 0);    // cut to x 5..10, y 0..8
    AddSquare(mesh, nullptr, 200);  // wholly outside: dropped
    ASSERT_EQ(mesh.quadCount(), 1);
    const auto& v = mesh.vertices();
    EXPECT_EQ(v[0].position, glm::vec3(5, 0, 0));
    EXPECT_EQ(v[2].position, glm::vec3(10, 8, 0));
    // Losing 5 of 10 units on the left moves u to 0.5; keeping 8 of 10 in height ends v at 0.8.
    EXPECT_NEAR(v[0].uv.x, 0.5f, 1e-6f);
    EXPECT_NEAR(v[2].uv.y, 0.8f, 1e-6f);
    mesh.SetClip(nullptr);
    AddSquare(mesh, nullptr, 200);
    EXPECT_EQ(mesh.quadCount(), 2);
}

}  // namespace
}  // namespace engine
