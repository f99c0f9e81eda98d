/*
 * Drives a TouchHandler with injected fingers and checks who gets the touch: the character holder,
 * the tools table or nobody. SetUp lays out box colliders before the camera, and each injected
 * finger event is followed by a 0.1 s frame in which the router reacts to it. Results are read
 * from the router's currentFinger and receiver, from the fake table's call list, and from the
 * actions and deactivations of the recording tool that the holder drives. The setup order matters:
 * the frames that outlast the router's deaf period run before that tool goes in.
 */
#include "game/salon/touch_handler.h"

#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "game/core/table_touch_target.h"
#include "game/salon_fixture.h"

using namespace salon;
using salon::testing::RecordingTool;
using salon::testing::SalonTest;

namespace {

/// Stands in for the tools table: answers shouldAcceptTouch as told and writes down calls.
class FakeTable : public engine::Component, public TableTouchTarget {
  public:
    bool accepts = true;
    std::vector<std::string> calls;
    // Stays at -1 until the first release, a value no real held time can have.
    float lastHeldTime = -1.0f;

    bool shouldAcceptTouch(int fingerIndex, glm::vec2) override {
        calls.push_back("accept? " + std::to_string(fingerIndex));
        return accepts;
    }
    void onTouchMoved(int fingerIndex, glm::vec2) override {
        calls.push_back("moved " + std::to_string(fingerIndex));
    }
    void onTouchUp(int fingerIndex, glm::vec2, float timeHeldDown) override {
        calls.push_back("up " + std::to_string(fingerIndex));
        lastHeldTime = timeHeldDown;
    }
};

// The customer's tool area (layer 10) with the head in front of it, the table below, a GUI
// button and a piece of scenery, all seen by the main camera at z = 10.
class TouchRoutingTest : public SalonTest {
  protected:
    void SetUp() override {
        SalonTest::SetUp();
        // Lies at z -1, behind the head at z 0, so a ray from the camera meets the head first
        // unless the head is left out of raycasts.
        AddBox("UseToolCollider", {0, 1, -1}, {2, 2, 0.1f}, 10);
        head = AddBox("HeadCollider", {0, 1, 0}, {0.6f, 0.6f, 0.6f}, 0);
        engine::GameObject* tableObject = AddBox("ToolsTable", {0, -2.5f, 0}, {4, 1, 0.1f}, 0);
        table = tableObject->AddComponent<FakeTable>();
        // Matches the shelf in layer and size, so the GUI tag is the difference the button tests
        // rest on.
        AddBox("Button", {2.5f, 2.5f, 0}, {0.5f, 0.5f, 0.1f}, 0)->SetTag("GUI");
        AddBox("Shelf", {-2.5f, 2.5f, 0}, {0.5f, 0.5f, 0.1f}, 0);

        holder = MakeHolder(2);
        engine::GameObject* routerObject = engine::GameObject::Create("TouchHandler");
        router = routerObject->AddComponent<TouchHandler>();
        router->characterHolder = holder;
        router->toolsTable = table;
        Step(4);  // past the router's 0.3 s of deafness
        // Goes in after the frames above because the holder's Start has to run before a tool is
        // replaced.
        comb = Install(holder, kComb);
    }
    engine::GameObject* AddBox(const char* name, glm::vec3 at, glm::vec3 size, int layer) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetLocalPosition(at);
        go->SetLayer(layer);
        go->AddComponent<engine::BoxCollider>()->size = size;
        return go;
    }
    // Down, Move and Up each run one frame after injecting, so every call also adds 0.1 s to the
    // time a finger is held.
    void Down(int finger, glm::vec3 world) {
        input->InjectFingerDown(finger, ScreenOf(world));
        Step();
    }
    void Move(int finger, glm::vec3 world) {
        input->InjectFingerMove(finger, ScreenOf(world));
        Step();
    }
    void Up(int finger, glm::vec3 world) {
        input->InjectFingerUp(finger, ScreenOf(world));
        Step();
    }

    // World points that ScreenOf turns into pixels. kToolArea at x 0.8 is outside the head's half
    // width of 0.3 but inside the tool area's half width of 1, and kTableEdge at x 1.5 is still on
    // the table, whose half width is 2.
    const glm::vec3 kHead{0, 1, 0}, kToolArea{0.8f, 1.6f, 0}, kTable{0, -2.5f, 0},
        kTableEdge{1.5f, -2.5f, 0}, kButton{2.5f, 2.5f, 0}, kShelf{-2.5f, 2.5f, 0},
        kNothing{4.5f, -3.5f, 0};
    engine::GameObject* head = nullptr;
    FakeTable* table = nullptr;
    CharacterHolder* holder = nullptr;
    TouchHandler* router = nullptr;
    RecordingTool* comb = nullptr;
};

}  // namespace

