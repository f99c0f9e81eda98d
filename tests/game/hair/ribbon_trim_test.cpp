// A ribbon on a curl/frizz frame is only as wide as the frame's lock: its vertices stay on the
// whole-width ribbon's cross-sections with the texture coordinates they have there, so the
// lock is drawn where it was; quads too far from a parallelogram, stubble and cut pieces keep
// the whole width.
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/texture_2d.h"
#include "game/hair/custom_line_renderer.h"
#include "game/hair/lock_spans.h"
#include "strand_fixture.h"

using namespace salon;
using engine::Color32;

namespace {

// Cells 8 texels wide and 32 high; frame 0's lock covers columns 3 and 4 of its cell.
constexpr int kAtlas = 256;
constexpr int kCell = kAtlas / 32;

std::shared_ptr<engine::Texture2D> Atlas() {
    auto atlas = std::make_shared<engine::Texture2D>(kAtlas, kAtlas);
    std::vector<Color32> pixels(kAtlas * kAtlas, Color32{255, 255, 255, 0});
    for (int y = kAtlas - kAtlas / 8; y < kAtlas; ++y)
        for (int x = 3; x <= 4; ++x) pixels[static_cast<std::size_t>(y * kAtlas + x)].a = 255;
    atlas->SetPixels32(pixels);
    return atlas;
}

// Bilinear filtering reaches half a texel left of column 3 and a texel and a half right of 4.
constexpr LockSpan kFrame0{2.5f / kCell, 5.5f / kCell};

class RibbonTrimTest : public salon::testing::StrandTest {
  protected:
    void SetUp() override {
        StrandTest::SetUp();
        saved = CustomLineRenderer::mat;
        atlas = Atlas();
        CustomLineRenderer::mat =
            std::make_shared<engine::Material>(engine::Shader::Find("Unlit/Transparent"));
        CustomLineRenderer::mat->mainTexture = atlas;
    }
    void TearDown() override {
        CustomLineRenderer::mat = saved;
        StrandTest::TearDown();
    }
    /// Where the whole-width ribbon of a straight strand has cell fraction f (x from +width on
    /// the cell's left to -width on its right).
    static float WholeWidthX(const CustomLineRenderer& r, float f) {
        return r.width * (1.0f - 2.0f * f);
    }

