/*
 * Puts a camera and a canvas into one scene document and writes it as JSON. The canvas gets a
 * translucent card, then the sample lines over it, then the button from AddLanguageButton, so the
 * preview holds the very node that function builds. WriteLanguageButton calls the writer here,
 * after saving the button's picture.
 */
#include "language_preview_scene.h"

#include "language_button.h"
#include "scene_node.h"
#include "ui_nodes.h"

namespace assetgen {
namespace {

const glm::vec4 kInk(0.16f, 0.20f, 0.36f, 1.0f);

SceneNode Camera() {
    SceneNode camera("PreviewCamera", {0.0f, 0.0f, 10.0f});
    camera.tag = "MainCamera";
    camera.Component("Camera", {{"backgroundColor", {1.0, 0.93, 0.88, 1.0}}});
    return camera;
}

// The box is 1.6 times the font size high, so a 72 point line gets 115.2 units.
SceneNode Line(const std::string& name, float y, const std::string& text, float size) {
    return UiText(name, {.position = {0.0f, y}, .size = {1100.0f, size * 1.6f}}, text, size, kInk);
}

}  // namespace

void WriteLanguagePreview(AssetWriter& out) {
    SceneNode canvas = CanvasNode("Canvas");
    canvas.Add(UiImage("Card", {.size = {1160.0f, 640.0f}}, "", {1.0f, 1.0f, 1.0f, 0.85f}));
    canvas.Add(Line("Large", 220.0f, "你好！Hello!", 72.0f));
    canvas.Add(Line("Tools", 100.0f, "梳子 剪刀 吹风机 Comb Scissors Dryer", 44.0f));
    canvas.Add(Line("Small", 10.0f,
                    "选一位客人，给她剪个漂亮的发型。Pick a customer for a new look.", 26.0f));
    SceneNode bound = Line("Bound", -120.0f, "", 64.0f);
    // Shares its key with the button's own label, so both look up the same table entry.
    bound.Component("LocalizationText", {{"key", "lang_button"}});
    canvas.Add(std::move(bound));
    AddLanguageButton(canvas);

    nlohmann::json objects = nlohmann::json::array();
    objects.push_back(Camera().ToJson());
    objects.push_back(canvas.ToJson());
    out.Json("Scenes/LanguagePreview.json", {{"objects", objects}}, 1);
}

}  // namespace assetgen
