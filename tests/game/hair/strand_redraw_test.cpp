// A redraw against the curve and the ribbon written out the straightforward way (the Lagrange
// basis evaluated at each point's t as the steps add up, every side direction normalized), over
// strands of each kind the salon shapes.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "game/hair/custom_line_renderer.h"
#include "game/hair/hair.h"
#include "game/hair/strand_fixture.h"
#include "game/tools/case_name.h"

namespace salon {
namespace {

// Expected ribbon points of a strand, worked out from its current p, length and flags. Every point
// is the curve at its t, moved back by a fixed sink along the direction from the root to p[1].
std::vector<glm::vec3> StraightforwardPoints(const Hair& hair) {
    const int n = hair.lengthOfLineRenderer;
    // A p[1] on the root has no direction; normalizing it would give NaN, so such a strand does
    // not sink.
    const glm::vec2 v = glm::length(hair.p[1]) > 0.0f ? glm::normalize(hair.p[1]) : glm::vec2(0);
    const glm::vec2 sink = v * (hair.isBeard ? 0.02f : 0.04f);
    float step = 1.0f / n;
    float slope = 0.0011f;
    // Unshaved points climb in z along the strand: with length 1, point 10 lies at 0.011. Shaved
    // ones stay flat at z = 0.
    if (hair.isShaved) {
        slope = 0.0f;
        if (hair.isMustache) step = 0.5f / n;
    }
    std::vector<glm::vec3> points;
    float t = 0.0f;
    for (int i = 0; i < n; ++i) {
        // A shaved strand has evenly spaced t. Otherwise point 1 sits at 0.04 / length and the
        // later ones add whole steps to that, so for length 0.1 point 1 is already at t = 0.4 and
        // the last points go past t = 1.
        if (hair.isShaved)
            t = i * step;
        else if (i == 1)
            t = 0.04f / hair.length;
        else if (i >= 2)
            t += step;
        const glm::vec2 xy = hair.LagrangeStep(t) - sink;
        points.push_back({xy.x, xy.y, slope * i * hair.length});
    }
    return points;
}

// Expected vertices, two per point: the even one at minus width and the odd one at plus width
// along the point's side direction. Needs at least one point, since the last is handled after the
// loop.
std::vector<glm::vec3> StraightforwardVertices(const std::vector<glm::vec3>& points, float width) {
    auto side = [](glm::vec3 d) {
        // The segment turned a quarter clockwise in the xy plane, so a segment going straight up
        // has its side at +x.
        const glm::vec3 s(d.y, -d.x, 0.0f);
        return glm::length(s) > 0.0f ? glm::normalize(s) : glm::vec3(0.0f);
    };
    std::vector<glm::vec3> vertices;
    glm::vec3 previous(0.0f);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const glm::vec3 normal = side(points[i + 1] - points[i]);
        // An inner point takes the direction halfway between the sides of its two segments, kept
        // at unit length, so a bend does not widen the offset. The first point has no previous
        // side and uses its own segment's; where the strand turns straight back the sides cancel
        // and both vertices fall on the point.
        glm::vec3 m = previous + normal;
        m = glm::length(m) > 0.0f ? glm::normalize(m) : glm::vec3(0.0f);
        vertices.push_back(points[i] - m * width);
        vertices.push_back(points[i] + m * width);
        previous = normal;
    }
    vertices.push_back(points.back() - previous * width);
    vertices.push_back(points.back() + previous * width);
    return vertices;
}

struct RedrawCase {
    const char* what;
    float length;
    bool beard, mustache, shaved;
    std::array<glm::vec2, 4> p;  // all zero: the strand's rest shape
};

class StrandRedrawTest : public testing::StrandTest,
                         public ::testing::WithParamInterface<RedrawCase> {};

TEST_P(StrandRedrawTest, MatchesTheStraightforwardCurveAndRibbon) {
    const RedrawCase& c = GetParam();
    Hair* hair = MakeStrand(c.length, c.beard, c.mustache);
    // MakeStrand has already laid out the rest shape, so an all-zero p leaves that in place.
    if (c.p != std::array<glm::vec2, 4>{}) hair->p = c.p;
    hair->isShaved = c.shaved;
    hair->shaveFactor = c.shaved ? 0.5f : 0.0f;
    hair->UpdatePositions();

    const CustomLineRenderer& ribbon = *hair->customLineRenderer;
    const std::vector<glm::vec3> points = StraightforwardPoints(*hair);
    // Stops the test on a different count, because the loop below indexes both lists together.
    ASSERT_EQ(ribbon.m_Points.size(), points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(ribbon.m_Points[i].position[axis], points[i][axis], 1e-5f)
                << "point " << i << " axis " << axis;

    const std::vector<glm::vec3> vertices = StraightforwardVertices(points, ribbon.width);
    // The ribbon's own vertices start at indexOffset in the array, so vertex v of the expected
    // list is compared with entry indexOffset + v.
    for (std::size_t v = 0; v < vertices.size(); ++v)
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR((*ribbon.vertices)[ribbon.indexOffset + v][axis], vertices[v][axis], 1e-5f)
                << "vertex " << v << " axis " << axis;
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfStrand, StrandRedrawTest,
    ::testing::Values(
        RedrawCase{"straight head strand", 1.3f, false, false, false, {}},
        RedrawCase{"curled head strand",
                   1.0f,
                   false,
                   false,
                   false,
                   {{{0, 0}, {0.15f, 0.2f}, {-0.1f, 0.4f}, {0.2f, 0.65f}}}},
        RedrawCase{"folded back on itself",
                   1.0f,
                   false,
                   false,
                   false,
                   {{{0, 0}, {0, 0.25f}, {0.05f, 0.5f}, {0.0f, 0.25f}}}},
        RedrawCase{"short strand, its curve run past the tip", 0.1f, false, false, false, {}},
        RedrawCase{"curled beard",
                   1.0f,
                   true,
                   false,
                   false,
                   {{{0, 0}, {-0.2f, 0.1f}, {-0.3f, 0.3f}, {-0.1f, 0.5f}}}},
        RedrawCase{"shaved head strand", 1.3f, false, false, true, {}},
        RedrawCase{"mustache", 0.5f, true, true, false, {}},
        RedrawCase{"shaved mustache",
                   0.5f,
                   true,
                   true,
                   true,
                   {{{0, 0}, {0.1f, 0.05f}, {0.2f, 0.05f}, {0.3f, 0.0f}}}}),
    testing::CaseName());

// Zero-length segments have no side: the vertices fall on the points, never far off or NaN.
using testing::StrandTest;

TEST_F(StrandTest, ARibbonThroughOneSpotHasItsVerticesOnIt) {
    CustomLineRenderer& ribbon = *MakeStrand()->customLineRenderer;
    for (CustomLineVertex& point : ribbon.m_Points) point.position = {0.1f, 0.2f, 0.3f};
    // Called directly, as UpdatePositions would lay the points along the curve again.
    ribbon.UpdateMesh();
    for (int v = 0; v < 2 * ribbon.vertexCount; ++v)
        EXPECT_EQ((*ribbon.vertices)[ribbon.indexOffset + v], glm::vec3(0.1f, 0.2f, 0.3f)) << v;
}

}  // namespace
}  // namespace salon
