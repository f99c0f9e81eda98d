/*
 * Works out how large a canvas is and how many pixels one of its units takes, places it on its
 * surface and finds the canvases to draw. surfaceSize feeds effectiveScale, and both feed size,
 * PlaceOnScreen and UpdateLayout. UpdateLayout remembers the last surface and scale and refreshes
 * the RectTransform only when one of them differs.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/archive.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/render_texture.h"
#include "engine/ui/rect_transform.h"

namespace engine {

glm::ivec2 Canvas::surfaceSize() const {
    if (targetTexture) return {targetTexture->width(), targetTexture->height()};
    const Screen& screen = Screen::Current();
    return {screen.width, screen.height};
}

float Canvas::effectiveScale() const {
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f)
        return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    const glm::ivec2 surface = surfaceSize();
    // Blending in log space makes a width half as big and a height twice as big cancel out.
    float w = std::log2(std::max(surface.x, 1) / referenceResolution.x);
    // The minimum of 1 pixel keeps log2 away from zero on an empty surface. A 2000 x 500 surface
    // with a 1000 x 1000 reference gives w = 1 and h = -1, so a match of 0.5 yields scale 1.
    float h = std::log2(std::max(surface.y, 1) / referenceResolution.y);
    float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(w + (h - w) * t);
}

glm::vec2 Canvas::size() const {
    return glm::vec2(surfaceSize()) / effectiveScale();
}

bool Canvas::isRootCanvas() const {
    // Even a disabled canvas above counts, so the canvases nested in it do not turn into roots.
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

RectTransform* Canvas::rectTransform() const {
    return GetComponent<RectTransform>();
}

void Canvas::PlaceOnScreen() const {
    const glm::vec2 surface(surfaceSize());
    const RectTransform* rt = rectTransform();
    glm::vec2 pivot = rt ? rt->pivot() : glm::vec2(0.5f);
    float s = effectiveScale();
    // Puts the pivot at its own fraction of the surface: a centred pivot on 800 x 600 pixels lands
    // at (400, 300).
    transform()->SetLocalPosition({pivot.x * surface.x, pivot.y * surface.y, 0.0f});
    transform()->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform()->SetLocalScale({s, s, 1.0f});
}

void Canvas::UpdateLayout() {
    const glm::ivec2 now = surfaceSize();
    float scale = effectiveScale();
    // The scale is always positive, so the initial -1 makes the first call lay out.
    if (now == laidOutSurface_ && scale == laidOutScale_) return;
    laidOutSurface_ = now;
    laidOutScale_ = scale;
    if (RectTransform* rt = rectTransform()) rt->RefreshLayout();
}

void Canvas::Awake() {
    if (!rectTransform()) gameObject()->AddComponent<RectTransform>();
    if (isRootCanvas()) UpdateLayout();
}

void Canvas::CollectRootCanvases(std::vector<Canvas*>& out) {
    out.clear();
    Engine::Current().scenes().ForEachScene([&](Scene& scene) {
        for (GameObject* root : scene.rootObjects()) {
            root->VisitDepthFirst(false, [&](GameObject& go) {
                // Nested canvases are drawn as part of their root canvas.
                Canvas* canvas = go.GetComponent<Canvas>();
                if (canvas && canvas->enabled() && canvas->isRootCanvas()) out.push_back(canvas);
                return true;
            });
        }
    });
    // Stable insertion sort: there are few canvases, and std::stable_sort would allocate.
    auto bySortOrder = [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; };
    // upper_bound inserts behind equal orders, which keeps ties in scene order; orders 0, 2, 1
    // become 0, 1, 2 when the last is rotated in front of the 2.
    for (auto i = out.begin(); i != out.end(); ++i)
        std::rotate(std::upper_bound(out.begin(), i, *i, bySortOrder), i, i + 1);
}

void Canvas::Reflect(Archive& a) {
    a.Field("sortOrder", sortOrder);
    a.Field("referenceResolution", referenceResolution);
    a.Field("matchWidthOrHeight", matchWidthOrHeight);
    a.Field("scaleFactor", scaleFactor);
}

}  // namespace engine