    std::shared_ptr<engine::Material> saved;
    std::shared_ptr<engine::Texture2D> atlas;
};

TEST_F(RibbonTrimTest, SpansCoverWhatIsDrawnAndNarrowToTheMiddleOfAnEmptyCell) {
    const LockSpan* lock = LockSpansOf(atlas.get(), 0, 18);
    const LockSpan* empty = LockSpansOf(atlas.get(), 5, 18);
    ASSERT_TRUE(lock && empty);
    for (int i = 0; i < 18; ++i) {
        EXPECT_FLOAT_EQ(lock[i].lo, kFrame0.lo) << i;
        EXPECT_FLOAT_EQ(lock[i].hi, kFrame0.hi) << i;
        EXPECT_LT(empty[i].lo, 0.5f);
        EXPECT_GT(empty[i].hi, 0.5f);
        EXPECT_LT(empty[i].hi - empty[i].lo, 0.2f);
    }
    EXPECT_EQ(LockSpansOf(nullptr, 0, 18), nullptr);
    EXPECT_EQ(LockSpansOf(atlas.get(), 0, 1), nullptr);
}

TEST_F(RibbonTrimTest, AStraightRibbonIsTrimmedToItsLockAndStubbleGetsTheWholeWidth) {
    for (bool flipped : {false, true}) {
        Hair* hair = MakeStrand();
        CustomLineRenderer* ribbon = hair->customLineRenderer.get();
        ribbon->flipped = flipped;
        ribbon->index = 0;
        ribbon->updateCurls();
        hair->UpdatePositions();
        const auto& v = *ribbon->vertices;
        const auto& uv = *ribbon->uv;
        for (int i = 0; i < 2 * ribbon->vertexCount; ++i) {
            const float f = uv[i].x * 32.0f;  // frame 0's cell starts at u = 0
            EXPECT_TRUE(std::abs(f - kFrame0.lo) < 1e-5f || std::abs(f - kFrame0.hi) < 1e-5f) << i;
            // A flipped ribbon has the cell's left side on its other vertex.
            const float x = flipped ? -WholeWidthX(*ribbon, f) : WholeWidthX(*ribbon, f);
            EXPECT_NEAR(v[i].x, x, 1e-5f) << "vertex " << i << (flipped ? " flipped" : "");
        }
        // A cut piece takes the whole width back: it stretches its texture along.
        std::vector<glm::vec3> whole;
        std::vector<glm::vec2> wholeUV;
        ribbon->WholeWidthSlice(4, 2 * ribbon->vertexCount - 4, whole, wholeUV);
        for (std::size_t k = 0; k < whole.size(); ++k) {
            EXPECT_NEAR(std::abs(whole[k].x), ribbon->width, 1e-5f) << k;
            const float f = wholeUV[k].x * 32.0f;
            EXPECT_TRUE(std::abs(f) < 1e-5f || std::abs(f - 1.0f) < 1e-5f) << k;
            EXPECT_NEAR(whole[k].x, flipped ? -WholeWidthX(*ribbon, f) : WholeWidthX(*ribbon, f),
                        1e-5f);
        }
        ribbon->SetShavedFrame(2);
        for (int i = 0; i < ribbon->vertexCount; ++i) {
            EXPECT_NEAR(std::abs(v[2 * i].x), ribbon->width, 1e-5f) << i;
            EXPECT_NEAR(std::abs(v[2 * i + 1].x), ribbon->width, 1e-5f) << i;
        }
    }
}

TEST_F(RibbonTrimTest, PointsBesideASharpBendKeepTheWholeWidth) {
    Hair* hair = MakeStrand();
    CustomLineRenderer* ribbon = hair->customLineRenderer.get();
    ribbon->index = 0;
    ribbon->updateCurls();
    // Straight up, then a right angle at point 9.
    const int n = ribbon->vertexCount;
    for (int i = 0; i < n; ++i)
        ribbon->m_Points[i].position =
            i <= 9 ? glm::vec3(0.0f, 0.01f * i, 0.0f) : glm::vec3(0.01f * (i - 9), 0.09f, 0.0f);
    ribbon->UpdateMesh();
    const auto& v = *ribbon->vertices;
    auto width = [&](int i) { return glm::length(v[2 * i] - v[2 * i + 1]); };
    const float whole = 2.0f * ribbon->width;
    const float trimmed = whole * (kFrame0.hi - kFrame0.lo);
    EXPECT_NEAR(width(2), trimmed, 1e-5f) << "on the straight part";
    for (int i : {8, 9, 10}) EXPECT_GT(width(i), 0.99f * whole) << "beside the bend, point " << i;
    EXPECT_NEAR(width(15), trimmed, 1e-5f) << "on the straight part after it";
}

TEST_F(RibbonTrimTest, ARebuildRewritesTextureCoordinatesOnlyWhereItsSpansChange) {
    Hair* hair = MakeStrand();
    CustomLineRenderer* ribbon = hair->customLineRenderer.get();
    ribbon->index = 0;
    ribbon->updateCurls();
    const int n = ribbon->vertexCount;
    auto lay = [&](bool bent) {
        for (int i = 0; i < n; ++i)
            ribbon->m_Points[i].position = !bent || i <= 9
                                               ? glm::vec3(0.0f, 0.01f * i, 0.0f)
                                               : glm::vec3(0.01f * (i - 9), 0.09f, 0.0f);
        ribbon->UpdateMesh();
        return ribbon->TakeChangedArrays();
    };
    // The cell fractions of point 9's two texture coordinates, lower first.
    auto spanAt9 = [&] {
        const auto& uv = *ribbon->uv;
        const float a = uv[18].x * 32.0f, b = uv[19].x * 32.0f;
        return LockSpan{std::min(a, b), std::max(a, b)};
    };
    lay(false);
    EXPECT_EQ(lay(false), engine::Mesh::kPositions) << "the same spans: no new coordinates";
    EXPECT_NE(lay(true) & engine::Mesh::kUV, 0u);
    EXPECT_NEAR(spanAt9().lo, 0.0f, 1e-5f);
    EXPECT_NEAR(spanAt9().hi, 1.0f, 1e-5f);
    EXPECT_NE(lay(false) & engine::Mesh::kUV, 0u);
    EXPECT_NEAR(spanAt9().lo, kFrame0.lo, 1e-5f);
    EXPECT_NEAR(spanAt9().hi, kFrame0.hi, 1e-5f);
}

// The spans a ribbon was trimmed to stay its own when the atlas is drawn anew and measured
// again: its rebuilds keep them until it takes its frame again.
TEST_F(RibbonTrimTest, ARibbonKeepsItsSpansUntilItTakesItsFrameAgainFromAChangedAtlas) {
    Hair* hair = MakeStrand();
    CustomLineRenderer* ribbon = hair->customLineRenderer.get();
    ribbon->index = 0;
    ribbon->updateCurls();
    const auto& v = *ribbon->vertices;
    auto widthAt2 = [&] { return glm::length(v[4] - v[5]); };
    const float whole = 2.0f * ribbon->width;
    // The lock grows to columns 3 to 6 of the cell, and the atlas is measured anew.
    std::vector<Color32> pixels = atlas->GetPixels32();
    for (int y = kAtlas - kAtlas / 8; y < kAtlas; ++y)
        for (int x = 5; x <= 6; ++x) pixels[static_cast<std::size_t>(y * kAtlas + x)].a = 255;
    atlas->SetPixels32(pixels);
    atlas->Apply();
    const LockSpan* grown = LockSpansOf(atlas.get(), 0, ribbon->vertexCount);
    ASSERT_TRUE(grown);
    ASSERT_GT(grown[2].hi, kFrame0.hi);

    hair->UpdatePositions();
    EXPECT_NEAR(widthAt2(), whole * (kFrame0.hi - kFrame0.lo), 1e-5f) << "the spans it had";
    ribbon->updateCurls();
    hair->UpdatePositions();
    EXPECT_NEAR(widthAt2(), whole * (grown[2].hi - grown[2].lo), 1e-5f) << "the frame anew";
}

}  // namespace