TEST_F(TouchRoutingTest, TouchesRightAfterTheRouterIsAddedOrEnabledAgainAreIgnored) {
    engine::GameObject* other = engine::GameObject::Create("TouchHandler2");
    TouchHandler* late = other->AddComponent<TouchHandler>();
    late->characterHolder = holder;
    router->SetEnabled(false);  // only the new router listens
    for (const char* since : {"added", "enabled again"}) {
        // Counted from the add or enable, this press comes in the first frame and the lift in the
        // second, both within the 0.3 s. Two more frames make 0.4 s, so the next press is heard.
        Down(0, kToolArea);
        EXPECT_EQ(late->currentFinger, -1) << since;
        Up(0, kToolArea);
        Step(2);
        Down(0, kToolArea);
        EXPECT_EQ(late->currentFinger, 0) << since;
        EXPECT_EQ(late->receiver, kTouchReceiverCharacter) << since;
        Up(0, kToolArea);
        // Turning the router off and on starts the deaf period again, which gives the second pass
        // the same conditions as the first.
        late->SetEnabled(false);
        late->SetEnabled(true);
    }
}

TEST_F(TouchRoutingTest, AFingerOnTheCustomerIsFedToTheHolderEveryFrameFromTheSecond) {
    // SetUp made the head on layer 0, so the layer was changed afterwards; without that the ray
    // would stop at the head.
    EXPECT_EQ(head->layer(), engine::Physics::kIgnoreRaycastLayer);
    Down(0, kHead);  // through the head onto the tool area behind it
    EXPECT_EQ(router->receiver, kTouchReceiverCharacter);
    EXPECT_EQ(router->salonCollider->gameObject()->name(), "UseToolCollider");
    EXPECT_TRUE(table->calls.empty());
    EXPECT_TRUE(comb->actions.empty());
    Move(0, kToolArea);
    Step(2);
    // The press frame feeds nothing, since there is no earlier position yet; the move and the two
    // idle frames give one action each, 1 + 2 = 3.
    EXPECT_EQ(comb->actions.size(), 3u);

    router->disableTouch = true;  // the photo sequence: tracked, but not fed
    Step(2);
    EXPECT_EQ(comb->actions.size(), 3u);
    router->disableTouch = false;

    Up(0, kToolArea);
    EXPECT_EQ(comb->deactivations, 1);
    EXPECT_EQ(router->receiver, kTouchReceiverNone);
    EXPECT_EQ(router->currentFinger, -1);
}

TEST_F(TouchRoutingTest, ADragFromTheTableHandsOverOnTheFirstMoveOverTheToolArea) {
    Down(0, kTable);
    EXPECT_EQ(router->receiver, kTouchReceiverTable);
    Move(0, kTableEdge);
    Move(0, kShelf);  // not on layer 10: the table keeps the finger
    EXPECT_EQ(router->receiver, kTouchReceiverTable);
    Move(0, kToolArea);
    EXPECT_EQ(router->receiver, kTouchReceiverCharacter);
    // The hand-over move still reaches the table as a third "moved", and only then comes the
    // release.
    EXPECT_EQ(table->calls,
              (std::vector<std::string>{"accept? 0", "moved 0", "moved 0", "moved 0", "up 0"}));
    // Only about 0.3 s have passed since the press, so this is a fixed value that the router
    // passes on a hand-over, not a measured time.
    EXPECT_FLOAT_EQ(table->lastHeldTime, 1.0f);
    EXPECT_TRUE(comb->actions.empty());  // the hand-over frame only records the position
    Move(0, kHead);
    EXPECT_EQ(comb->actions.size(), 1u);
    EXPECT_EQ(table->calls.size(), 5u);  // the table hears nothing more of this finger
}

TEST_F(TouchRoutingTest, TheTableReleaseGetsTheRealHeldTime) {
    Down(0, kTable);
    Step(4);
    Up(0, kTable);
    EXPECT_EQ(table->calls.back(), "up 0");
    // The press lands in frame 1 and the lift in frame 6, five frames of 0.1 s apart.
    EXPECT_NEAR(table->lastHeldTime, 0.5f, 1e-4f);
    EXPECT_EQ(router->receiver, kTouchReceiverNone);
}

TEST_F(TouchRoutingTest, ASecondFingerTakesOverAndTheFirstIsIgnoredFromThen) {
    Down(0, kToolArea);
    Down(1, kTable);  // claimed by the table: the customer's touch ends
    EXPECT_EQ(router->currentFinger, 1);
    EXPECT_EQ(router->receiver, kTouchReceiverTable);
    EXPECT_EQ(comb->deactivations, 1);
    // Finger 0 is still down but no longer current, so neither its move nor its lift reaches the
    // table or changes the receiver.
    Move(0, kHead);
    Up(0, kHead);
    EXPECT_EQ(router->currentFinger, 1);
    EXPECT_EQ(table->calls, (std::vector<std::string>{"accept? 1"}));

    Down(2, kToolArea);  // and back: the table is released as a long hold
    EXPECT_EQ(router->currentFinger, 2);
    EXPECT_EQ(router->receiver, kTouchReceiverCharacter);
    // The release carries the index of the finger that took over, not that of finger 1, which the
    // table had accepted.
    EXPECT_EQ(table->calls.back(), "up 2");
    EXPECT_FLOAT_EQ(table->lastHeldTime, 1.0f);
}

