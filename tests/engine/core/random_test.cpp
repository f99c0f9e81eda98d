// The seedable generator: the same seed gives the same run; ranges keep their ends.
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;

namespace {

// Checks seeded draws by comparing generators in step and by sampling ranges thousands of times.
// Fixed seeds make each run draw the same values, so a failure repeats.
TEST(Random, TheSameSeedRepeatsTheSequence) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        float x = a.value();
        EXPECT_EQ(x, b.value());
        // One differing draw in 100 is enough, since two seeds may still agree on single values.
        differs |= x != c.value();
    }
    EXPECT_TRUE(differs);
    a.Seed(7);
    b.Seed(7);
    EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST(Random, IntegerRangesExcludeTheUpperEndAndReachEveryOtherValue) {
    Random r(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = r.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(r.Range(4, 4), 4) << "an empty range gives its lower end";
    // A reversed range counts as empty too: 1 lies below 4, so the first argument comes back.
    EXPECT_EQ(r.Range(4, 1), 4);
    EXPECT_EQ(r.Range(5, 6), 5);
}

TEST(Random, FractionsAndFloatRangesStayInsideTheirEnds) {
    Random r(3);
    // Each starts at the opposite end of 0 to 1, so the draws can only pull them apart.
    float lowest = 1, highest = 0;
    for (int i = 0; i < 5000; ++i) {
        float v = r.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        float f = r.Range(-0.5f, 0.25f);
        ASSERT_GE(f, -0.5f);
        ASSERT_LE(f, 0.25f);
    }
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
    EXPECT_EQ(r.Range(2.0f, 2.0f), 2.0f);
}

}  // namespace
