/*
 * Checks the layout and colouring of the hair texture by measuring how much of chosen uv
 * rectangles is opaque. The picture is decoded afresh for each test, and tests that look at cells
 * turn a frame or column number into a rectangle for one shared coverage helper. Hair locks fill
 * the upper half in 32 columns and four rows, while stubble sits in a thin strip that starts at v
 * = 0.
 */
#include <gtest/gtest.h>

#include "content_files.h"
#include "engine/render/png_file.h"

namespace salon::testing {
namespace {

class HairAtlasTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(engine::png_file::Read(AssetPath("Hair/HairAtlas.png"), atlas));
    }

    // Share of texels in the uv rectangle with some opacity.
    float Coverage(float u0, float v0, float u1, float v1) const {
        // Corners are cut down to whole texels and the far edge is left out, so adjoining cells
        // share no texel. The rectangle must still span a texel each way, because its area is the
        // divisor.
        const int x0 = static_cast<int>(u0 * atlas.width), x1 = static_cast<int>(u1 * atlas.width);
        const int y0 = static_cast<int>(v0 * atlas.height),
                  y1 = static_cast<int>(v1 * atlas.height);
        int opaque = 0;
        // Alpha up to 32 counts as clear, so a faint soft edge does not add to the share.
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) opaque += atlas.pixels[y * atlas.width + x].a > 32;
        return static_cast<float>(opaque) / static_cast<float>((x1 - x0) * (y1 - y0));
    }

    engine::png_file::Image atlas;
};

TEST_F(HairAtlasTest, TexelAtTheOriginIsFullyTransparent) {
    EXPECT_EQ(atlas.pixels[0].a, 0);
}

TEST_F(HairAtlasTest, EveryCurlAndFrizzFrameHoldsAHairLockInItsCell) {
    for (int frame = 0; frame < 128; ++frame) {
        const float u0 = static_cast<float>(frame % 32) / 32.0f;
        // Rows count downwards from the top: frame 33 gives u0 = 1/32 and v0 = 0.75, and frame 127
        // gives v0 = 0.5.
        const float v0 = 0.875f - 0.125f * static_cast<float>(frame / 32);
        EXPECT_GT(Coverage(u0, v0, u0 + 1.0f / 32.0f, v0 + 0.125f), 0.2f) << "frame " << frame;
    }
}

// Blunt ends read as cut-off curtains; a lock thins out towards its tip.
TEST_F(HairAtlasTest, StraightLocksNarrowTowardsTheirTips) {
    for (int frame : {0, 1, 2, 64, 65, 66}) {
        const float u0 = static_cast<float>(frame % 32) / 32.0f;
        const float v0 = 0.875f - 0.125f * static_cast<float>(frame / 32);
        auto across = [&](float t) {
            const float v = v0 + 0.125f * t;
            return Coverage(u0, v, u0 + 1.0f / 32.0f, v + 1.0f / atlas.height);
        };
        // Each value is the covered share of a single texel row. If the row at 0.4 is 80% covered,
        // the one near the tip must stay below 56%.
        EXPECT_LT(across(0.92f), 0.7f * across(0.4f)) << "frame " << frame;
    }
}

TEST_F(HairAtlasTest, LocksAreWhiteOrGreySoVertexColoursTintThem) {
    for (const engine::Color32& texel : atlas.pixels) {
        if (texel.a == 0) continue;
        ASSERT_EQ(texel.r, texel.g);
        ASSERT_EQ(texel.g, texel.b);
    }
}

TEST_F(HairAtlasTest, CellsKeepATransparentSeamSoNeighboursDoNotBleed) {
    for (int column = 0; column < 32; ++column)
        EXPECT_EQ(Coverage(column / 32.0f, 0.5f, column / 32.0f + 1.0f / atlas.width, 1.0f), 0.0f)
            << column;
}

TEST_F(HairAtlasTest, StubbleFramesLieInTheBottomStripAndNothingBetween) {
    const float stripTop = 17.0f / (32.0f * 18.0f);
    for (int frame = 0; frame < 9; ++frame)
        EXPECT_GT(Coverage(frame / 32.0f, 0.0f, (frame + 1) / 32.0f, stripTop), 0.05f)
            << "stubble " << frame;
    // The strip ends at about v = 0.0295, and the extra 0.01 leaves the rows right at its edge
    // unchecked.
    EXPECT_EQ(Coverage(0.0f, stripTop + 0.01f, 1.0f, 0.5f), 0.0f);
}

}  // namespace
}  // namespace salon::testing
