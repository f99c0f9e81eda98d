// Built without errno for the square roots (game/CMakeLists.txt), so the compiler can take
// several at once: the loops below are shaped for that, in chunks of a fixed size on the stack.
#include "game/hair/ribbon_vertices.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

namespace salon {

namespace {
constexpr int kChunk = 32;  // segments worked out together
constexpr float kTiny = std::numeric_limits<float>::min();
// How far from a parallelogram a quad may be to be trimmed, in cell widths across and in its
// own length along: its texture moves by a quarter of that, half a texel at most, which changes
// a pixel by a few levels at most where the diagonal between its triangles moves.
constexpr float kFlatAcross = 0.06f;
constexpr float kFlatAlong = 0.3f;

struct Columns {
    float* __restrict x;
    float* __restrict y;
    float* __restrict z;
};

// Each pair from its cell's left side to its right trimmed to its lock span where both quads
// beside it are flat (flat[i] and flat[i + 1]). Restricted: the columns are apart, and without
// that the compiler would check for overlaps at run time too many times to take several points
// at once.
void TrimPairs(Columns left, Columns right, const float* __restrict flat,
               const LockSpan* __restrict lock, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const bool toLock = flat[i] * flat[i + 1] > 0.0f;
        const float lockLo = lock[i].lo, lockHi = lock[i].hi;
        const float lo = toLock ? lockLo : 0.0f;
        const float hi = toLock ? lockHi : 1.0f;
        const float acrossX = right.x[i] - left.x[i];
        const float acrossY = right.y[i] - left.y[i];
        const float acrossZ = right.z[i] - left.z[i];
        right.x[i] = left.x[i] + acrossX * hi;
        right.y[i] = left.y[i] + acrossY * hi;
        right.z[i] = left.z[i] + acrossZ * hi;
        left.x[i] = left.x[i] + acrossX * lo;
        left.y[i] = left.y[i] + acrossY * lo;
        left.z[i] = left.z[i] + acrossZ * lo;
    }
}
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

void TrimRibbonToLock(glm::vec3* pairs, int count, const LockSpan* lock, bool flipped,
                      std::uint8_t* trimmed) {
    // The pairs in columns, so that the loops below take several points at a time. Kept from
    // call to call: it grows only for a longer ribbon.
    thread_local std::vector<float> columns;
    const auto n = static_cast<std::size_t>(count);
    columns.resize(7 * n + 1);
    float* x0 = columns.data();
    float* y0 = x0 + n;
    float* z0 = y0 + n;
    float* x1 = z0 + n;
    float* y1 = x1 + n;
    float* z1 = y1 + n;
    float* flat = z1 + n;  // flat[i + 1]: 1 where the quad between pairs i and i + 1 is flat
    for (std::size_t i = 0; i < n; ++i) {
        x0[i] = pairs[2 * i].x, y0[i] = pairs[2 * i].y, z0[i] = pairs[2 * i].z;
        x1[i] = pairs[2 * i + 1].x, y1[i] = pairs[2 * i + 1].y, z1[i] = pairs[2 * i + 1].z;
    }
    // A quad of the ribbon that is not flat enough to be a parallelogram maps the texture
    // differently once trimmed (its two triangles meet on another diagonal): its points keep
    // the whole width. The quad's far cross-section less its near one is measured in the near
    // cross-section and the strand's step: a parallelogram has none of either. The twist in
    // those two directions is its cross products over det; compared unscaled.
    flat[0] = flat[n] = 1.0f;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const float nearX = x0[i] - x1[i], nearY = y0[i] - y1[i];
        const float twistX = x0[i + 1] - x1[i + 1] - nearX;
        const float twistY = y0[i + 1] - y1[i + 1] - nearY;
        const float stepX = (x0[i + 1] + x1[i + 1] - x0[i] - x1[i]) * 0.5f;
        const float stepY = (y0[i + 1] + y1[i + 1] - y0[i] - y1[i]) * 0.5f;
        const float det = std::abs(nearX * stepY - nearY * stepX);
        const float across = twistX * stepY - twistY * stepX;
        const float along = nearX * twistY - nearY * twistX;
        // No branch: all three tests for every quad, so the loop takes several at once.
        const bool isFlat = (det >= 1e-12f) & (std::abs(across) <= kFlatAcross * det) &
                            (std::abs(along) <= kFlatAlong * det);
        flat[i + 1] = isFlat ? 1.0f : 0.0f;
    }
    if (flipped)
        TrimPairs({x0, y0, z0}, {x1, y1, z1}, flat, lock, n);
    else
        TrimPairs({x1, y1, z1}, {x0, y0, z0}, flat, lock, n);
    // Apart: a store through a byte pointer may alias anything, which would keep the loop above
    // to one point at a time.
    for (std::size_t i = 0; i < n; ++i) trimmed[i] = flat[i] * flat[i + 1] > 0.0f ? 1 : 0;
    for (std::size_t i = 0; i < n; ++i) {
        pairs[2 * i] = {x0[i], y0[i], z0[i]};
        pairs[2 * i + 1] = {x1[i], y1[i], z1[i]};
    }
}

}  // namespace salon
