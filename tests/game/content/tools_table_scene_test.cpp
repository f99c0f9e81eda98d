// The salon's tools table as the engine loads it: its five pages in page order, every tool of
// the game standing on a page with its Tool wired to the prefab's model and selection clips,
// the paint cans with their lids, and the surface and dots the table needs.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/anim/animation.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/engine_components.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "game/core/shared_game_state.h"
#include "game/hair/custom_line_renderer.h"
#include "game/salon/salon_components.h"
#include "game/table/paint_bucket.h"
#include "game/table/table_components.h"
#include "game/table/tool_group_paint_buckets.h"
#include "game/table/tool_group_tools.h"
#include "game/table/tools_table.h"
#include "game/tools/shower_handle.h"
#include "game/tools/tool.h"
#include "generated_assets_fixture.h"

namespace salon::testing {
namespace {

// Each test gets a freshly loaded salon that has already run three frames, so it sees the table
// after its behaviours have had frames to set themselves up, not the bare scene data. The tests
// start from the table pointer found here, or look objects up by name or tag.
class ToolsTableSceneTest : public OnGeneratedAssets<> {
  protected:
    void SetUp() override {
        OnGeneratedAssets::SetUp();
        ASSERT_TRUE(eng->scenes().LoadSceneNow("Salon"));
        for (int frame = 0; frame < 3; ++frame) eng->Step(1.0f / 60.0f);
        engine::GameObject* tableObject = engine::GameObject::Find("ToolsTable");
        ASSERT_NE(tableObject, nullptr);
        table = tableObject->GetComponent<ToolsTable>();
        ASSERT_NE(table, nullptr);
    }

