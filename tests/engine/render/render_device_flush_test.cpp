// Flushing before a large draw: the frame looks as it does without the flush, and the flush
// comes only where something was queued before a mesh of that size.
#include <gtest/gtest.h>

#include "gl_test_fixture.h"

using namespace engine;
using namespace engine::testing_gl;

namespace {

/// A grid of `cells` x `cells` squares filling [-size/2, size/2]^2, two triangles each, with a
/// colour ramp so that blending it shows where each triangle went.
std::shared_ptr<Mesh> Grid(int cells, float size) {
    auto mesh = std::make_shared<Mesh>();
    std::vector<glm::vec3> vertices;
    std::vector<Color32> colors;
    std::vector<int> triangles;
    const int side = cells + 1;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float u = static_cast<float>(x) / cells, v = static_cast<float>(y) / cells;
            vertices.push_back({(u - 0.5f) * size, (v - 0.5f) * size, 0.0f});
            colors.emplace_back(static_cast<std::uint8_t>(255 * u),
                                static_cast<std::uint8_t>(255 * v), 128, 160);
        }
    }
    for (int y = 0; y < cells; ++y) {
        for (int x = 0; x < cells; ++x) {
            const int a = y * side + x, b = a + 1, c = a + side, d = c + 1;
            triangles.insert(triangles.end(), {a, b, d, a, d, c});
        }
    }
    mesh->SetVertices(vertices);
    mesh->SetColors32(colors);
    mesh->SetTriangles(triangles);
    mesh->RecalculateBounds();
    return mesh;
}

class FlushBeforeLargeDrawTest : public GlRenderTest {
  protected:
    void SetUp() override {
        GlRenderTest::SetUp();
        if (IsSkipped()) return;
        AddCamera({0.1f, 0.2f, 0.3f, 1.0f});
        AddQuad({-0.3f, -0.3f, -1}, 0.9f, Flat("Unlit/Opaque", {1, 0, 0, 1}), "Under");
        MeshRenderer* grid = AddQuad({0, 0, 0}, 1.0f, Flat("Unlit/Transparent", {1, 1, 1, 1}));
        grid->GetComponent<MeshFilter>()->SetMesh(Grid(kCells, 1.6f));
        AddQuad({0.3f, 0.3f, 1}, 0.5f, Flat("Unlit/Transparent", {0, 1, 0, 0.5f}), "Over");
    }

    std::vector<Color32> FrameWithFlushAbove(int triangles) {
        module->device()->flushBeforeTriangles = triangles;
        Frame();
        return AllPixels();
    }
    std::uint64_t flushes() const { return module->lastFrameStats().flushes; }

    static constexpr int kCells = 48;
    static constexpr int kGridTriangles = 2 * kCells * kCells;
};

TEST_F(FlushBeforeLargeDrawTest, TheFrameIsTheSameWithTheFlushAndWithout) {
    const std::vector<Color32> unflushed = FrameWithFlushAbove(0);
    EXPECT_EQ(flushes(), 0u);
    EXPECT_EQ(FrameWithFlushAbove(kGridTriangles), unflushed);
    EXPECT_EQ(flushes(), 1u) << "once, before the grid: the quads are below the size";
}

TEST_F(FlushBeforeLargeDrawTest, OnlyMeshesOfTheSizeAfterQueuedDrawsFlush) {
    FrameWithFlushAbove(kGridTriangles + 1);
    EXPECT_EQ(flushes(), 0u) << "the grid is smaller";
    FrameWithFlushAbove(2);
    EXPECT_EQ(flushes(), 2u) << "before the grid and before the last quad, not before the first";
}

}  // namespace
