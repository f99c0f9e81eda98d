/*
 * Checks how anchors, pivot, size and anchored position turn into a rectangle on screen, and how
 * that rectangle follows changes around it. Elements are placed on a canvas, something is changed,
 * such as the screen size, the parent or the transform, and the world rectangle is read back. The
 * anchored position is read back too, since it and the transform's local position describe the
 * same place and must stay in step whichever of them is set.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ui_test_scene.h"

namespace engine::test {
namespace {

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

struct PlacementCase {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;  // on the 1280 x 800 screen
};

class RectPlacementTest : public UiTestScene, public testing::WithParamInterface<PlacementCase> {};

// The setters run one after another, so none may disturb what an earlier one stored; the last two
// checks read the anchored position back.
TEST_P(RectPlacementTest, AnchorsPivotAndOffsetPlaceTheRectOnScreen) {
    const PlacementCase& c = GetParam();
    RectTransform* rt = GameObject::Create()->AddComponent<RectTransform>();
    rt->transform()->SetParent(canvasObject->transform(), false);
    rt->SetAnchorMin(c.anchorMin);
    rt->SetAnchorMax(c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition(c.anchoredPosition);
    ExpectRect(rt->worldRect(), c.expected.x, c.expected.y, c.expected.width, c.expected.height);
    EXPECT_NEAR(rt->anchoredPosition().x, c.anchoredPosition.x, 1e-3f);
    EXPECT_NEAR(rt->anchoredPosition().y, c.anchoredPosition.y, 1e-3f);
}

// Worked for "UpperRightCorner": the anchor (1280, 800) plus (-20, -20) puts the pivot at (1260,
// 780), and 64 less on each axis gives (1196, 716). With spread anchors the size delta is added to
// the spread: "StretchedWithMargin" is 1280 - 20 by 800 - 20, centred, which leaves 10 on each
// side.
INSTANTIATE_TEST_SUITE_P(
    Placements, RectPlacementTest,
    testing::Values(
        PlacementCase{
            "Centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {590, 375, 100, 50}},
        PlacementCase{"CentredOffset",
                      {.5f, .5f},
                      {.5f, .5f},
                      {.5f, .5f},
                      {10, -20},
                      {100, 50},
                      {600, 355, 100, 50}},
        PlacementCase{
            "UpperRightCorner", {1, 1}, {1, 1}, {1, 1}, {-20, -20}, {64, 64}, {1196, 716, 64, 64}},
        PlacementCase{"StretchedWithMargin",
                      {0, 0},
                      {1, 1},
                      {.5f, .5f},
                      {0, 0},
                      {-20, -20},
                      {10, 10, 1260, 780}},
        PlacementCase{
            "BottomStrip", {0, 0}, {1, 0}, {.5f, 0}, {0, 5}, {0, 100}, {0, 5, 1280, 100}}),
    [](const auto& info) { return std::string(info.param.name); });

using RectTransformTest = UiTestScene;

TEST_F(RectTransformTest, CanvasScalesToTheReferenceResolution) {
    canvas->referenceResolution = {640, 400};
    // Called by hand, as no frame is stepped. 1280 / 640 and 800 / 400 both give 2, so the canvas
    // measures 640 x 400 of its own units and an element's screen rectangle doubles.
    canvas->UpdateLayout();
    EXPECT_FLOAT_EQ(canvas->effectiveScale(), 2.0f);
    EXPECT_EQ(canvas->size(), glm::vec2(640, 400));
    Image* image = Place({10, 10}, {100, 50});
    ExpectRect(image->rectTransform()->worldRect(), 20, 20, 200, 100);

    // Width and height disagree: the blend is taken in log space.
    eng.screen().width = 2560;  // width says 4, height says 2
    canvas->matchWidthOrHeight = 0.5f;
    // Half-way between 4 and 2 in log space is 2^1.5 = 2.83, while a plain average would give 3.
    EXPECT_NEAR(canvas->effectiveScale(), std::sqrt(8.0f), 1e-4f);
}

TEST_F(RectTransformTest, ScreenResizeMovesAnchoredElementsWithTheirAnchors) {
    RectTransform* corner = Place({0, 0}, {64, 64})->rectTransform();
    corner->SetAnchorMin({1, 1});
    corner->SetAnchorMax({1, 1});
    corner->SetPivot({1, 1});
    corner->SetAnchoredPosition({-10, -10});
    // The pivot sits at (1280 - 10, 800 - 10), and 64 less gives (1206, 726). On the 1024 x 768
    // screen the same sums give (950, 694).
    ExpectRect(corner->worldRect(), 1206, 726, 64, 64);

    eng.screen().width = 1024;
    eng.screen().height = 768;
    canvas->UpdateLayout();
    ExpectRect(corner->worldRect(), 950, 694, 64, 64);
    EXPECT_EQ(corner->anchoredPosition(), glm::vec2(-10, -10));
}

TEST_F(RectTransformTest, MovesThroughTheTransformAreKeptAsAnchoredPosition) {
    RectTransform* rt = Place({100, 100}, {50, 50})->rectTransform();
    glm::vec3 p = rt->transform()->localPosition();
    rt->transform()->SetLocalPosition(p + glm::vec3(15, -5, 0));
    // The move made on the transform has to show up here: 100 + 15 and 100 - 5.
    EXPECT_EQ(rt->anchoredPosition(), glm::vec2(115, 95));
    rt->SetSizeDelta({60, 60});  // a change of layout must not undo the move
    ExpectRect(rt->worldRect(), 115, 95, 60, 60);
}

TEST_F(RectTransformTest, ReparentedElementTakesItsAnchoredPositionFromTheNewParent) {
    RectTransform* panel = Place({100, 100}, {200, 100})->rectTransform();
    RectTransform* icon = Place({10, 10}, {20, 20})->rectTransform();
    icon->transform()->SetParent(panel->transform(), true);  // stays at (10, 10) on screen
    // The new parent's corner is at (100, 100), so keeping the icon in place means 10 - 100 = -90
    // on both axes.
    EXPECT_EQ(icon->anchoredPosition(), glm::vec2(-90, -90));
    panel->SetAnchoredPosition({200, 100});  // moving the parent carries the child along
    ExpectRect(icon->worldRect(), 110, 10, 20, 20);
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentsSizeAndTheTransformsScale) {
    RectTransform* panel = Place({100, 100}, {200, 100})->rectTransform();
    RectTransform* fill = Place(panel->gameObject(), {0, 0}, {0, 0})->rectTransform();
    // Anchors from corner to corner with a zero size delta make the child exactly as large as its
    // parent, so it is resized without being touched.
    fill->SetAnchorMax({1, 1});
    ExpectRect(fill->worldRect(), 100, 100, 200, 100);
    panel->SetSizeDelta({300, 150});
    ExpectRect(fill->worldRect(), 100, 100, 300, 150);

    // Scaled about its pivot (lower left), as a pressed button grows.
    panel->transform()->SetLocalScale({2, 2, 1});
    // The 300 x 150 panel doubles to 600 x 300 from its fixed corner (100, 100), so the far corner
    // is (700, 400).
    std::array<glm::vec3, 4> c = fill->GetWorldCorners();
    EXPECT_EQ(glm::vec2(c[0]), glm::vec2(100, 100));  // lower left
    EXPECT_EQ(glm::vec2(c[1]), glm::vec2(100, 400));  // upper left
    EXPECT_EQ(glm::vec2(c[2]), glm::vec2(700, 400));  // upper right
    EXPECT_EQ(glm::vec2(c[3]), glm::vec2(700, 100));  // lower right
    // Without the scale the right edge would be at 400, so this point is inside only if the hit
    // test applies it.
    EXPECT_TRUE(fill->ContainsScreenPoint({650, 350}));
    EXPECT_FALSE(fill->ContainsScreenPoint({710, 350}));
}

}  // namespace
}  // namespace engine::test
