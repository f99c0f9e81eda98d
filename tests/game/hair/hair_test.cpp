/*
 * Builds single strands with MakeStrand, sets their public fields by hand, calls one update method
 * and reads back the control points p or the ribbon in customLineRenderer. Shape changes show in
 * p, while colours, the curl frame and drawn positions show in the ribbon. Fields set directly
 * take effect only through the next update call, so each test makes that call before it checks the
 * ribbon.
 */
#include "game/hair/hair.h"

#include <gtest/gtest.h>

#include "game/hair/custom_line_renderer.h"
#include "strand_fixture.h"

using namespace salon;
using engine::Color32;
using salon::testing::StrandTest;

// The four control points are a quarter of the length apart, 1.3 / 4 = 0.325, so the last one lies
// at three quarters of the length, 0.975, and not at 1.3.
TEST_F(StrandTest, FreshHeadStrandRestsAtQuarterLengthSegments) {
    Hair* hair = MakeStrand(1.3f);
    const glm::vec2 expected[4] = {{0, 0}, {0, 0.325f}, {0, 0.65f}, {0, 0.975f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(hair->p[i].x, expected[i].x, 1e-5f) << i;
        EXPECT_NEAR(hair->p[i].y, expected[i].y, 1e-5f) << i;
    }
}

TEST_F(StrandTest, ColourHelpersDarkenAndOffset) {
    // One darkening d for all three channels, clamped at 0; the draw itself is random.
    Color32 same = Hair::randomColorWithBase({10, 200, 30, 0}, 0);
    EXPECT_EQ(same, (Color32{10, 200, 30, 255}));

    for (int trial = 0; trial < 50; ++trial) {
        Color32 c = Hair::randomColorWithBase({10, 200, 30, 0}, 21);
        // Green starts at 200 and loses at most 20, so it never clamps and gives back the d that
        // was drawn. Red starts at 10 and does clamp: d = 15 leaves 0.
        int d = 200 - c.g;
        EXPECT_GE(d, 0);
        EXPECT_LE(d, 20);
        EXPECT_EQ(c.r, std::max(0, 10 - d));
        EXPECT_EQ(c.b, std::max(0, 30 - d));
        EXPECT_EQ(c.a, 255);
    }
    // Red would reach 1.05 and stops at 1; alpha stays at 0.8 because the offset is for the colour
    // channels only.
    EXPECT_EQ(Hair::offsetColor({0.95f, 0.5f, 0.2f, 0.8f}, 0.1f),
              (engine::Color{1.0f, 0.6f, 0.3f, 0.8f}.ToColor32()));
}

TEST_F(StrandTest, CurlAndFrizzSelectTheFrame) {
    struct Case {
        float curl, frizz;
        int frame;
    } cases[] = {
        {0.5f, 0.5f, 31}, {0.5f, 0.6f, 101}, {0.2f, 1.0f, 127}, {1.0f, 0.0f, 63}, {0, 0, 0}};
    Hair* hair = MakeStrand();
    // The expected frames fit 63 * curl rounded down when curl is at least frizz (0.5 gives 31),
    // and 64 + 63 * frizz rounded down when frizz is larger (0.6 gives 101). A tie goes to curl.
    for (const Case& c : cases) {
        hair->curlFactor = c.curl;
        hair->frizzFactor = c.frizz;
        hair->updateCurlFactor();
        EXPECT_EQ(hair->customLineRenderer->index, c.frame) << c.curl << " " << c.frizz;
    }
}

TEST_F(StrandTest, WetnessIsClampedWhenColoursUpdate) {
    Hair* hair = MakeStrand();
    hair->wetFactor = 0.7f;
    hair->UpdateColors();
    EXPECT_FLOAT_EQ(hair->wetFactor, 0.4f);
    hair->wetFactor = -0.2f;
    hair->UpdateColors();
    EXPECT_FLOAT_EQ(hair->wetFactor, 0.0f);
}

TEST_F(StrandTest, ShavedStrandPaintsRootColourOverTwiceTheShaveFactor) {
    Hair* hair = MakeStrand();
    auto* ribbon = hair->customLineRenderer.get();
    hair->isShaved = true;
    for (auto [factor, painted] : {std::pair{0.5f, 1}, std::pair{1.0f, 2}, std::pair{0.0f, 0}}) {
        // Without this the two points painted for factor 1.0 would still be painted when factor
        // 0.0 expects none.
        hair->UpdateColors();  // back to the gradient
        hair->shaveFactor = factor;
        hair->updateRootColor(0.0f);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(ribbon->m_Points[i].color == hair->rootColor, i < painted)
                << factor << " " << i;
    }
}

TEST_F(StrandTest, UpdateHairWithNothingPendingDoesNotRedraw) {
    Hair* hair = MakeStrand();
    auto before = *hair->customLineRenderer->vertices;
    hair->p[3].x += 0.3f;  // a change that a redraw would show
    hair->UpdateHair();
    EXPECT_EQ(*hair->customLineRenderer->vertices, before);
}

TEST_F(StrandTest, FallAcceleratesAndPullsTheTipHardest) {
    Hair* hair = MakeStrand(4.0f);
    // Short segments, so the length limit leaves the raw drop visible.
    hair->p = {glm::vec2{0, 0}, {0, 0.1f}, {0, 0.2f}, {0, 0.3f}};
    // Turned by 90 degrees, the strand lies along world x, so a drop in world y moves its points
    // sideways in local space.
    hair->transform()->SetLocalEulerAngles({0, 0, 90});  // the drop is in world y
    hair->goDownFramesLeft = 10;
    for (int frame = 1; frame <= 10; ++frame) {
        float before[4];
        for (int j = 1; j <= 3; ++j)
            before[j] = hair->transform()->TransformPoint({hair->p[j].x, hair->p[j].y, 0}).y;
        hair->UpdateHair();
        for (int j = 1; j <= 3; ++j) {
            float after = hair->transform()->TransformPoint({hair->p[j].x, hair->p[j].y, 0}).y;
            // The drop grows with the frame and with the square of the point's index: in frame 10
            // p[1] falls 0.001 and the tip 0.009.
            EXPECT_NEAR(before[j] - after, 0.0001f * frame * j * j, 1e-6f) << frame << " " << j;
        }
    }
    EXPECT_EQ(hair->goDownFramesLeft, 0);
}

TEST_F(StrandTest, BounceStretchesFiveFramesAndShrinksFive) {
    Hair* hair = MakeStrand();
    glm::vec2 tip = hair->p[3] - hair->p[2];
    hair->BounceHair();
    EXPECT_EQ(hair->bounceFrame, 9);
    hair->BounceHair();  // a running bounce is not restarted, only advanced
    EXPECT_EQ(hair->bounceFrame, 8);
    while (hair->bounceFrame > 0) hair->UpdateHair();
    glm::vec2 after = hair->p[3] - hair->p[2];
    EXPECT_NEAR(after.y, tip.y, 1e-5f);
}

TEST_F(StrandTest, MustacheSinksLikeABeardAndHalvesItsStepOnlyWhenShaved) {
    Hair* head = MakeStrand(1.0f);
    Hair* beard = MakeStrand(1.0f, true, false);
    Hair* mustache = MakeStrand(1.0f, true, true);
    EXPECT_NEAR(head->customLineRenderer->m_Points[0].position.y, -0.04f, 1e-6f);
    EXPECT_NEAR(beard->customLineRenderer->m_Points[0].position.y, -0.02f, 1e-6f);
    EXPECT_NEAR(mustache->customLineRenderer->m_Points[0].position.y, -0.02f, 1e-6f);
    // These are references, so the checks after UpdatePositions read the redrawn points.
    auto& lastBeard = beard->customLineRenderer->m_Points.back().position;
    auto& lastMustache = mustache->customLineRenderer->m_Points.back().position;
    EXPECT_FLOAT_EQ(lastBeard.y, lastMustache.y);
    beard->isShaved = mustache->isShaved = true;
    beard->UpdatePositions();
    mustache->UpdatePositions();
    // Half the step ends the mustache about halfway along the beard's curve; 0.6 leaves some
    // margin.
    EXPECT_LT(lastMustache.y, lastBeard.y * 0.6f);
}

TEST_F(StrandTest, StretchingAShortSegmentCarriesTheRestOfTheStrandAlong) {
    // A strand folded back at p[2], its middle segment short: the stretch must not leave the
    // tip segment longer than a quarter of the length.
    Hair* hair = MakeStrand(1.0f);
    hair->p[1] = {0.0f, 0.25f};
    hair->p[2] = {0.0f, 0.3f};
    hair->p[3] = {0.0f, 0.1f};
    // Stretching the middle segment from 0.05 to 0.25 moves p[2] up by 0.2 to 0.5 and takes p[3]
    // along to 0.3. The tip segment is then 0.2 long and grows to 0.25, which puts p[3] at 0.25.
    hair->ensureMinimumLength();
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(glm::distance(hair->p[i], hair->p[i + 1]), 0.25f, 1e-6f) << i;
    EXPECT_NEAR(hair->p[3].y, 0.25f, 1e-6f) << "still folded back";
}
