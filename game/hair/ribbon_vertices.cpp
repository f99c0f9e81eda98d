// Built without errno for the square roots (game/CMakeLists.txt), so the compiler can take
// several at once: the work is done on the ribbon in columns (one array per coordinate), in
// loops without branches, and the pairs are read or written once at either end.
#include "game/hair/ribbon_vertices.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

namespace salon {

namespace {
constexpr float kTiny = std::numeric_limits<float>::min();
// How far from a parallelogram a quad may be to be trimmed, in cell widths across and in its
// own length along: its texture moves by a quarter of that, half a texel at most, which changes
// a pixel by a few levels at most where the diagonal between its triangles moves.
constexpr float kFlatAcross = 0.06f;
constexpr float kFlatAlong = 0.3f;

struct Side {
    float* x;
    float* y;
    float* z;
};

// The ribbon in columns: the even and the odd vertex of every pair, and per quad whether it is
// flat. Kept from call to call (per thread): it grows only for a longer ribbon.
struct Columns {
    Side even, odd;
    float* flat;   // flat[i + 1]: 1 where the quad between pairs i and i + 1 is flat; flat[0] = 1
    float* sideX;  // sideX[k + 1], sideY[k + 1]: the side of segment k; [0]: none
    float* sideY;

    static Columns For(std::size_t n) {
        thread_local std::vector<float> memory;
        memory.resize(9 * n + 2);
        float* m = memory.data();
        return {{m, m + n, m + 2 * n},
                {m + 3 * n, m + 4 * n, m + 5 * n},
                m + 6 * n,
                m + 7 * n + 1,
                m + 8 * n + 1};
    }
};

// Across the bisector of the sides that meet at each point but the last, its length folded into
// the width: from the point in (evenX, evenY) to its even vertex there and its odd one.
void Offset(const float* __restrict sideX, const float* __restrict sideY, float width,
            std::size_t n, float* __restrict evenX, float* __restrict evenY, float* __restrict oddX,
            float* __restrict oddY) {
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const float mx = sideX[i] + sideX[i + 1];
        const float my = sideY[i] + sideY[i + 1];
        const float reach = width / std::sqrt(mx * mx + my * my + kTiny);
        const float x = mx * reach, y = my * reach;
        const float px = evenX[i], py = evenY[i];
        evenX[i] = px - x, evenY[i] = py - y;
        oddX[i] = px + x, oddY[i] = py + y;
    }
}

void Build(const CustomLineVertex* points, std::size_t n, float width, const Columns& c) {
    // The points go in the even column first, the vertices are worked out from there.
    for (std::size_t i = 0; i < n; ++i) {
        c.even.x[i] = points[i].position.x;
        c.even.y[i] = points[i].position.y;
        c.even.z[i] = c.odd.z[i] = points[i].position.z;
    }
    // Each segment's direction turned a quarter right, unit length. No branch for a zero-length
    // segment: kTiny leaves any other length as it is and keeps the inverse finite, and a zero
    // direction times it stays zero.
    c.sideX[0] = c.sideY[0] = 0.0f;
    for (std::size_t k = 0; k + 1 < n; ++k) {
        const float dx = c.even.x[k + 1] - c.even.x[k];
        const float dy = c.even.y[k + 1] - c.even.y[k];
        const float inverse = 1.0f / std::sqrt(dx * dx + dy * dy + kTiny);
        c.sideX[k + 1] = dy * inverse;
        c.sideY[k + 1] = -dx * inverse;
    }
    Offset(c.sideX, c.sideY, width, n, c.even.x, c.even.y, c.odd.x, c.odd.y);
    // The last point takes its one segment's side.
    const float px = c.even.x[n - 1], py = c.even.y[n - 1];
    c.even.x[n - 1] = px - c.sideX[n - 1] * width, c.even.y[n - 1] = py - c.sideY[n - 1] * width;
    c.odd.x[n - 1] = px + c.sideX[n - 1] * width, c.odd.y[n - 1] = py + c.sideY[n - 1] * width;
}

void Load(const glm::vec3* pairs, std::size_t n, const Columns& c) {
    for (std::size_t i = 0; i < n; ++i) {
        c.even.x[i] = pairs[2 * i].x, c.even.y[i] = pairs[2 * i].y, c.even.z[i] = pairs[2 * i].z;
        c.odd.x[i] = pairs[2 * i + 1].x, c.odd.y[i] = pairs[2 * i + 1].y;
        c.odd.z[i] = pairs[2 * i + 1].z;
    }
}

void Store(const Columns& c, std::size_t n, glm::vec3* pairs) {
    for (std::size_t i = 0; i < n; ++i) {
        pairs[2 * i] = {c.even.x[i], c.even.y[i], c.even.z[i]};
        pairs[2 * i + 1] = {c.odd.x[i], c.odd.y[i], c.odd.z[i]};
    }
}

// A quad of the ribbon that is not flat enough to be a parallelogram maps the texture
// differently once trimmed (its two triangles meet on another diagonal): its points keep the
// whole width. The quad's far cross-section less its near one is measured in the near
// cross-section and the strand's step: a parallelogram has none of either. The twist in those
// two directions is its cross products over det; compared unscaled.
void FindFlatQuads(const float* __restrict ax, const float* __restrict ay,
                   const float* __restrict bx, const float* __restrict by, std::size_t n,
                   float* __restrict flat) {
    flat[0] = flat[n] = 1.0f;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const float nearX = ax[i] - bx[i], nearY = ay[i] - by[i];
        const float twistX = ax[i + 1] - bx[i + 1] - nearX;
        const float twistY = ay[i + 1] - by[i + 1] - nearY;
        const float stepX = (ax[i + 1] + bx[i + 1] - ax[i] - bx[i]) * 0.5f;
        const float stepY = (ay[i + 1] + by[i + 1] - ay[i] - by[i]) * 0.5f;
        const float det = std::abs(nearX * stepY - nearY * stepX);
        const float across = twistX * stepY - twistY * stepX;
        const float along = nearX * twistY - nearY * twistX;
        // No branch: all three tests for every quad, joined as numbers rather than with &&.
        const int isFlat = static_cast<int>(det >= 1e-12f) &
                           static_cast<int>(std::abs(across) <= kFlatAcross * det) &
                           static_cast<int>(std::abs(along) <= kFlatAlong * det);
        flat[i + 1] = isFlat ? 1.0f : 0.0f;
    }
}

