#pragma once
// Root of a tree of user-interface elements drawn over the cameras' image, in screen space.
// The canvas covers the whole screen; its units are screen pixels divided by the scale
// factor, so a layout made for `referenceResolution` keeps its proportions in any window:
// the factor follows the width (matchWidthOrHeight 0), the height (1) or a blend between
// them. Without a reference resolution `scaleFactor` is used as it stands.
//
// With a `targetTexture` the canvas covers that texture instead: it is laid out in the
// texture's pixels and drawn into it, over what cameras rendered there this frame, and it takes
// no pointer input (the pointer is on the screen).
//
// Canvases draw in `sortOrder` (higher on top); a disabled canvas draws and receives nothing.
// A canvas below another canvas is part of that canvas; only its enabled flag counts. A screen
// canvas is a root object or sits below objects that are not UI elements (under a UI element
// it is laid out as one). The object needs a RectTransform; the canvas adds one when missing.
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class RectTransform;
class RenderTexture;

class Canvas final : public Component {
  public:
    int sortOrder = 0;
    /// Canvas units; zero on either axis means "use scaleFactor".
    glm::vec2 referenceResolution{0.0f};
    /// 0 follows the width, 1 the height.
    float matchWidthOrHeight = 0.0f;
    float scaleFactor = 1.0f;
    /// Null: the screen.
    std::shared_ptr<RenderTexture> targetTexture;

    /// Pixels of the screen (or target texture) per canvas unit.
    float effectiveScale() const;
    /// The screen (or target texture) in canvas units.
    glm::vec2 size() const;
    /// No canvas above this one.
    bool isRootCanvas() const;
    RectTransform* rectTransform() const;

    /// Lays the tree out again when the surface size or the scale changed since last time.
    /// Cheap when nothing changed; the event system and the drawing call it first.
    void UpdateLayout();
    /// Sets the canvas object's own placement: aligned with its surface, scaled by
    /// effectiveScale.
    void PlaceOnScreen() const;

    /// Every enabled root canvas on an active object of the loaded scenes, by sortOrder
    /// (ties in scene order). Clears `out` first; keeps its capacity.
    static void CollectRootCanvases(std::vector<Canvas*>& out);

    ENGINE_COMPONENT_NAME(Canvas)
    void Reflect(Archive& archive) override;

  protected:
    void Awake() override;
    bool wantsUpdates() const override { return false; }

  private:
    /// The screen or the target texture, in pixels.
    glm::ivec2 surfaceSize() const;

    glm::ivec2 laidOutSurface_{-1};
    float laidOutScale_ = -1.0f;
};

}  // namespace engine