TEST_F(TouchRoutingTest, AFingerThatHitsNothingLeavesTheCustomersTouchRunning) {
    Down(0, kToolArea);
    Down(1, kNothing);
    // A press without a hit is no takeover, so the tool is not deactivated and the current finger
    // stays.
    EXPECT_EQ(router->currentFinger, 0);
    EXPECT_EQ(router->receiver, kTouchReceiverCharacter);
    EXPECT_EQ(comb->deactivations, 0);
}

TEST_F(TouchRoutingTest, PressingAGuiButtonEndsTheCustomersTouchAndLeavesNoReceiver) {
    Down(0, kToolArea);
    Down(1, kButton);
    EXPECT_EQ(comb->deactivations, 1);
    EXPECT_EQ(router->receiver, kTouchReceiverNone);
    // The button's finger does not become the current one: finger 0 stays current with no
    // receiver, which is why the next frames feed nothing.
    EXPECT_EQ(router->currentFinger, 0);
    const std::size_t fed = comb->actions.size();
    Step(2);
    EXPECT_EQ(comb->actions.size(), fed);
}

TEST_F(TouchRoutingTest, PressingAGuiButtonWhileTheTableHasTheFingerReleasesTheTable) {
    Down(0, kTable);
    Down(1, kButton);
    // As with a takeover, the table hears the index of the new finger, here the one on the button.
    EXPECT_EQ(table->calls, (std::vector<std::string>{"accept? 0", "up 1"}));
    EXPECT_FLOAT_EQ(table->lastHeldTime, 1.0f);  // a long hold: the table settles on a page
    EXPECT_EQ(router->receiver, kTouchReceiverNone);
    Up(0, kTable);
    // Finger 0 lifts after the table was already released, so no second "up" may follow.
    EXPECT_EQ(table->calls.size(), 2u);
}

TEST_F(TouchRoutingTest, SceneryTheTableDoesNotClaimBelongsToTheCustomer) {
    table->accepts = false;
    Down(0, kShelf);
    EXPECT_EQ(router->receiver, kTouchReceiverCharacter);
    EXPECT_EQ(table->calls, (std::vector<std::string>{"accept? 0"}));
    Up(0, kShelf);

    router->toolsTable = nullptr;  // no tools table in the scene yet
    Down(0, kTable);
    EXPECT_EQ(router->receiver, kTouchReceiverCharacter);
    Move(0, kTableEdge);
    Step();
    // The shelf touch added none, because it lifted in the frame after its press. Both actions
    // come from this touch, one from the move and one from the idle frame.
    EXPECT_EQ(comb->actions.size(), 2u);
}

// The first finger lifts while the one that took over stays down: the holder goes on with the
// later finger's touch.
TEST_F(TouchRoutingTest, TheToolActsForAFingerThatTookOverAfterTheFirstLifts) {
    Down(0, kToolArea);
    Down(1, kToolArea);
    Up(0, kToolArea);
    ASSERT_EQ(router->currentFinger, 1);
    // Taken after finger 0 has lifted, so the difference below counts finger 1's two moves alone.
    const std::size_t fed = comb->actions.size();
    Move(1, kHead);
    Move(1, kToolArea);
    EXPECT_EQ(comb->actions.size(), fed + 2);
    // The last action pairs the new position, x 0.8, with the one before it, x 0. The tolerance
    // allows for the trip through screen pixels and back.
    EXPECT_NEAR(comb->actions.back().first.x, kToolArea.x, 1e-3f);
    EXPECT_NEAR(comb->actions.back().second.x, kHead.x, 1e-3f);
}

TEST_F(TouchRoutingTest, StrandsDoNotSettleWhileOnlyALaterFingerIsHeld) {
    Down(0, kToolArea);
    Down(1, kTable);
    Up(0, kToolArea);
    // Set after finger 0's lift frame, so nothing that frame does to the strands shows in the
    // numbers below.
    for (Hair* hair : holder->hairs) hair->growFrame = 100;  // each settling frame grows one
    holder->hairUpdates = 10;
    Step(3);
    EXPECT_EQ(holder->hairUpdates, 10);
    for (const Hair* hair : holder->hairs) EXPECT_EQ(hair->growFrame, 100);
    Up(1, kTable);
    // The lift frame itself already settles once: the updates left go from 10 to 9 and growFrame
    // from 100 to 99.
    EXPECT_EQ(holder->hairUpdates, 9);
    for (const Hair* hair : holder->hairs) EXPECT_EQ(hair->growFrame, 99);
}
