// Built without errno for the square roots (game/CMakeLists.txt), so the compiler can take
// several at once: the loops below are shaped for that, in chunks of a fixed size on the stack.
#include "game/hair/ribbon_vertices.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace salon {

namespace {
constexpr int kChunk = 32;  // segments worked out together
constexpr float kTiny = std::numeric_limits<float>::min();
}  // namespace

void BuildRibbonVertices(const CustomLineVertex* points, int count, float width, glm::vec3* out) {
    // side[k + 1] is the side of the chunk's segment k (its direction turned a quarter right,
    // unit length); side[0] that of the segment before the chunk (none for the first point).
    float sideX[kChunk + 1], sideY[kChunk + 1];
    float reach[kChunk];
    sideX[0] = sideY[0] = 0.0f;
    for (int first = 0; first + 1 < count; first += kChunk) {
        const int segments = std::min(kChunk, count - 1 - first);
        const CustomLineVertex* p = points + first;
        for (int k = 0; k < segments; ++k) {
            const float dx = p[k + 1].position.x - p[k].position.x;
            const float dy = p[k + 1].position.y - p[k].position.y;
            const float d2 = dx * dx + dy * dy;
            // No branch for a zero-length segment: kTiny leaves any other length as it is and
            // keeps the inverse finite, and a zero direction times it stays zero.
            const float inverse = 1.0f / std::sqrt(d2 + kTiny);
            sideX[k + 1] = dy * inverse;
            sideY[k + 1] = -dx * inverse;
        }
        // The bisector's length is folded into the width.
        for (int k = 0; k < segments; ++k) {
            const float mx = sideX[k] + sideX[k + 1];
            const float my = sideY[k] + sideY[k + 1];
            const float m2 = mx * mx + my * my;
            reach[k] = width / std::sqrt(m2 + kTiny);
        }
        glm::vec3* o = out + 2 * first;
        for (int k = 0; k < segments; ++k) {
            const glm::vec3& point = p[k].position;
            const float x = (sideX[k] + sideX[k + 1]) * reach[k];
            const float y = (sideY[k] + sideY[k + 1]) * reach[k];
            o[2 * k] = {point.x - x, point.y - y, point.z};
            o[2 * k + 1] = {point.x + x, point.y + y, point.z};
        }
        sideX[0] = sideX[segments];
        sideY[0] = sideY[segments];
    }
    const glm::vec3& last = points[count - 1].position;
    out[2 * count - 2] = {last.x - sideX[0] * width, last.y - sideY[0] * width, last.z};
    out[2 * count - 1] = {last.x + sideX[0] * width, last.y + sideY[0] * width, last.z};
}

}  // namespace salon