// Each pair from its cell's left side (l) to its right (r) trimmed to its lock span where both
// quads beside it are flat. Restricted, as the other loops: without that the compiler would
// check the columns for overlaps at run time more often than it is willing to.
void TrimPairs(float* __restrict lx, float* __restrict ly, float* __restrict lz,
               float* __restrict rx, float* __restrict ry, float* __restrict rz,
               const float* __restrict flat, const LockSpan* __restrict lock, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const bool toLock = flat[i] * flat[i + 1] > 0.0f;
        const float lockLo = lock[i].lo, lockHi = lock[i].hi;
        const float lo = toLock ? lockLo : 0.0f;
        const float hi = toLock ? lockHi : 1.0f;
        const float acrossX = rx[i] - lx[i];
        const float acrossY = ry[i] - ly[i];
        const float acrossZ = rz[i] - lz[i];
        rx[i] = lx[i] + acrossX * hi;
        ry[i] = ly[i] + acrossY * hi;
        rz[i] = lz[i] + acrossZ * hi;
        lx[i] = lx[i] + acrossX * lo;
        ly[i] = ly[i] + acrossY * lo;
        lz[i] = lz[i] + acrossZ * lo;
    }
}

void MarkTrimmed(const float* __restrict flat, std::size_t n, std::uint8_t* __restrict trimmed) {
    for (std::size_t i = 0; i < n; ++i) trimmed[i] = flat[i] * flat[i + 1] > 0.0f ? 1 : 0;
}

void Trim(const Columns& c, std::size_t n, const LockSpan* lock, bool flipped,
          std::uint8_t* trimmed) {
    FindFlatQuads(c.even.x, c.even.y, c.odd.x, c.odd.y, n, c.flat);
    const Side& left = flipped ? c.even : c.odd;
    const Side& right = flipped ? c.odd : c.even;
    TrimPairs(left.x, left.y, left.z, right.x, right.y, right.z, c.flat, lock, n);
    MarkTrimmed(c.flat, n, trimmed);
}
}  // namespace

void BuildRibbonVertices(const CustomLineVertex* points, int count, float width, glm::vec3* out) {
    const auto n = static_cast<std::size_t>(count);
    const Columns c = Columns::For(n);
    Build(points, n, width, c);
    Store(c, n, out);
}

void BuildRibbonVertices(const CustomLineVertex* points, int count, float width,
                         const LockSpan* lock, bool flipped, glm::vec3* out,
                         std::uint8_t* trimmed) {
    const auto n = static_cast<std::size_t>(count);
    const Columns c = Columns::For(n);
    Build(points, n, width, c);
    Trim(c, n, lock, flipped, trimmed);
    Store(c, n, out);
}

void TrimRibbonToLock(glm::vec3* pairs, int count, const LockSpan* lock, bool flipped,
                      std::uint8_t* trimmed) {
    const auto n = static_cast<std::size_t>(count);
    const Columns c = Columns::For(n);
    Load(pairs, n, c);
    Trim(c, n, lock, flipped, trimmed);
    Store(c, n, pairs);
}

}  // namespace salon
