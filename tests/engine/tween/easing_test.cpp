/*
 * Checks the easing curves and the names they go by in data files. One table holds each curve with
 * its name and two known values, and every parameterised test runs once per row, so a new curve is
 * covered by adding a row.
 */
#include "engine/tween/easing.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The values at fractions 0.25 and 0.5 tell curves apart that agree at both ends. For
// easeInOutQuad the first half is 2t², so a quarter gives 0.125.
struct EaseCase {
    EaseType type;
    const char* name;
    float atQuarter;
    float atHalf;
};

// Values worked out by hand from each curve's formula.
const EaseCase kCases[] = {
    {EaseType::Linear, "linear", 0.25f, 0.5f},
    {EaseType::EaseInQuad, "easeInQuad", 0.0625f, 0.25f},
    {EaseType::EaseOutQuad, "easeOutQuad", 0.4375f, 0.75f},
    {EaseType::EaseInOutQuad, "easeInOutQuad", 0.125f, 0.5f},
    {EaseType::EaseInCubic, "easeInCubic", 0.015625f, 0.125f},
    {EaseType::EaseOutCubic, "easeOutCubic", 0.578125f, 0.875f},
    {EaseType::EaseInOutCubic, "easeInOutCubic", 0.0625f, 0.5f},
    {EaseType::EaseInExpo, "easeInExpo", 0.0055243f, 0.03125f},
    {EaseType::EaseOutExpo, "easeOutExpo", 0.8232233f, 0.96875f},
    {EaseType::EaseInOutExpo, "easeInOutExpo", 0.015625f, 0.5f},
    {EaseType::EaseOutBack, "easeOutBack", 0.8174097f, 1.0876975f},
    {EaseType::EaseInOutSine, "easeInOutSine", 0.1464466f, 0.5f},
};

class EasingCurve : public testing::TestWithParam<EaseCase> {};

}  // namespace

// Compared exactly: the plain formula of easeInExpo, 2^(10t - 10), gives about 0.001 at 0, so the
// ends need handling of their own.
TEST_P(EasingCurve, StartsAtZeroAndEndsExactlyAtOne) {
    EXPECT_EQ(Ease(GetParam().type, 0.0f), 0.0f);
    EXPECT_EQ(Ease(GetParam().type, 1.0f), 1.0f);
}

TEST_P(EasingCurve, MatchesItsFormulaAtAQuarterAndAtTheMiddle) {
    EXPECT_NEAR(Ease(GetParam().type, 0.25f), GetParam().atQuarter, 1e-5f);
    EXPECT_NEAR(Ease(GetParam().type, 0.5f), GetParam().atHalf, 1e-5f);
}

// It is the fraction that is clamped, not the result: easeOutBack rises to about 1.088 at the
// middle.
TEST_P(EasingCurve, ClampsFractionsOutsideZeroToOne) {
    EXPECT_EQ(Ease(GetParam().type, -0.5f), 0.0f);
    EXPECT_EQ(Ease(GetParam().type, 1.5f), 1.0f);
}

TEST_P(EasingCurve, ParsesItsDataFileNameInAnyLetterCase) {
    const std::string name = GetParam().name;
    std::string upper = name;
    // toupper is undefined for negative values, which a plain char can hold, hence the cast to
    // unsigned char first.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(ParseEaseType(name), GetParam().type);
    EXPECT_EQ(ParseEaseType(upper), GetParam().type);
    EXPECT_EQ(EaseTypeName(GetParam().type), name);
}

INSTANTIATE_TEST_SUITE_P(AllCurves, EasingCurve, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<EaseCase>& info) {
                             // GoogleTest wants these names unique and made of letters, digits or
                             // underscores, so the curve names in the table must stay so.
                             return std::string(info.param.name);
                         });

TEST(Easing, UnknownNameParsesToNothing) {
    // Begins with the valid name easeOutQuad, so matching a prefix is not enough.
    EXPECT_FALSE(ParseEaseType("easeOutQuadratic").has_value());
    EXPECT_FALSE(ParseEaseType("").has_value());
}
