/*
 * Builds screen-space objects as scene nodes whose components carry JSON properties. Pictures,
 * texts and buttons all start from UiRect, so their placement is written in one spot: UiImage adds
 * an Image to that rectangle, and UiButton adds a Button to the picture. The canvas and the fill
 * write their own RectTransform, since neither takes a UiPlace. Nodes are returned by value and
 * unattached, so parenting is left to the caller.
 */
#include "ui_nodes.h"

#include <cmath>

namespace assetgen {
namespace {

// Two numbers in braces become a JSON array, so (1280, 800) is written as [1280.0, 800.0].
nlohmann::json Vec2(const glm::vec2& v) {
    return {v.x, v.y};
}
nlohmann::json Rgba(const glm::vec4& c) {
    return {c.x, c.y, c.z, c.w};
}

}  // namespace

SceneNode CanvasNode(const std::string& name, int sortOrder) {
    SceneNode canvas(name);
    canvas.Component("RectTransform", nlohmann::json::object());
    canvas.Component("Canvas", {{"sortOrder", sortOrder},
                                {"referenceResolution", Vec2({1280.0f, 800.0f})},
                                {"matchWidthOrHeight", 0.5}});
    canvas.Component("EventSystem", nlohmann::json::object());
    return canvas;
}

SceneNode UiRect(const std::string& name, const UiPlace& place) {
    SceneNode node(name);
    // Both anchors are the same point, so the rectangle does not stretch with its parent and
    // sizeDelta is its full size.
    node.Component("RectTransform", {{"anchorMin", Vec2(place.anchor)},
                                     {"anchorMax", Vec2(place.anchor)},
                                     {"pivot", Vec2(place.pivot)},
                                     {"anchoredPosition", Vec2(place.position)},
                                     {"sizeDelta", Vec2(place.size)}});
    return node;
}

SceneNode UiImage(const std::string& name, const UiPlace& place, const std::string& texture,
                  const glm::vec4& color) {
    SceneNode node = UiRect(name, place);
    node.Component("Image", {{"texture", texture}, {"color", Rgba(color)}});
    return node;
}

SceneNode UiText(const std::string& name, const UiPlace& place, const std::string& text,
                 float fontSize, const glm::vec4& color, int alignment) {
    SceneNode node = UiRect(name, place);
    node.Component(
        "Text",
        {{"text", text},
         {"fontSize", static_cast<int>(std::lround(fontSize))},  // the engine reads whole pixels
         {"alignment", alignment},
         {"color", Rgba(color)}});
    return node;
}

SceneNode UiFill(const std::string& name, const glm::vec4& color) {
    SceneNode node(name);
    // With the anchors on opposite corners, sizeDelta is the difference from the parent's size, so
    // zero covers it exactly.
    node.Component("RectTransform", {{"anchorMin", Vec2({0.0f, 0.0f})},
                                     {"anchorMax", Vec2({1.0f, 1.0f})},
                                     {"sizeDelta", Vec2({0.0f, 0.0f})}});
    node.Component("Image", {{"color", Rgba(color)}});
    return node;
}

SceneNode UiButton(const std::string& name, const UiPlace& place, const std::string& texture) {
    SceneNode node = UiImage(name, place, texture);
    node.Component("Button", nlohmann::json::object());
    return node;
}

}  // namespace assetgen
