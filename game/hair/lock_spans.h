#pragma once
// How much of each hair-atlas cell its lock covers, point by point along a ribbon: from the
// left side of the cell to the right, the part that any drawn texel (alpha above zero) reaches
// through bilinear filtering. A ribbon trimmed to these spans instead of the cell's whole
// width draws the same lock with a third fewer fragments, as the hair's many layers no longer
// blend the cell's transparent sides over each other.
//
// The cells are laid out as CustomLineRenderer::updateCurls reads them: frame f in column
// f % 32 and row (f / 32) % 8 from the top, point i of N at 0.125 · i / (N − 1) up its row.
#include <memory>

namespace engine {
class Texture2D;
}  // namespace engine

namespace salon {

/// Fractions of a cell's width, 0 its left side, 1 its right; lo < hi.
struct LockSpan {
    float lo = 0.0f;
    float hi = 1.0f;
};

/// `points` spans for `frame`'s lock in `atlas`, worked out once per atlas version and point
/// count and kept while the atlas keeps that version; null when the atlas has no pixels to
/// read or there are fewer than two points.
const LockSpan* LockSpansOf(const engine::Texture2D* atlas, int frame, int points);
/// The same spans, kept for the holder of the pointer even once the atlas changes.
std::shared_ptr<const LockSpan> SharedLockSpansOf(const engine::Texture2D* atlas, int frame,
                                                  int points);

}  // namespace salon
