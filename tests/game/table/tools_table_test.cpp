/*
 * Works the tools table with a simulated finger and checks paging, dragging, gliding and the
 * picking of tools. A touch first decides who owns the finger, the table or the customer. A finger
 * the table keeps can pan the camera holder, and its release settles on a page, which picks that
 * page's item and informs the wallpaper. The holder then glides there over later frames. Most
 * cases start from the fixture's first page, index 3 with the scissors in hand, and read the tool
 * back from SharedGameState.
 */
#include "game/table/tools_table.h"

#include <gtest/gtest.h>

#include "engine/core/json_archive.h"
#include "engine/core/log.h"
#include "game/core/shared_game_state.h"
#include "game/table/table_fixture.h"
#include "support/expect_near.h"

using namespace salon;
using salon::testing::TableTest;

namespace {

ActiveTool ActiveNow() {
    return SharedGameState::Instance().activeTool();
}

class ToolsTableTest : public TableTest {
  protected:
    /// A touch on the table surface: down, a first move of 10 px that the table ignores, then
    /// `moves` moves of `step` px, `holdFrames` still frames and the lift. Without hold frames
    /// the lift comes 0.2 s after the landing: a flick.
    void DragSurface(float step, int moves, int holdFrames) {
        Down(SurfacePoint());
        // Takes the sign of `step`, so the ignored move goes the same way as the drag that
        // follows.
        MoveBy(step > 0 ? 10.0f : -10.0f);
        for (int i = 0; i < moves; ++i) MoveBy(step);
        Frames(holdFrames);
        Up();
    }
    // Counts the pool's sources now playing `clip`; each match adds one, so a sound started twice
    // shows up as 2.
    int PoolSourcesPlaying(const std::string& clip) const {
        int playing = 0;
        for (const auto& source : sounds->reusableAudioSources)
            playing += source->isPlaying() && ClipOf(source.get()) == clip;
        return playing;
    }
};

TEST_F(ToolsTableTest, PagesAreLaidOutLargestXFirstWithADotEach) {
    const ToolGroup* expected[] = {paint, toolsB, photo, toolsA, toolsC};
    // Fatal on failure, because the loop below indexes five pages.
    ASSERT_EQ(table->toolGroups.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table->toolGroups[i].get(), expected[i]);
        EXPECT_EQ(expected[i]->groupIndex, i);
        EXPECT_EQ(table->positions[i], expected[i]->cameraPosition);
        EXPECT_EQ(expected[i]->transform()->localPosition(),
                  glm::vec3(expected[i]->cameraPosition, 0, 0));
        EXPECT_TRUE(table->paginationMarkers[i]->activeSelf());
    }
    EXPECT_FALSE(table->paginationMarkers[5]->activeSelf());  // no page for the sixth dot
    EXPECT_TRUE(paint->gameObject()->activeSelf());
    EXPECT_TRUE(razor->gameObject()->activeSelf());
    EXPECT_EQ(table->currentPage, 3);                             // where the camera holder stands
    EXPECT_FLOAT_EQ(highlight->transform()->position().x, 0.3f);  // at its dot at once
}

TEST_F(ToolsTableTest, FirstShowingOfAPagePicksItsDefaultToolAndPutsTheOthersBack) {
    Frames(5);  // past the 0.2 s cross-fades
    EXPECT_EQ(ActiveNow(), kCut);
    EXPECT_TRUE(scissors->isActive);
    EXPECT_TRUE(SelectionOf(scissors)->IsPlaying("ToolSelectionActive"));
    EXPECT_FALSE(SelectionOf(scissors)->IsPlaying("ToolSelectionInactive"));
    for (const Tool* other : {comb, shower, grow}) {
        SCOPED_TRACE(other->name());
        EXPECT_FALSE(other->isActive);
        EXPECT_TRUE(SelectionOf(other)->IsPlaying("ToolSelectionInactive"));
    }
    const glm::vec3 at = scissors->transform()->position();
    EXPECT_TRUE(marker->activeSelf());
    // The marker takes the tool's x and z but keeps a height of its own, 0.8.
    EXPECT_EQ(marker->transform()->position(), glm::vec3(at.x, 0.8f, at.z));
}

