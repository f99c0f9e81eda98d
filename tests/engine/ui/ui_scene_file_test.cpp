// A user interface written as a scene file loads with its fields and references and works.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../core/asset_folder.h"
#include "engine/core/scene_file.h"
#include "engine/platform/engine_components.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_module.h"
#include "ui_test_scene.h"

namespace engine::test {
namespace {

// The ids exist for references: List points at Content by id 2 before Content appears, so
// references can only be resolved once the later objects are known. Enums are stored as numbers,
// movementType 2 being Clamped and alignment 4 MiddleCenter, so renumbering either enum changes
// what such a file means.
constexpr const char* kMenu = R"({"objects": [
  {"name": "Canvas", "components": [
     {"type": "RectTransform"},
     {"type": "Canvas", "fields": {"referenceResolution": [640, 400], "sortOrder": 3}}],
   "children": [
     {"id": 1, "name": "List", "components": [
        {"type": "Image", "fields": {"color": [0, 0, 0, 0.5]}},
        {"type": "RectMask"},
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 1],
                                             "pivot": [0, 0], "sizeDelta": [200, -40],
                                             "anchoredPosition": [10, 20]}},
        {"type": "ScrollView", "fields": {"content": {"ref": 2, "component": "RectTransform"},
                                          "horizontal": false, "movementType": 2,
                                          "inertia": false}}],
      "children": [
        {"id": 2, "name": "Content", "components": [
           {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1],
                                                "pivot": [0, 1], "sizeDelta": [0, 900]}}],
         "children": [
           {"id": 3, "name": "Play", "components": [
              {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [0, 1],
                                                   "pivot": [0, 1], "sizeDelta": [100, 40]}},
              {"type": "Image"},
              {"type": "Button", "fields": {"pressedColor": [0.5, 0.5, 0.5, 1],
                                            "targetGraphic": {"ref": 3, "component": "Image"}}},
              {"type": "Text", "fields": {"text": "开始 Play", "fontSize": 18, "alignment": 4}}]}
         ]}
      ]}
   ]}
]})";

// Replaces the fixture's canvas with the one from kMenu, while the engine, input and event system
// stay those of UiTestScene.
class UiSceneFileTest : public UiTestScene {
  protected:
    UiSceneFileTest() {
        RegisterEngineComponents();
        // It has to go before the lookup by name below, since both canvases are called "Canvas".
        // After this `canvasObject` and `canvas` must not be used, which rules out the form of
        // Place that takes no parent.
        DestroyImmediate(canvasObject);  // the file brings its own
        // An ASSERT cannot be used in a constructor, so a failed load is recorded here and the
        // test body still runs.
        EXPECT_TRUE(
            BuildSceneFromJson(nlohmann::json::parse(kMenu), eng.scenes().activeScene(), "menu"));
        menu = GameObject::Find("Canvas");
    }
    GameObject* menu = nullptr;
};

TEST_F(UiSceneFileTest, FieldsAndReferencesComeFromTheFile) {
    ASSERT_NE(menu, nullptr);
    Canvas* c = menu->GetComponent<Canvas>();
    EXPECT_EQ(c->sortOrder, 3);
    // Width and height give the same ratio, so the result does not depend on which of them the
    // scaler follows.
    EXPECT_FLOAT_EQ(c->effectiveScale(), 2.0f);  // 1280 x 800 over 640 x 400

    GameObject* list = menu->FindChildNamed("List");
    EXPECT_EQ(list->GetComponents<RectTransform>().size(), 1u);  // the Image added none of its own
    Rect listRect = list->GetComponent<RectTransform>()->worldRect();
    EXPECT_EQ(listRect, (Rect{20, 40, 400, 720}));  // 10, 20 and 200 x (400 - 40), doubled

    ScrollView* view = list->GetComponent<ScrollView>();
    // The reference names an object and a component type, and must resolve to that very component
    // and not to a copy.
    EXPECT_EQ(view->content.get(), menu->FindChildNamed("Content")->GetComponent<RectTransform>());
    EXPECT_FALSE(view->horizontal);
    EXPECT_FALSE(view->inertia);
    EXPECT_EQ(view->movementType, ScrollView::MovementType::Clamped);

    GameObject* play = menu->FindChildNamed("Play");
    Button* button = play->GetComponent<Button>();
    EXPECT_EQ(button->targetGraphic.get(), play->GetComponent<Image>());
    Text* label = play->GetComponent<Text>();
    EXPECT_EQ(label->text(), "开始 Play");
    EXPECT_EQ(label->alignment, TextAnchor::MiddleCenter);
    // The button hangs from the content's top, which starts at the list's top.
    EXPECT_EQ(play->GetComponent<RectTransform>()->worldRect(), (Rect{20, 680, 200, 80}));
}

TEST_F(UiSceneFileTest, TheLoadedButtonClicksAndTheListScrolls) {
    GameObject* play = menu->FindChildNamed("Play");
    int clicks = 0;
    play->GetComponent<Button>()->onClick.Subscribe([&] { ++clicks; });
    // The button covers x 20 to 220 and y 680 to 760, so this point is inside it. Down and Up each
    // step one frame, so press and release arrive in separate frames.
    Down({100, 700});
    Up({100, 700});
    EXPECT_EQ(clicks, 1);

    // The finger starts on the list below the button and rises 200 pixels, taking the button from
    // y 680 to 880. The content is 1800 pixels high in a 720 pixel view, so clamping does not cut
    // the movement short, and without inertia nothing moves on after the release.
    Swipe({100, 300}, {100, 500});
    EXPECT_EQ(play->GetComponent<RectTransform>()->worldRect().y, 880.0f);
}

TEST(UiSceneFileTextureTest, ImageLoadsItsTextureByPathAndKeepsItsProportions) {
    Engine eng;
    AssetFolder assets;
    RegisterEngineComponents();
    std::filesystem::create_directories(assets.root() / "UI");
    ASSERT_TRUE(Texture2D(4, 2).SavePNG(assets.root() / "UI" / "Badge.png"));
    // The root must be set before the scene is built, as the image finds its texture by a path
    // relative to it. The scene says "ui/badge" for UI/Badge.png, so the lookup has to cope with
    // different case and a missing extension.
    Resources::SetRoot(assets.root());
    constexpr const char* kBadge =
        R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}],
      "children": [{"name": "Badge", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                             "sizeDelta": [100, 100], "anchoredPosition": [10, 10]}},
        {"type": "Image", "fields": {"texture": "ui/badge", "preserveAspect": true}}]}]}]})";
    ASSERT_TRUE(
        BuildSceneFromJson(nlohmann::json::parse(kBadge), eng.scenes().activeScene(), "badge"));
    Image* badge = GameObject::Find("Badge")->GetComponent<Image>();
    ASSERT_NE(badge->texture(), nullptr);
    // The width of the saved 4 x 2 picture shows that the texture came from that file.
    EXPECT_EQ(badge->texture()->width(), 4);

    const UiMesh& mesh = UiModule::Install(eng).BuildFrame();
    ASSERT_EQ(mesh.quadCount(), 1);
    EXPECT_EQ(glm::vec2(mesh.vertices()[0].position), glm::vec2(10, 10));   // the pivot's corner
    // Vertex 2 is the corner opposite vertex 0. A width of 100 at 2:1 gives a height of 50, so the
    // top is at 10 + 50 = 60 and the unused half of the rect lies above the picture.
    EXPECT_EQ(glm::vec2(mesh.vertices()[2].position), glm::vec2(110, 60));  // 2:1 inside 100 x 100
}

}  // namespace
}  // namespace engine::test
