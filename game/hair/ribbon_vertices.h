#pragma once
// The vertex positions of a ribbon through its points: two per point, `width` away on either
// side of the strand, across the bisector of the sides of the segments that meet there (the
// last point takes its one segment's side). Points and vertices are in the strand's space.
#include <glm/glm.hpp>

namespace salon {

/// Most points a ribbon can have: the rows below live on the stack.
inline constexpr int kMaxRibbonPoints = 64;

/// A ribbon's points as one row per coordinate, the way the vertex loop reads them: for
/// `count` points it reads the first Lanes(count) entries, which takes it past the last point.
/// Those spare entries only need to hold finite values (Pad repeats the last point there).
struct RibbonRows {
    static constexpr int kLanes = 4;
    static constexpr int kRoom = kMaxRibbonPoints + 2 * kLanes;
    alignas(16) float x[kRoom];
    alignas(16) float y[kRoom];
    alignas(16) float z[kRoom];

    /// Entries read for `count` points: whole groups of lanes over the segments, and one more
    /// group for the far end of the last of them.
    static constexpr int Lanes(int count) {
        return (count - 1 + kLanes - 1) / kLanes * kLanes + kLanes;
    }
    void Set(int i, const glm::vec3& point) {
        x[i] = point.x;
        y[i] = point.y;
        z[i] = point.z;
    }
    void Pad(int count);
};

/// Writes out[0 .. 2·count − 1] from the rows' first `count` points;
/// 2 ≤ `count` ≤ kMaxRibbonPoints. A zero-length segment or bisector has no side: its vertices
/// fall on the point.
void BuildRibbonVertices(const RibbonRows& rows, int count, float width, glm::vec3* out);

}  // namespace salon