TEST_F(ToolsTableTest, TouchingAToolPicksItWithItsSoundAndTheTableTakesTheFinger) {
    WriteClip("comb_select", 0.2f);
    std::vector<ActiveTool> raised;
    SharedGameState::Instance().ChangedActiveTool.Subscribe(
        [&](ActiveTool old) { raised.push_back(old); });

    Down(ScreenOf(comb));
    EXPECT_TRUE(tableOwnsFinger);
    EXPECT_TRUE(table->isDragging);
    EXPECT_EQ(ActiveNow(), kComb);
    EXPECT_TRUE(comb->isActive);
    EXPECT_TRUE(SelectionOf(comb)->IsPlaying("ToolSelectionActive"));
    EXPECT_FALSE(scissors->isActive);
    EXPECT_EQ(PoolSourcesPlaying("comb_select"), 1);
    EXPECT_FLOAT_EQ(marker->transform()->position().x, comb->transform()->position().x);
    Up();

    // The tool in hand again: the change is raised again, nothing is played.
    SelectionOf(comb)->Stop();
    Down(ScreenOf(comb));
    // The animation was stopped by hand above, so one playing here would mean that the second
    // touch had started it again.
    EXPECT_FALSE(SelectionOf(comb)->isPlaying());
    // The event carries the tool held before the change: scissors for the first touch, then the
    // comb itself for the second.
    EXPECT_EQ(raised, (std::vector<ActiveTool>{kCut, kComb}));
}

TEST_F(ToolsTableTest, InstantOnToolIsPickedAndTheFingerGoesStraightToTheCustomer) {
    WriteClip("shower_select", 0.2f);
    ShowPage(1);
    // Leaves the holder 0.3 short of its page, so there is a glide under way that the touch could
    // wrongly halt.
    holder->transform()->SetPosition(table->currentPagePosition() + glm::vec3(0.3f, 0, 0));
    Down(ScreenOf(instantShower));
    EXPECT_FALSE(tableOwnsFinger);
    EXPECT_EQ(ActiveNow(), kShower);
    EXPECT_TRUE(instantShower->isActive);
    EXPECT_EQ(PoolSourcesPlaying("shower_select"), 1);
    EXPECT_FALSE(table->isDragging);  // the table gets no release, so it must not wait for one
    const float x = HolderX();
    Frames(1);
    EXPECT_LT(HolderX(), x);  // still gliding to its page
}

TEST_F(ToolsTableTest, ToolWithAHiddenModelDragsTheTableAndPicksNothing) {
    // The clip exists, so the count of zero below means that no pick took place, not that a file
    // was absent.
    WriteClip("grow_select", 0.2f);
    const glm::vec3 markerAt = marker->transform()->position();
    Down(ScreenOf(grow));
    EXPECT_TRUE(tableOwnsFinger);
    EXPECT_TRUE(table->isDragging);
    EXPECT_EQ(ActiveNow(), kCut);
    EXPECT_FALSE(grow->isActive);
    EXPECT_EQ(PoolSourcesPlaying("grow_select"), 0);
    EXPECT_EQ(marker->transform()->position(), markerAt);
}

TEST_F(ToolsTableTest, TheShowerHidesTheSelectedToolMarkerAndOtherToolsShowIt) {
    Down(ScreenOf(shower));
    Up();
    EXPECT_FALSE(marker->activeSelf());
    // The shower has to come first: the marker is visible at the start, so showing it proves
    // something only after it was hidden.
    Down(ScreenOf(comb));
    Up();
    EXPECT_TRUE(marker->activeSelf());
}

TEST_F(ToolsTableTest, FingersOnNothingOrOnOtherObjectsAreLeftToTheCustomer) {
    // Gives the second point an object to land on that is not part of the table; the first point
    // lands on nothing.
    Child(engine::GameObject::Create("Salon"), "Shelf", {-5.0f, 2.5f, 0.0f}, glm::vec3(0.3f));
    for (glm::vec2 p : {ScreenOf(glm::vec3(-7.5f, 2.8f, 0.0f)), ScreenOf(glm::vec3(-5, 2.5f, 0))}) {
        Down(p);
        EXPECT_FALSE(tableOwnsFinger);
        EXPECT_FALSE(table->isDragging);
        Up();
    }
    EXPECT_EQ(ActiveNow(), kCut);
}

