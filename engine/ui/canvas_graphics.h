#pragma once
// The graphics of a canvas in draw order (depth-first, parent before children, later siblings
// on top), each with the clip rectangle its RectMask ancestors impose. Drawing and pointer
// hits walk the same list, so what is hit is what is seen.
#include <vector>

#include "engine/ui/rect.h"

namespace engine {

class Canvas;
class Graphic;

struct CanvasGraphic {
    Graphic* graphic = nullptr;
    Rect clip;
    bool clipped = false;
};

/// Appends the active, enabled graphics of `canvas` (which must be active and enabled).
/// Elements below a disabled nested canvas are left out.
void CollectCanvasGraphics(const Canvas& canvas, std::vector<CanvasGraphic>& out);

}  // namespace engine
