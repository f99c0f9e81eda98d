/*
 * Pins down the sign of the turn test and the strictness of the segment test, which rejects
 * touching and overlapping segments.
 */
#include <gtest/gtest.h>

#include "game/tools/tool_implementation.h"

using salon::ToolImplementation;

TEST(ToolGeometry, DirectionIsTheCrossProductSign) {
    // (b - a) x (c - a) is 1 * 1 - 0 * 0 = 1 here, and direction returns its negative: a left turn
    // gives a negative value.
    EXPECT_FLOAT_EQ(ToolImplementation::direction({0, 0}, {1, 0}, {0, 1}), -1.0f);
}

TEST(ToolGeometry, OnlyStrictCrossingsIntersect) {
    struct Case {
        glm::vec2 a, b, c, d;
        bool crosses;
        const char* what;
    } cases[] = {
        {{0, 0}, {1, 1}, {0, 1}, {1, 0}, true, "an X"},
        {{0, 0}, {1, 0}, {0.5f, 0}, {0.5f, 1}, false, "end point touches"},
        {{0, 0}, {2, 0}, {1, 0}, {3, 0}, false, "collinear overlap"},
        {{0, 0}, {1, 0}, {0, 1}, {1, 1}, false, "parallel"},
        {{0, 0}, {1, 0}, {2, -1}, {2, 1}, false, "passes beyond the end"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToolImplementation::segmentsIntersect(c.a, c.b, c.c, c.d), c.crosses) << c.what;
}