TEST_F(ToolsTableTest, TheTableFollowsTheFingerOnlyOnceItHasTravelledTwentyPixels) {
    const float start = HolderX(), ppu = PixelsPerUnit();
    Down(SurfacePoint());
    // Travel adds up the length of the moves whatever their direction: 5 + 5 + 5 + 4 = 19,
    // although the finger ends just 9 px from where it landed.
    for (float dx : {5.0f, -5.0f, 5.0f, 4.0f}) MoveBy(dx);  // 19 px of wobble
    EXPECT_EQ(HolderX(), start);
    MoveBy(1.0f);  // the twentieth pixel: this move counts
    // The 19 px before the threshold are dropped, not caught up, so the view does not jump when
    // panning begins.
    EXPECT_NEAR(HolderX(), start - 1.0f / ppu, 1e-4f);
    MoveBy(30.0f);
    EXPECT_NEAR(HolderX(), start - 31.0f / ppu, 1e-4f);
    EXPECT_EQ(holder->transform()->position().y, ToolsTable::kRestingY);
    // The view pans; the table and its pages stay where they are.
    EXPECT_EQ(tableObject->transform()->position(), glm::vec3(0.0f));
    EXPECT_EQ(toolsA->transform()->localPosition(), glm::vec3(-6.0f, 0.0f, 0.0f));
}

// The holder moves against the finger. On page 0 a finger going left pulls the view past the first
// page, so 60 px count as 27; going right heads for page 1 and counts in full. Page 4 mirrors
// this, and page 3 has neighbours on both sides.
TEST_F(ToolsTableTest, BeyondTheOuterPagesTheTableFollowsAtFortyFivePercent) {
    struct Case {
        int page;
        float fingerDx;
        float share;
    } cases[] = {{3, 60.0f, 1.0f}, {3, -60.0f, 1.0f}, {0, -60.0f, 0.45f},
                 {0, 60.0f, 1.0f}, {4, 60.0f, 0.45f}, {4, -60.0f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "page " << c.page << ", finger " << c.fingerDx);
        ShowPage(c.page);
        const float start = HolderX();
        Down(SurfacePoint());
        // These 10 px stay below the threshold of twenty. The next move passes it and counts
        // whole, so the expected distance uses `fingerDx` alone.
        MoveBy(c.fingerDx > 0 ? 10.0f : -10.0f);
        MoveBy(c.fingerDx);
        EXPECT_NEAR(HolderX() - start, -c.fingerDx / PixelsPerUnit() * c.share, 1e-4f);
        Up();
    }
}

