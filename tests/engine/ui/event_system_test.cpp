/*
 * Feeds finger presses, moves and releases through the event system on a test canvas and checks
 * which object receives which events, in what order. A press goes to the topmost raycast target
 * under the finger, or to the nearest ancestor that handles the event. From there a release gives
 * a click, unless the movement reached the drag threshold and became a drag. Buttons are judged by
 * a click counter and their tint, while other elements carry a probe that records the events they
 * get.
 */
#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/render_texture.h"
#include "engine/ui/button.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/scroll_view.h"
#include "ui_test_scene.h"

namespace engine::test {
namespace {

// Notes every pointer event it receives, by name.
class EventProbe : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    // Kept in order of arrival, so comparing the whole list catches missing, extra and misplaced
    // events in one check.
    std::vector<std::string> seen;
    void OnPointerDown(PointerEventData&) override { seen.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { seen.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { seen.push_back("click"); }
    void OnInitializePotentialDrag(PointerEventData&) override { seen.push_back("potential"); }
    void OnBeginDrag(PointerEventData&) override { seen.push_back("begin"); }
    void OnDrag(PointerEventData&) override { seen.push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { seen.push_back("end"); }
};

using Events = std::vector<std::string>;

class EventSystemTest : public UiTestScene {
  protected:
    Button* MakeButton(glm::vec2 lowerLeft, glm::vec2 size) {
        Image* image = Place(lowerLeft, size, "Button");
        // The target graphic is not set here; the tint test relies on the button finding the Image
        // on its own object.
        Button* button = image->gameObject()->AddComponent<Button>();
        // One counter serves all buttons made in a test, so a count of 1 also means that no other
        // button was clicked.
        button->onClick.Subscribe([this] { ++clicks; });
        return button;
    }
    int clicks = 0;
};

struct TapCase {
    const char* name;
    glm::vec2 down, up;
    int clicks;
};

class ButtonTapTest : public EventSystemTest, public testing::WithParamInterface<TapCase> {};

TEST_P(ButtonTapTest, ClicksOnlyWhenPressedAndReleasedOverTheButton) {
    MakeButton({100, 100}, {200, 80});  // covers x 100..300, y 100..180
    Down(GetParam().down);
    Up(GetParam().up);
    EXPECT_EQ(clicks, GetParam().clicks);
}

// The edges belong to the button: its corners (100, 100) and (300, 180) both count as inside. That
// case also releases about 215 px from the press and still clicks, as nothing there takes a drag.
// The case names become test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Taps, ButtonTapTest,
    testing::Values(TapCase{"Inside", {150, 120}, {150, 120}, 1},
                    TapCase{"OnTheEdge", {100, 100}, {300, 180}, 1},
                    TapCase{"Outside", {90, 120}, {90, 120}, 0},
                    TapCase{"PressedInsideReleasedOutside", {150, 120}, {150, 300}, 0},
                    TapCase{"PressedOutsideReleasedInside", {150, 300}, {150, 120}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventSystemTest, ACanvasDrawnIntoATextureTakesNoTapsFromTheScreen) {
    MakeButton({100, 100}, {200, 80});
    // The texture has the size of the screen, so the same tap that clicks in the "Inside" case
    // would still line up with the button.
    canvas->targetTexture = std::make_shared<RenderTexture>(1280, 800, 0);
    Down({150, 120});
    Up({150, 120});
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, ButtonTintsWhilePressedAndNotWhenNotInteractable) {
    Button* button = MakeButton({100, 100}, {200, 80});
    Graphic* image = button->targetGraphic.get();
    // An ASSERT, since the pointer is dereferenced from here on.
    ASSERT_NE(image, nullptr);
    Down({150, 120});
    EXPECT_TRUE(button->pressed());
    EXPECT_EQ(image->tint, button->pressedColor);
    Up({150, 120});
    EXPECT_EQ(image->tint, button->normalColor);
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(false);
    // Read without a step in between: the disabled tint has to be set by the call itself.
    EXPECT_EQ(image->tint, button->disabledColor);
    Down({150, 120});
    EXPECT_FALSE(button->pressed());
    Up({150, 120});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, TopMostRaycastTargetReceivesTheEvents) {
    EventProbe* below = Place(canvasObject, {100, 100}, {200, 200}, "Below")
                            ->gameObject()
                            ->AddComponent<EventProbe>();
    Image* aboveImage = Place({150, 150}, {200, 200}, "Above");
    EventProbe* above = aboveImage->gameObject()->AddComponent<EventProbe>();

    // The point lies in the overlap, 150 to 300 on both axes. Above was placed later and so is
    // drawn over Below.
    Down({200, 200});
    Up({200, 200});
    EXPECT_EQ(above->seen, (Events{"down", "potential", "up", "click"}));
    EXPECT_TRUE(below->seen.empty());

    // A graphic that is not a raycast target lets the finger through.
    above->seen.clear();
    aboveImage->raycastTarget = false;
    Down({200, 200});
    Up({200, 200});
    EXPECT_TRUE(above->seen.empty());
    EXPECT_EQ(below->seen, (Events{"down", "potential", "up", "click"}));
}

TEST_F(EventSystemTest, HigherSortOrderCanvasWinsAndDisabledCanvasIsSkipped) {
    EventProbe* low = Place({100, 100}, {200, 200})->gameObject()->AddComponent<EventProbe>();
    GameObject* topObject = GameObject::Create("TopCanvas");
    Canvas* top = topObject->AddComponent<Canvas>();
    top->sortOrder = 5;
    canvas->sortOrder = 1;
    EventProbe* high =
        Place(topObject, {100, 100}, {200, 200})->gameObject()->AddComponent<EventProbe>();

    EXPECT_EQ(eventSystem->RaycastTop({150, 150})->gameObject(), high->gameObject());
    // Disabling must count for the very next raycast, with no frame stepped. The objects are
    // compared because RaycastTop returns the graphic, not the probe.
    top->SetEnabled(false);
    EXPECT_EQ(eventSystem->RaycastTop({150, 150})->gameObject(), low->gameObject());
    EXPECT_EQ(eventSystem->RaycastTop({50, 50}), nullptr);
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestAncestorThatHandlesThem) {
    Image* panel = Place({0, 0}, {400, 400}, "Panel");
    EventProbe* probe = panel->gameObject()->AddComponent<EventProbe>();
    Place(panel->gameObject(), {10, 10}, {50, 50}, "Icon");  // handles nothing itself
    Down({20, 20});
    Up({20, 20});
    EXPECT_EQ(probe->seen, (Events{"down", "potential", "up", "click"}));
}

TEST_F(EventSystemTest, MovementBelowTheThresholdIsAClickAboveItADrag) {
    // The distances below are chosen around this value: 9 px stays a click and exactly 10 px is
    // already a drag.
    ASSERT_EQ(eventSystem->pixelDragThreshold, 10);  // 96 dpi
    EventProbe* probe = Place({0, 0}, {400, 400})->gameObject()->AddComponent<EventProbe>();

    Swipe({100, 100}, {109, 100});
    EXPECT_EQ(probe->seen, (Events{"down", "potential", "up", "click"}));

    probe->seen.clear();
    Swipe({100, 100}, {100, 110}, 2);  // 5 px, then 10 px: the second move starts the drag
    // The move that starts the drag also delivers the first "drag". A drag suppresses the click,
    // and "up" comes before "end".
    EXPECT_EQ(probe->seen, (Events{"down", "potential", "begin", "drag", "up", "end"}));
}

TEST_F(EventSystemTest, DefaultThresholdFollowsTheScreenDensity) {
    // Set before the component is added, which picks up its threshold then: 10 * 320 / 96 = 33.3,
    // kept as 33.
    eng.screen().dpi = 320.0f;
    EXPECT_EQ(GameObject::Create()->AddComponent<EventSystem>()->pixelDragThreshold, 33);
}

TEST_F(EventSystemTest, DragOfAnEnclosingViewTakesThePressAwayFromTheButton) {
    Image* viewImage = Place({0, 0}, {400, 400}, "View");
    ScrollView* view = viewImage->gameObject()->AddComponent<ScrollView>();
    Image* content = Place(viewImage->gameObject(), {0, 0}, {400, 1000}, "Content");
    view->content = content->rectTransform();
    view->horizontal = false;
    Button* button = Place(content->gameObject(), {50, 50}, {100, 100}, "Button")
                         ->gameObject()
                         ->AddComponent<Button>();
    button->onClick.Subscribe([this] { ++clicks; });

    Down({100, 100});
    EXPECT_TRUE(button->pressed());
    // 5 px is under the threshold, so the press still belongs to the button; the 40 px of the next
    // move hand it to the view.
    Move({100, 105});
    EXPECT_TRUE(button->pressed());
    Move({100, 140});
    EXPECT_FALSE(button->pressed());
    EXPECT_TRUE(view->dragging());
    // The release is over the button again: even if the content followed the full 40 px, the
    // button would span y 90 to 190. The click is lost because the drag took the press, not
    // because of where the finger ends.
    Up({100, 100});
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, ButtonDestroyedWhilePressedIsForgotten) {
    Button* button = MakeButton({100, 100}, {200, 80});
    Down({150, 120});
    Destroy(button->gameObject());
    // The finger is still down on an object that no longer exists, so neither this move nor the
    // release may reach it.
    Move({150, 160});
    Up({150, 120});
    EXPECT_EQ(clicks, 0);
    // A new button in the same place shows that the broken press leaves nothing behind that blocks
    // or doubles the next click.
    MakeButton({100, 100}, {200, 80});
    Down({150, 120});
    Up({150, 120});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, OnlyTheFirstEnabledEventSystemHandlesFingers) {
    EventSystem* second = GameObject::Create("Second")->AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::current(), eventSystem);
    EventProbe* probe = Place({0, 0}, {400, 400})->gameObject()->AddComponent<EventProbe>();
    Down({10, 10});
    Up({10, 10});
    // Two systems handling the same finger would record each event twice.
    EXPECT_EQ(probe->seen, (Events{"down", "potential", "up", "click"}));  // not twice
    eventSystem->SetEnabled(false);
    EXPECT_EQ(EventSystem::current(), second);
}

TEST_F(EventSystemTest, PointerOverUiIsKnownWhileTheFingerIsDown) {
    Place({0, 0}, {100, 100});
    // Both fingers go down before one step, so a single frame has to keep them apart by id. Finger
    // 1 lies outside the 100 x 100 graphic.
    input.InjectFingerDown(0, {50, 50});
    input.InjectFingerDown(1, {500, 500});
    Step();
    EXPECT_TRUE(eventSystem->IsPointerOverUi(0));
    EXPECT_FALSE(eventSystem->IsPointerOverUi(1));
    Up({50, 50});
    EXPECT_FALSE(eventSystem->IsPointerOverUi(0));
}

}  // namespace
}  // namespace engine::test
