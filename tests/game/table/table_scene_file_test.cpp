// A tools table written as a scene file, the table before its pages as the salon will hold
// it, loads with its fields and references and picks from its pages.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_file.h"
#include "engine/platform/engine_components.h"
#include "game/core/shared_game_state.h"
#include "game/registry/game_components.h"
#include "game/table/tools_table.h"

using namespace salon;

namespace {

// Numbers in "ref" match the "id" of an object, and only objects that are referred to need one.
// The camera holder stands at x = -2, the paint page's cameraPosition, while "cameraPage" says 0,
// so the two ways of choosing a page give different answers. The default tool, 6, belongs to the
// scissors, the second item, so picking the default is told apart from picking the first.
constexpr const char* kTable = R"({"objects": [
  {"id": 1, "name": "CameraHolder", "transform": {"position": [-2, 1.6, 2.3]},
   "children": [{"name": "MainCamera", "tag": "MainCamera", "components": [{"type": "Camera"}]}]},
  {"id": 10, "name": "Dot0", "transform": {"position": [0.1, 0.2, 0]}},
  {"id": 11, "name": "Dot1", "transform": {"position": [0.2, 0.2, 0]}},
  {"id": 12, "name": "PaginationHighlight"},
  {"id": 13, "name": "SelectedToolMarker", "transform": {"position": [0, 0.8, 0]}},
  {"name": "ToolsTable", "components": [
     {"type": "ToolsTable", "fields": {"cameraHolder": {"ref": 1},
                                       "paginationMarkers": [{"ref": 10}, {"ref": 11}],
                                       "paginationMarker": {"ref": 12},
                                       "selectedToolMarker": {"ref": 13}, "cameraPage": 0}}],
   "children": [
     {"name": "Surface", "tag": "ToolsTable", "transform": {"position": [-1, 0.5, 0]},
      "components": [{"type": "BoxCollider", "fields": {"size": [4, 0.2, 0.1]}}]},
     {"name": "ToolsPage", "components": [
        {"type": "ToolGroupTools", "fields": {"cameraPosition": 0, "defaultTool": 6}}],
      "children": [
        {"name": "Comb", "transform": {"position": [-0.3, 1, 0]}, "components": [
           {"type": "BoxCollider", "fields": {"size": [0.3, 0.3, 0.3]}},
           {"type": "Tool", "fields": {"toolId": 1}}]},
        {"name": "Scissors", "transform": {"position": [0.3, 1, 0]}, "components": [
           {"type": "BoxCollider", "fields": {"size": [0.3, 0.3, 0.3]}},
           {"type": "Tool", "fields": {"toolId": 6}}]}]},
     {"name": "PaintPage", "components": [
        {"type": "ToolGroupPaintBuckets", "fields": {"cameraPosition": -2}}],
      "children": [
        {"name": "RedCan", "transform": {"position": [0.2, 1, 0]}, "components": [
           {"type": "BoxCollider", "fields": {"size": [0.3, 0.3, 0.3]}},
           {"type": "PaintBucket", "fields": {"hairColor": [1, 0, 0, 0.5],
                                              "centerColor1": [0.9, 0, 0, 1],
                                              "centerColor2": [0.8, 0, 0, 1],
                                              "tipColor": [0.7, 0, 0, 1],
                                              "canColor": [0.6, 0, 0, 1]}}],
         "children": [{"name": "tool_color_cap"}, {"name": "tool_color_can"}]}]}
   ]}
]})";

TEST(TableSceneFileTest, LoadsWithItsFieldsAndPicksFromItsPages) {
    SharedGameState::ResetForTests();
    engine::Engine eng;
    // Both registrations come before the build, which finds component types by the names in the
    // file.
    engine::RegisterEngineComponents();
    RegisterGameComponents();
    ASSERT_TRUE(engine::BuildSceneFromJson(nlohmann::json::parse(kTable),
                                           eng.scenes().activeScene(), "table"));
    // The first step starts the components; the table's lists checked below are read only after
    // it.
    eng.Step(0.05f);

    auto* table = engine::GameObject::Find("ToolsTable")->GetComponent<ToolsTable>();
    ASSERT_EQ(table->toolGroups.size(), 2u);
    // Pages keep their order in the file, and the positions are their cameraPosition values.
    EXPECT_EQ(table->positions, (std::vector<float>{0.0f, -2.0f}));
    // Index 1 although the file's "cameraPage" is 0: the start page follows from where the holder
    // stands.
    EXPECT_EQ(table->currentPage, 1);  // the paint page, where the camera holder stands
    SharedGameState& state = SharedGameState::Instance();
    EXPECT_EQ(state.activeTool(), kColor);
    // The file gives this colour an alpha of 0.5, yet the active colour is opaque.
    EXPECT_EQ(state.activeColor, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(state.activeCanColor, (engine::Color{0.6f, 0, 0, 1}));
    // The page has no position in the file; the table places it at -2, and the can's own 0.2 makes
    // -1.8.
    EXPECT_FLOAT_EQ(table->selectedToolMarker->transform()->position().x, 0.2f - 2.0f);
    // The x of Dot1, the dot for page 1; Dot0 would give 0.1.
    EXPECT_FLOAT_EQ(table->paginationMarker->transform()->position().x, 0.2f);

    // Now the "cameraPage" of 0 counts: the holder jumps to x = 0, keeping its height and depth,
    // and the second call picks that page's default tool.
    table->ForceCameraPage();
    table->SelectToolInActiveGroup();
    EXPECT_EQ(table->cameraHolder->transform()->position(), glm::vec3(0.0f, 1.6f, 2.3f));
    EXPECT_EQ(state.activeTool(), kCut);
    // Scissors at 0.3 on a page at 0; the comb would give -0.3.
    EXPECT_FLOAT_EQ(table->selectedToolMarker->transform()->position().x, 0.3f);
    SharedGameState::ResetForTests();
}

}  // namespace
