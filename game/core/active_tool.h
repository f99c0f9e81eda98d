#pragma once
// The tools by number; the value is also the index into the character holder's behaviours.
#include <cstdint>

namespace salon {

enum ActiveTool : std::int32_t {
    kNoTool = 0,
    kComb = 1,
    kCurl = 2,
    kStraighten = 3,
    kColor = 4,
    kShower = 5,
    kCut = 6,
    kBlowDry = 7,
    kGrow = 8,
    kFrizz = 9,
    kShave = 10,
    kShampoo = 11,
    kCamera = 12,
    kTowel = 13,
    kRazor = 14,
};

inline constexpr int kToolCount = 15;

}  // namespace salon
