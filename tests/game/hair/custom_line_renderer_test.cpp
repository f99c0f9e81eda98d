/*
 * Checks the ribbon that draws one strand: every ribbon point gives two neighbouring mesh
 * vertices, 2i and 2i + 1, which share its colour and stand on either side of the strand. The
 * tests get a ribbon from a strand made by the fixture, or build a bare one, then change its
 * colours, curl frame, shaved frame or point count. They read the result straight from the mesh
 * arrays, so they rely on the default of 18 points and 36 vertices unless a count is set.
 */
#include "game/hair/custom_line_renderer.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/mesh.h"
#include "strand_fixture.h"

using namespace salon;
using engine::Color32;
using salon::testing::StrandTest;

TEST_F(StrandTest, GradientThirdsStartAndEndOnTheirColours) {
    Hair* hair = MakeStrand();
    auto* ribbon = hair->customLineRenderer.get();
    const Color32 a{0, 0, 0, 255}, b{90, 90, 90, 255}, c{180, 180, 180, 255}, d{250, 250, 250, 255};
    ribbon->SetColor(a, b, c, d);
    EXPECT_EQ(ribbon->m_Points[0].color, a);
    EXPECT_EQ(ribbon->m_Points[5].color, b);
    EXPECT_EQ(ribbon->m_Points[6].color, b);
    EXPECT_EQ(ribbon->m_Points[11].color, c);
    EXPECT_EQ(ribbon->m_Points[12].color, c);
    EXPECT_EQ(ribbon->m_Points[17].color, d);
    for (int i = 0; i < 18; ++i) {
        EXPECT_EQ((*ribbon->colors)[2 * i], ribbon->m_Points[i].color);
        EXPECT_EQ((*ribbon->colors)[2 * i + 1], ribbon->m_Points[i].color);
    }
}

// Frames run along rows of 32 cells, and each row lies 0.125 lower in v than the one before. Frame
// 33 is row 1, column 1, so u starts at 1/32 and the root's v is 0.875 - 0.125 = 0.75.
TEST_F(StrandTest, CurlFramesMapToTheirAtlasCells) {
    Hair* hair = MakeStrand();
    auto* ribbon = hair->customLineRenderer.get();
    const auto& uv = *ribbon->uv;
    struct Case {
        int frame;
        float u0, vRoot, vTip;
    } cases[] = {
        {0, 0.0f, 0.875f, 1.0f}, {127, 31.0f / 32, 0.5f, 0.625f}, {33, 1.0f / 32, 0.75f, 0.875f}};
    for (const Case& c : cases) {
        for (bool flipped : {false, true}) {
            ribbon->flipped = flipped;
            ribbon->index = c.frame;
            ribbon->updateCurls();
            EXPECT_NEAR(uv[0].y, c.vRoot, 1e-6f) << c.frame;
            EXPECT_NEAR(uv[35].y, c.vTip, 1e-5f) << c.frame;
            // Flipping swaps the two sides of the ribbon: the larger u moves from the even vertex
            // to the odd one, while v stays the same.
            int wide = flipped ? 1 : 0;
            EXPECT_NEAR(uv[wide].x, c.u0 + 1.0f / 32, 1e-6f) << c.frame;
            EXPECT_NEAR(uv[1 - wide].x, c.u0, 1e-6f) << c.frame;
        }
    }
}

TEST_F(StrandTest, StubbleFramesSitInTheBottomStripAndInvisibleMapsToTheEmptyTexel) {
    Hair* hair = MakeStrand();
    auto* ribbon = hair->customLineRenderer.get();
    const auto& uv = *ribbon->uv;
    ribbon->SetShavedFrame(3);
    EXPECT_FLOAT_EQ(uv[0].x, 4.0f / 32);  // larger u on the even vertex when not flipped
    EXPECT_FLOAT_EQ(uv[1].x, 3.0f / 32);
    EXPECT_FLOAT_EQ(uv[35].y, 17.0f / (32.0f * 18));
    ribbon->isInvisible = true;
    for (int frame : {0, 5, 8}) {
        ribbon->SetShavedFrame(frame);
        for (const auto& t : uv) EXPECT_EQ(t, glm::vec2(0.0f));
    }
}

TEST_F(StrandTest, StraightStrandHasSidesAlongX) {
    Hair* hair = MakeStrand();
    auto* ribbon = hair->customLineRenderer.get();
    const auto& v = *ribbon->vertices;
    for (int i = 0; i < 18; ++i) {
        EXPECT_NEAR(v[2 * i].x, -ribbon->width, 1e-6f) << i;
        EXPECT_NEAR(v[2 * i + 1].x, ribbon->width, 1e-6f) << i;
    }
}

TEST_F(StrandTest, RibbonMeshIsAStripWithADegenerateTail) {
    Hair* hair = MakeStrand();
    const auto& t = hair->customLineRenderer->m_Indices;
    ASSERT_EQ(t.size(), 6u * 18);
    EXPECT_EQ((std::vector<int>(t.begin(), t.begin() + 6)), (std::vector<int>{0, 1, 2, 1, 2, 3}));
    // Eighteen points leave 17 gaps of six indices each. The last six indices stay zero, which
    // makes triangles without area that draw nothing.
    for (int i = 6 * 17; i < 6 * 18; ++i) EXPECT_EQ(t[i], 0);
}

TEST_F(StrandTest, ARibbonIsBuiltForThePointCountItIsGiven) {
    auto* ribbon = engine::GameObject::Create("ribbon")->AddComponent<CustomLineRenderer>();
    EXPECT_EQ(ribbon->vertexCount, kPointsPerHair);
    ribbon->SetVertexCount(4);
    EXPECT_EQ(ribbon->vertexCount, 4);
    EXPECT_EQ(ribbon->m_Points.size(), 4u);
    EXPECT_EQ(ribbon->m_Mesh->vertexCount(), 8);
    EXPECT_EQ(ribbon->uv->size(), 8u);
    EXPECT_EQ(ribbon->m_Indices.size(), 24u);
    // Four points have three gaps, so one cell's height of 0.125 is shared among three steps.
    EXPECT_FLOAT_EQ(ribbon->textureDy, 0.125f / 3);

    engine::LogCapture log;
    ribbon->SetVertexCount(1);  // no ribbon to draw: refused, the four points stay
    EXPECT_TRUE(log.Contains("at least two points", engine::LogLevel::Warning));
    EXPECT_EQ(ribbon->vertexCount, 4);
}