    // As a member it is constructed before SetUp runs, so it also records the base set-up and the
    // three frames after the load.
    engine::LogCapture log;  // from before the load
    ToolsTable* table = nullptr;
};

TEST_F(ToolsTableSceneTest, LoadsWithoutWarningsWithItsPagesInOrderOnTheCutAndWashPage) {
    for (const engine::LogEntry& e : log.entries())
        EXPECT_LT(e.level, engine::LogLevel::Warning) << e.message;
    const std::vector<std::string> order = {"DecorationsPage", "PaintPage", "PhotoBoothPage",
                                            "CutAndWashPage", "StylingPage"};
    // Fatal, because the loop below indexes the groups by the expected order.
    ASSERT_EQ(table->toolGroups.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(table->toolGroups[i]->gameObject()->name(), order[i]);
        EXPECT_EQ(table->toolGroups[i]->groupIndex, static_cast<int>(i));
        // Positions have to fall strictly as the index grows. With page 3 at 0, as checked below,
        // pages 0 to 2 lie at positive positions and page 4 at a negative one.
        if (i > 0) {
            EXPECT_GT(table->positions[i - 1], table->positions[i]);
        }
    }
    EXPECT_EQ(table->currentPage, 3);
    EXPECT_FLOAT_EQ(table->positions[3], 0.0f) << "the first page shown is where the view starts";
    EXPECT_EQ(table->cameraPage, ToolsTable::kPhotoPage);
    // The exact type names are compared, so a page built as the plain base type, or as another
    // page's type, fails here.
    EXPECT_EQ(table->toolGroups[1]->typeName(), std::string("ToolGroupPaintBuckets"));
    EXPECT_EQ(table->toolGroups[0]->typeName(), std::string("ToolGroupAccessories"));
    EXPECT_EQ(table->toolGroups[2]->typeName(), std::string("ToolGroup"));
    EXPECT_EQ(SharedGameState::Instance().activeTool(), kComb);

    ASSERT_TRUE(table->cameraHolder);
    EXPECT_EQ(table->cameraHolder->name(), "CameraHolder");
    // Exact equality, not nearness: the holder has to stand on the current page already, with no
    // slide still under way.
    EXPECT_EQ(table->cameraHolder->transform()->position(), table->currentPagePosition());
    ASSERT_EQ(table->paginationMarkers.size(), order.size());
    for (std::size_t i = 1; i < order.size(); ++i)
        EXPECT_GT(table->markers[i - 1]->transform()->position().x,
                  table->markers[i]->transform()->position().x)
            << "page 0 lies furthest right, so does its dot";
    EXPECT_TRUE(table->paginationMarker && table->selectedToolMarker);
}

TEST_F(ToolsTableSceneTest, EveryToolStandsOnItsPageWithItsToolAndSelectionClips) {
    // The sets are compared whole, so a tool on the wrong page fails twice: as an extra on one
    // page and as missing from the other.
    const std::map<std::string, std::set<int>> pages = {
        {"CutAndWashPage", {kComb, kCut, kShampoo, kTowel, kBlowDry, kShower}},
        {"StylingPage", {kCurl, kStraighten, kFrizz, kShave, kRazor, kGrow}}};
    std::set<int> onTable;
    for (const auto& page : table->toolGroups) {
        // Pages of other types, such as the paint page, give null and are skipped; their tools
        // come in through the search of the whole table further down.
        auto* tools = dynamic_cast<ToolGroupTools*>(page.get());
        if (!tools) continue;
        SCOPED_TRACE(page->gameObject()->name());
        std::set<int> ids;
        for (const auto& tool : tools->tools) {
            ASSERT_TRUE(tool);
            SCOPED_TRACE(tool->gameObject()->name());
            ids.insert(tool->toolId);
            EXPECT_TRUE(tool->GetComponent<engine::Collider>()) << "a finger picks it by this";
            ASSERT_TRUE(tool->mainModel && tool->modelHolder);
            EXPECT_TRUE(tool->mainModel->transform()->IsChildOf(tool->modelHolder->transform()));
            auto* clips = tool->modelHolder->GetComponent<engine::Animation>();
            ASSERT_NE(clips, nullptr);
            EXPECT_TRUE(clips->GetClip("ToolSelectionActive") &&
                        clips->GetClip("ToolSelectionInactive"));
            // Both flags are checked in both directions: the shower has to hide its marker and no
            // other tool may, and the comb has to be active and no other tool may be. The comb
            // matches the active tool the first test expects.
            EXPECT_EQ(tool->hideToolMarker, tool->toolId == kShower);
            EXPECT_EQ(tool->isActive, tool->toolId == kComb) << "only the page's pick pops up";
        }
        // at() throws for a tools page that is not in the map, which gtest reports as a failure,
        // so a new page of this type needs an entry above.
        EXPECT_EQ(ids, pages.at(page->gameObject()->name()));
        onTable.insert(ids.begin(), ids.end());
    }
    // The spray shows on the paint page what its cans load.
    std::vector<Tool*> all = table->gameObject()->GetComponentsInChildren<Tool>(true);
    for (Tool* tool : all) onTable.insert(tool->toolId);
    // Walks the ids as plain integers, so it relies on them running without gaps from kComb up to
    // kToolCount. The camera is left out and need not be on the table.
    for (int tool = kComb; tool < kToolCount; ++tool)
        if (tool != kCamera) {
            EXPECT_TRUE(onTable.count(tool)) << "tool " << tool;
        }
}

TEST_F(ToolsTableSceneTest, TheShowerHeadCarriesItsHandleWithHoseAndJetsAndRestsOnTheCounter) {
    engine::GameObject* head = engine::GameObject::Find("ShowerHandle");
    // The name finds the head itself, which carries both the Tool and the ShowerHandle; the
    // handle's showerHandle reference points to another object, HandleShift.
    ASSERT_NE(head, nullptr);
    auto* handle = head->GetComponent<ShowerHandle>();
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(head->GetComponent<Tool>()->toolId, kShower);
    ASSERT_TRUE(handle->lineRenderer && handle->showerHandle);
    EXPECT_EQ(handle->showerHandle->name(), "HandleShift");
    EXPECT_TRUE(handle->lineRenderer->useWorldSpace);
    for (const auto& jet : handle->particleSystems) {
        ASSERT_TRUE(jet);
        EXPECT_FALSE(jet->isPlaying()) << "the water waits for the child";
    }
    // The resting place is read after the three set-up frames. Two more seconds of frames may then
    // move the head by less than 0.02 in total, so a slow sag shows up as well as a jump.
    const glm::vec3 resting = head->transform()->position();
    for (int frame = 0; frame < 120; ++frame) eng->Step(1.0f / 60.0f);
    EXPECT_LT(glm::distance(head->transform()->position(), resting), 0.02f)
        << "the spring holds the head where it lies";
}

TEST_F(ToolsTableSceneTest, PaintPageHoldsEightColoursAndTheRainbowEachWithItsLidAndPaint) {
    auto* paint = dynamic_cast<ToolGroupPaintBuckets*>(table->toolGroups[1].get());
    ASSERT_NE(paint, nullptr);
    // Eight colours and the rainbow make nine. The count is fatal because front() and back() below
    // need a bucket to exist.
    ASSERT_EQ(paint->buckets.size(), 9u);
    // Compares the objects themselves: the first can in page order is the one selected at the
    // start.
    EXPECT_EQ(paint->selectedBucket.get(), paint->buckets.front().get());
    for (const auto& bucket : paint->buckets) {
        SCOPED_TRACE(bucket->gameObject()->name());
        EXPECT_TRUE(bucket->GetComponent<engine::Collider>());
        ASSERT_TRUE(bucket->cap && bucket->can && bucket->sprayCanTop);
        auto* lid = bucket->cap->GetComponent<engine::Animation>();
        ASSERT_NE(lid, nullptr);
        EXPECT_TRUE(lid->GetClip("color_can_open") && lid->GetClip("color_can_close"));
        // Full opacity holds for the rainbow too, whose colour is checked in full below.
        EXPECT_EQ(bucket->canColor.a, 1.0f);
    }
    // The rainbow has to be the last bucket, and its colour plain white.
    EXPECT_EQ(paint->buckets.back()->gameObject()->name(), "PaintCanRainbow");
    EXPECT_EQ(paint->buckets.back()->canColor, (engine::Color{1, 1, 1, 1}))
        << "the rainbow's paint carries its own colours";
}

TEST_F(ToolsTableSceneTest, TheSurfaceBetweenTheToolsIsTaggedForTheTableOnAnOrdinaryLayer) {
    int surfaces = 0;
    for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("ToolsTable")) {
        // The tag alone does not make a surface: tagged objects without a collider are passed over
        // and not counted.
        if (!go->GetComponent<engine::Collider>()) continue;
        ++surfaces;
        EXPECT_NE(go->layer(), engine::Physics::kIgnoreRaycastLayer) << go->name();
        EXPECT_NE(go->layer(), 10) << go->name();
    }
    // The loop passes when nothing is tagged, so the count is what makes a missing surface fail.
    EXPECT_GE(surfaces, 1);
}

}  // namespace
}  // namespace salon::testing
