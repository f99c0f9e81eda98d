#include "engine/ui/scroll_view.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/rect_mask.h"
#include "ui_test_scene.h"

namespace engine::test {
namespace {

// Sits on an ancestor of a nested view and writes down each press announced to it, with the
// nested view's glide speed at that moment (the view's own handling zeroes it).
class PressProbe : public Component, public IInitializePotentialDragHandler {
  public:
    const ScrollView* nested = nullptr;
    std::vector<glm::vec2> nestedVelocityAtNotice;

    void OnInitializePotentialDrag(PointerEventData&) override {
        nestedVelocityAtNotice.push_back(nested->velocity);
    }
};

class ScrollViewTest : public UiTestScene {
  protected:
    // A 400 x 400 view at (100, 100) over content of `contentSize`, lower left corners matched.
    ScrollView* MakeView(GameObject* parent, glm::vec2 contentSize, bool horizontal, bool vertical,
                         glm::vec2 at = {100, 100}) {
        Image* frame = Place(parent, at, {400, 400}, "View");
        frame->gameObject()->AddComponent<RectMask>();
        ScrollView* view = frame->gameObject()->AddComponent<ScrollView>();
        view->content = Place(frame->gameObject(), {0, 0}, contentSize, "Content")->rectTransform();
        view->horizontal = horizontal;
        view->vertical = vertical;
        view->inertia = false;
        return view;
    }
    glm::vec2 ContentPosition(const ScrollView* view) { return view->content->anchoredPosition(); }
};

TEST_F(ScrollViewTest, DragMovesTheContentWithTheFingerAlongItsAxis) {
    ScrollView* view = MakeView(canvasObject, {400, 1200}, false, true);
    // Content hangs down from the top: start with its top at the view's top.
    view->content->SetAnchoredPosition({0, -800});
    Swipe({300, 300}, {340, 500});
    EXPECT_EQ(ContentPosition(view), glm::vec2(0, -600));  // x stays: no horizontal scrolling
    Step(30);
    EXPECT_EQ(ContentPosition(view), glm::vec2(0, -600));  // inside its edges: no spring
}

TEST_F(ScrollViewTest, PulledPastAnEdgeItResistsAndSpringsBack) {
    ScrollView* view = MakeView(canvasObject, {400, 1200}, false, true);
    Down({300, 300});
    Move({300, 350});
    Move({300, 400});  // 100 px up: the content's bottom edge would come into the view
    float pulled = ContentPosition(view).y;
    EXPECT_GT(pulled, 0.0f);
    EXPECT_LT(pulled, 100.0f);  // less than the finger moved
    Up({300, 400});
    Step(60);
    EXPECT_NEAR(ContentPosition(view).y, 0.0f, 0.01f);
}

TEST_F(ScrollViewTest, ClampedContentStopsAtTheEdge) {
    ScrollView* view = MakeView(canvasObject, {1200, 400}, true, false);
    view->movementType = ScrollView::MovementType::Clamped;
    Swipe({300, 300}, {400, 300});  // rightward: content would leave its left edge
    Step();
    EXPECT_EQ(ContentPosition(view), glm::vec2(0, 0));
    Swipe({300, 300}, {100, 300});
    EXPECT_EQ(ContentPosition(view), glm::vec2(-200, 0));
}

TEST_F(ScrollViewTest, InertiaKeepsAFlickGoingAndSlowsItDown) {
    ScrollView* view = MakeView(canvasObject, {4000, 400}, true, false);
    view->inertia = true;
    Swipe({450, 300}, {250, 300});
    float released = ContentPosition(view).x;
    Step();
    float glide1 = ContentPosition(view).x;
    Step();
    float glide2 = ContentPosition(view).x;
    EXPECT_LT(glide1, released);
    EXPECT_LT(glide2 - glide1, 0.0f);
    EXPECT_GT(glide2 - glide1, glide1 - released);  // slower each frame
    Step(600);
    EXPECT_EQ(view->velocity, glm::vec2(0.0f));
}

TEST_F(ScrollViewTest, MaskedContentOutsideTheViewIsNotHit) {
    ScrollView* view = MakeView(canvasObject, {400, 1200}, false, true);
    EXPECT_EQ(eventSystem->RaycastTop({300, 450})->gameObject(), view->content->gameObject());
    EXPECT_EQ(eventSystem->RaycastTop({300, 700}), nullptr);  // content, but outside the view
}

class RoutedDragTest : public ScrollViewTest {
  protected:
    RoutedDragTest() {
        outer = MakeView(canvasObject, {4000, 400}, true, false);
        // The inner view covers the outer content's first page, in the same place on screen.
        inner = MakeView(outer->content->gameObject(), {400, 1200}, false, true, {0, 0});
        inner->passCrossAxisDragsToParents = true;
        inner->content->SetAnchoredPosition({0, -800});
        probe = canvasObject->AddComponent<PressProbe>();
        probe->nested = inner;
    }
    ScrollView* outer;
    ScrollView* inner;
    PressProbe* probe;
};

TEST_F(RoutedDragTest, SidewaysDragMovesTheOuterViewForItsWholeLength) {
    Down({300, 300});
    Move({280, 300});  // mostly sideways at the start ...
    Move({260, 300});
    Move({255, 400});  // ... then upward: still the outer view's drag
    EXPECT_TRUE(inner->routeToParent());
    EXPECT_TRUE(outer->dragging());
    EXPECT_FALSE(inner->dragging());
    EXPECT_EQ(ContentPosition(outer), glm::vec2(-45, 0));
    EXPECT_EQ(ContentPosition(inner), glm::vec2(0, -800));
    Up({255, 400});
    EXPECT_FALSE(outer->dragging());
    EXPECT_FALSE(inner->routeToParent());
}

TEST_F(RoutedDragTest, DiagonalOrUprightDragStaysWithTheInnerView) {
    Swipe({300, 300}, {340, 340}, 1);  // |dx| == |dy| at the first movement
    EXPECT_EQ(ContentPosition(outer), glm::vec2(0, 0));
    EXPECT_EQ(ContentPosition(inner), glm::vec2(0, -760));
    Swipe({300, 300}, {310, 400}, 1);
    EXPECT_EQ(ContentPosition(outer), glm::vec2(0, 0));
    EXPECT_EQ(ContentPosition(inner), glm::vec2(0, -660));
}

TEST_F(RoutedDragTest, ViewScrollingBothWaysNeverHandsADragOn) {
    inner->horizontal = true;
    inner->content->SetSizeDelta({1200, 1200});
    Swipe({300, 300}, {200, 300});
    EXPECT_EQ(ContentPosition(outer), glm::vec2(0, 0));
    EXPECT_EQ(ContentPosition(inner), glm::vec2(-100, -800));
}

TEST_F(RoutedDragTest, ViewThatDoesNotPassDragsOnKeepsACrossAxisDragToItself) {
    inner->passCrossAxisDragsToParents = false;
    Swipe({300, 300}, {200, 300});
    EXPECT_EQ(ContentPosition(outer), glm::vec2(0, 0));
    EXPECT_EQ(ContentPosition(inner), glm::vec2(0, -800));  // and it cannot scroll sideways
    EXPECT_TRUE(probe->nestedVelocityAtNotice.empty());
}

TEST_F(RoutedDragTest, EveryPressIsAnnouncedToTheAncestorsBeforeTheViewHandlesIt) {
    for (int press = 0; press < 2; ++press) {
        inner->velocity = {0, 50};
        Down({300, 300});
        Up({300, 300});
    }
    ASSERT_EQ(probe->nestedVelocityAtNotice.size(), 2u);
    for (glm::vec2 v : probe->nestedVelocityAtNotice) EXPECT_EQ(v, glm::vec2(0, 50));
    EXPECT_EQ(inner->velocity, glm::vec2(0, 0));
}

}  // namespace
}  // namespace engine::test
