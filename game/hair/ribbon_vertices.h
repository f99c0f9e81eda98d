#pragma once
// The vertex positions of a ribbon through its points: two per point, `width` away on either
// side of the strand, across the bisector of the sides of the segments that meet there (the
// last point takes its one segment's side). Points and vertices are in the strand's space.
#include <cstdint>
#include <glm/glm.hpp>

#include "game/hair/custom_line_renderer.h"

namespace salon {

/// Writes out[0 .. 2·count − 1]; `count` ≥ 2. A zero-length segment or bisector has no side:
/// its vertices fall on the point.
void BuildRibbonVertices(const CustomLineVertex* points, int count, float width, glm::vec3* out);
/// The same, then trimmed as TrimRibbonToLock trims them, in one go.
void BuildRibbonVertices(const CustomLineVertex* points, int count, float width,
                         const LockSpan* lock, bool flipped, glm::vec3* out, std::uint8_t* trimmed);

/// Trims the whole-width vertex pairs pairs[0 .. 2·count − 1] (`count` ≥ 2) to lock[i] where
/// the quads on both sides of pair i are flat enough to be trimmed without moving their
/// texture, to the whole width elsewhere; trimmed[i] says which (1: trimmed). With `flipped`
/// the even vertex of a pair is on the cell's left side, else the odd one.
void TrimRibbonToLock(glm::vec3* pairs, int count, const LockSpan* lock, bool flipped,
                      std::uint8_t* trimmed);

}  // namespace salon