// The labels give distances in world units: two moves of 45 px are 0.3, so 300 px make one unit,
// and neighbouring pages lie 2 apart. In a slow drag of 0.3 the current page counts as 0.3 + 1.3 =
// 1.6 away against 1.7 for the next, so it stays. At 0.4 it is 1.7 against 1.6, and the page
// turns.
TEST_F(ToolsTableTest, ReleaseSettlesOnAPage) {
    struct Case {
        const char* what;
        int page;
        float step;
        int moves;
        int holdFrames;
        int expected;
    } cases[] = {
        {"a flick turns one page on", 3, 30, 2, 0, 4},
        {"a flick the other way turns one page back", 3, -30, 2, 0, 2},
        {"a flick over three pages still turns one", 1, 350, 3, 0, 2},
        {"a flick never goes past the last page", 4, 60, 2, 0, 4},
        {"a flick never goes before the first page", 0, -60, 2, 0, 0},
        {"a flick that moved the table less than 0.1 changes nothing", 3, 12, 2, 0, 3},
        {"a slow drag 0.3 on stays: the current page counts 1.3 further", 3, 45, 2, 4, 3},
        {"a slow drag 0.4 on goes to the next page", 3, 60, 2, 4, 4},
        {"a slow drag 0.4 back goes to the page before", 3, -60, 2, 4, 2},
        {"a slow drag over three pages goes to the nearest", 1, 350, 3, 4, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case ended on some other page, so each one sets its own start.
        ShowPage(c.page);
        DragSurface(c.step, c.moves, c.holdFrames);
        EXPECT_EQ(table->currentPage, c.expected);
        EXPECT_FALSE(table->isDragging);
        // Travel goes back to zero on release, so the next touch has to cover the twenty pixels
        // again.
        EXPECT_EQ(table->distanceTraveled, 0.0f);
    }
}

TEST_F(ToolsTableTest, ANewPagePicksItsItemAndTellsTheWallpaperWhetherItIsThePhotoPage) {
    DragSurface(-30, 2, 0);  // to page 2, the photo page
    EXPECT_EQ(table->currentPage, 2);
    // Reaching the photo page by dragging empties the hand, whereas ForceCameraPage, tested below,
    // keeps the tool.
    EXPECT_EQ(ActiveNow(), kNoTool);
    DragSurface(-30, 2, 0);  // to page 1
    EXPECT_EQ(ActiveNow(), kCurl);
    EXPECT_TRUE(curl->isActive);
    DragSurface(12, 2, 0);  // too short: no page change, nothing told
    EXPECT_EQ(wallpaper->told, (std::vector<bool>{true, false}));
}

TEST_F(ToolsTableTest, TheCameraHolderAndTheHighlightGlideToTheNewPageAndStop) {
    DragSurface(30, 2, 0);  // to page 4
    const glm::vec3 target = table->currentPagePosition();
    ASSERT_EQ(target, glm::vec3(-8.0f, 1.6f, 2.3f));
    // Read after the drag, since the holder no longer stands on page 3 by then.
    const glm::vec3 from = holder->transform()->position();
    const float highlightFrom = highlight->transform()->position().x;
    Frames(1);
    // A frame moves the holder in two steps: 7% of the way to the target, then a share of 4.5 *
    // kDt of what is left. With a 0.05 s frame, 0.93 * 0.775, or about 0.72, of the distance
    // remains.
    const glm::vec3 kept = 0.93f * from + 0.07f * target;
    const glm::vec3 expected = kept + (target - kept) * (4.5f * kDt);
    ExpectNear(holder->transform()->position(), expected, 1e-5f);
    // The highlight closes 5% of its gap per frame, whatever the frame time: from 0.3 towards the
    // dot at 0.4 it would reach 0.305.
    EXPECT_NEAR(highlight->transform()->position().x, 0.05f * 0.4f + 0.95f * highlightFrom, 1e-6f);

    Frames(60);
    const glm::vec3 arrived = holder->transform()->position();
    EXPECT_LE(glm::distance(arrived, target), ToolsTable::kArrived);
    Frames(150);
    // Exactly equal: once within kArrived the holder stops where it is and does not snap to the
    // target.
    EXPECT_EQ(holder->transform()->position(), arrived);
    // After 60 frames about 5% of a 0.1 gap would remain, too much for this tolerance; the 150
    // extra frames close it.
    EXPECT_NEAR(highlight->transform()->position().x, 0.4f, 1e-4f);
}

TEST_F(ToolsTableTest, TheTableDoesNotGlideWhileAFingerIsOnIt) {
    // Further off than the arrival distance, so there is a glide for the finger to hold back.
    holder->transform()->SetPosition(table->currentPagePosition() + glm::vec3(0.05f, 0, 0));
    const float x = HolderX();
    Down(SurfacePoint());
    Frames(3);
    EXPECT_EQ(HolderX(), x);
    Up();
    Frames(1);
    EXPECT_LT(HolderX(), x);
}

TEST_F(ToolsTableTest, ADragWrittenInASceneFileIsNotReadSoTheTableStillGlidesHome) {
    const nlohmann::json fields = {{"isDragging", true}, {"distanceTraveled", 5.0}};
    engine::JsonReadArchive archive(fields, "test");
    // Reading these fields would leave a drag with no finger to end it, and the table would never
    // glide again.
    table->Reflect(archive);
    EXPECT_FALSE(table->isDragging);
    EXPECT_EQ(table->distanceTraveled, 0.0f);
    holder->transform()->SetPosition(table->currentPagePosition() + glm::vec3(0.05f, 0, 0));
    const float x = HolderX();
    Frames(1);
    EXPECT_LT(HolderX(), x);
}

TEST_F(ToolsTableTest, AfterAPhotoThePhotoPageShowsAtOnceAndTheToolStaysInHand) {
    table->ForceCameraPage();
    EXPECT_EQ(table->currentPage, 2);
    EXPECT_EQ(holder->transform()->position(), glm::vec3(-4.0f, 1.6f, 2.3f));
    Frames(1);
    // The page was reached by a jump, so a further frame finds nothing left to glide.
    EXPECT_EQ(holder->transform()->position(), glm::vec3(-4.0f, 1.6f, 2.3f));
    EXPECT_EQ(ActiveNow(), kCut);
    EXPECT_TRUE(wallpaper->told.empty());
}

TEST_F(ToolsTableTest, HighlightingNoToolIsLoggedAndChangesNothing) {
    // Has to exist before the call to catch what it logs.
    engine::LogCapture log;
    toolsA->HighlightTool(nullptr);
    EXPECT_TRUE(log.Contains("Attempted to highlight a NULL tool.", engine::LogLevel::Error));
    EXPECT_EQ(ActiveNow(), kCut);
    EXPECT_EQ(toolsA->selectedTool.get(), scissors);
}

}  // namespace
