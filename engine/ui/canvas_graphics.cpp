/*
 * Flattens a canvas's object tree into a list of graphics with their clip rectangles. Collect
 * recurses from the canvas object, adding an object's own graphics before its children's, and
 * hands the clip down by value so that a mask does not affect siblings.
 */
#include "engine/ui/canvas_graphics.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

void Collect(const GameObject& go, CanvasGraphic inherited, bool isRoot,
             std::vector<CanvasGraphic>& out) {
    // activeSelf is enough, since the walk never gets below an inactive parent.
    if (!go.activeSelf()) return;
    if (!isRoot)
        if (const Canvas* nested = go.GetComponent<Canvas>(); nested && !nested->enabled()) return;
    if (const RectMask* mask = go.GetComponent<RectMask>(); mask && mask->enabled()) {
        if (const RectTransform* rt = go.GetComponent<RectTransform>()) {
            Rect r = rt->worldRect();
            // Nested masks narrow the clip; the masked object's own graphics are clipped too.
            inherited.clip = inherited.clipped ? Rect::Intersect(inherited.clip, r) : r;
            inherited.clipped = true;
        }
    }
    for (const auto& c : go.components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (g && g->enabled() && !g->destroyRequested()) {
            inherited.graphic = g;
            out.push_back(inherited);
        }
    }
    for (Transform* child : go.transform()->children())
        Collect(*child->gameObject(), inherited, false, out);
}

}  // namespace

void CollectCanvasGraphics(const Canvas& canvas, std::vector<CanvasGraphic>& out) {
    Collect(*canvas.gameObject(), CanvasGraphic{}, true, out);
}

}  // namespace engine
