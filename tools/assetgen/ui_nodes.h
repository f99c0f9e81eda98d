#pragma once
// Screen-space objects for the scenes assetgen writes: a canvas and the rectangles on it
// (pictures, texts, buttons). Positions and sizes are in the canvas's reference pixels.
#include <glm/glm.hpp>
#include <string>

#include "scene_node.h"

namespace assetgen {

/// Where a rectangle hangs on its parent: anchor and pivot in 0..1 of the parent and itself.
struct UiPlace {
    glm::vec2 anchor{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 position{0.0f};  // from the anchor to the pivot
    glm::vec2 size{100.0f, 100.0f};
};

/// A root canvas scaled from a 1280x800 reference screen, with the event system the
/// screen-space buttons need.
SceneNode CanvasNode(const std::string& name, int sortOrder = 0);

SceneNode UiRect(const std::string& name, const UiPlace& place);
SceneNode UiImage(const std::string& name, const UiPlace& place, const std::string& texture,
                  const glm::vec4& color = glm::vec4(1.0f));
/// `alignment` is the engine's TextAnchor (4: middle centre).
SceneNode UiText(const std::string& name, const UiPlace& place, const std::string& text,
                 float fontSize, const glm::vec4& color, int alignment = 4);
/// A plain colour stretched over the whole of its parent (a dimming cover).
SceneNode UiFill(const std::string& name, const glm::vec4& color);
/// A picture that is also a button with a click event.
SceneNode UiButton(const std::string& name, const UiPlace& place, const std::string& texture);

}  // namespace assetgen
