// A customer's saved style, read as the salon reads it: the first two bytes (little-endian)
// say how many of the rest are the haircut, the remainder is the sidecar. Whatever the input,
// a style read keeps every value in the range the sidecar promises, and writes out to a
// sidecar that reads back the same.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "fuzz_input.h"
#include "game/styles/saved_style.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

bool Within(float value, float lowest, float highest) {
    return value >= lowest && value <= highest;  // false for NaN
}

bool Within(const glm::vec3& v, float reach) {
    return Within(v.x, -reach, reach) && Within(v.y, -reach, reach) && Within(v.z, -reach, reach);
}

void CheckRanges(const salon::StyleSidecar& s) {
    const float reach = salon::StyleSidecar::kMaxOffset;
    Check(s.strands.size() <= salon::StyleSidecar::kMaxStrands);
    Check(s.decorations.size() <= salon::StyleSidecar::kMaxDecorations);
    for (const salon::SavedStrand& strand : s.strands) {
        Check(!strand.name.empty());
        Check(Within(strand.wetFactor, 0.0f, 0.4f));
        Check(Within(strand.shaveFactor, 0.0f, 2.0f));
        Check(Within(strand.widthScale, 0.0f, 4.0f));
    }
    for (const salon::SavedDecoration& d : s.decorations) {
        Check(!d.accessory.empty() && d.accessory.find('/') == std::string::npos &&
              d.accessory.find('.') == std::string::npos);
        Check(!d.parent.empty());
        Check(d.pointIndex >= 2 && d.pointIndex <= 17);
        Check(Within(d.scale, 0.05f, 10.0f) && Within(d.zOffset, -reach, reach));
        Check(Within(d.initialAngle, -720.0f, 720.0f));
        Check(Within(d.localPosition, reach) && Within(d.positionOffset, reach));
        const glm::quat& q = d.localRotation;
        Check(std::abs(q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z - 1.0f) < 1e-3f);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    if (size < 2) return 0;
    const std::size_t split = std::min<std::size_t>(data[0] | (data[1] << 8), size - 2);
    std::vector<unsigned char> haircut(data + 2, data + 2 + split);
    const std::string_view sidecar(reinterpret_cast<const char*>(data + 2 + split),
                                   size - 2 - split);
    std::string why;
    const std::optional<salon::SavedStyle> style =
        salon::SavedStyle::Read("Mia", std::move(haircut), sidecar, &why);
    if (!style) {
        Check(!why.empty());
        return 0;
    }
    Check(!style->strandNames.empty() && style->sidecar.customer == "Mia");
    CheckRanges(style->sidecar);
    const std::optional<salon::StyleSidecar> again =
        salon::StyleSidecar::Parse(style->sidecar.ToJson());
    Check(again.has_value());
    Check(again->strands.size() == style->sidecar.strands.size());
    Check(again->decorations.size() == style->sidecar.decorations.size());
    CheckRanges(*again);
    return 0;
}
