/*
 * Checks that a curve through given points meets each of them at its own time fraction, has no
 * jump where its pieces join, and copes with a path of zero length.
 */
#include "engine/tween/tween_path.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(TweenPath, PassesThroughEveryPointAtItsChordLengthFraction) {
    const std::vector<glm::vec3> points = {
        {0, 0, 0}, {0.01f, 0.01f, 0.4f}, {0.05f, -2.8f, 0.5f}, {1, -3, 0}};
    // The chords are about 0.40, 2.81 and 1.09 long, so by length the first gets 0.40 / 4.30 =
    // 0.09 of the time, where equal shares would give it 0.33.
    TweenPath path(points);
    for (int i = 0; i < path.pointCount(); ++i) {
        glm::vec3 p = path.Evaluate(path.KnotFraction(i));
        EXPECT_NEAR(glm::distance(p, points[i]), 0.0f, 1e-5f) << "point " << i;
    }
    EXPECT_EQ(path.Evaluate(1.0f), points.back());
    // The short first chord gets a small share of the time.
    EXPECT_LT(path.KnotFraction(1), 0.2f);
}

TEST(TweenPath, IsContinuousAcrossPoints) {
    TweenPath path({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 2, 1}});
    // Only the inner points are probed, since the curve has a piece on both sides of them.
    for (int i = 1; i < 3; ++i) {
        float k = path.KnotFraction(i);
        EXPECT_LT(glm::distance(path.Evaluate(k - 1e-4f), path.Evaluate(k + 1e-4f)), 1e-3f);
    }
}

TEST(TweenPath, CoincidentPointsDoNotDivideByZero) {
    TweenPath path({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}});
    glm::vec3 p = path.Evaluate(0.5f);
    // A 0 / 0 in the fractions would give NaN, which equals nothing and so fails this check.
    EXPECT_EQ(p, glm::vec3(1, 1, 1));
}
