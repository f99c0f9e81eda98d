// Built without errno for the square roots (game/CMakeLists.txt), so the compiler can take
// several at once: the loops below run over whole groups of four lanes of plain rows.
#include "game/hair/ribbon_vertices.h"

#include <cmath>
#include <limits>

namespace salon {

namespace {
constexpr float kTiny = std::numeric_limits<float>::min();
constexpr int kLanes = RibbonRows::kLanes;
}  // namespace

void RibbonRows::Pad(int count) {
    if (count < 1) return;
    for (int i = count; i < Lanes(count); ++i) {
        x[i] = x[count - 1];
        y[i] = y[count - 1];
        z[i] = z[count - 1];
    }
}

void BuildRibbonVertices(const RibbonRows& rows, int count, float width, glm::vec3* out) {
    const int segments = count - 1;
    // Whole groups of lanes: the spare ones work past the last point and are never written out.
    const int lanes = RibbonRows::Lanes(count) - kLanes;
    // side[k + 1] is the side of segment k (its direction turned a quarter right, unit
    // length); side[0] = 0, as the first point has no segment before it.
    alignas(16) float sideX[RibbonRows::kRoom + 1], sideY[RibbonRows::kRoom + 1];
    alignas(16) float offsetX[RibbonRows::kRoom], offsetY[RibbonRows::kRoom];
    sideX[0] = sideY[0] = 0.0f;
    for (int k = 0; k < lanes; ++k) {
        const float dx = rows.x[k + 1] - rows.x[k];
        const float dy = rows.y[k + 1] - rows.y[k];
        // No branch for a zero-length segment: kTiny leaves any other length as it is and
        // keeps the inverse finite, and a zero direction times it stays zero.
        const float inverse = 1.0f / std::sqrt(dx * dx + dy * dy + kTiny);
        sideX[k + 1] = dy * inverse;
        sideY[k + 1] = -dx * inverse;
    }
    // The bisector's length is folded into the width.
    for (int k = 0; k < lanes; ++k) {
        const float mx = sideX[k] + sideX[k + 1];
        const float my = sideY[k] + sideY[k + 1];
        const float reach = width / std::sqrt(mx * mx + my * my + kTiny);
        offsetX[k] = mx * reach;
        offsetY[k] = my * reach;
    }
    offsetX[segments] = sideX[segments] * width;
    offsetY[segments] = sideY[segments] * width;
    for (int k = 0; k < count; ++k) {
        out[2 * k] = {rows.x[k] - offsetX[k], rows.y[k] - offsetY[k], rows.z[k]};
        out[2 * k + 1] = {rows.x[k] + offsetX[k], rows.y[k] + offsetY[k], rows.z[k]};
    }
}

}  // namespace salon
