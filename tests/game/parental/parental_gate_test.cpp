// Opening the gate and acting on its outcome: a wrong year shakes and lets the grown-up try
// again, only a right one runs the guarded step, cancel leaves everything as it was; the
// grown-up button quits the game only through a passed gate.
#include "game/parental/parental_gate.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/resources.h"
#include "game/parental/grown_up_quit_button.h"
#include "gate_fixture.h"

namespace salon::testing {
namespace {

using State = ParentalLockPanel::State;

// Opens gates through ParentalGate and answers them by calling the panel's keys directly, without
// taps.
class ParentalGateTest : public GateTest {
  protected:
    // Sets the panel's year to 2026 before any digit is typed, so the ages do not depend on the
    // real date. Call it again for each gate that is opened; it returns null when none is open.
    ParentalLockPanel* OpenPanel() {
        ParentalGate* gate = ParentalGate::Current();
        if (!gate) return nullptr;
        gate->panel()->currentYear = [] { return kThisYear; };
        return gate->panel();
    }
    // Takes digits only, since subtracting '0' turns the character into the key's number: '7'
    // presses key 7.
    static void Type(ParentalLockPanel& panel, const std::string& digits) {
        for (char d : digits) panel.OnButtonPressed(d - '0');
    }
    /// Frames until the shake is over and the panel shows again.
    void WaitOutShake(ParentalLockPanel& panel) {
        // Gives up after 120 frames, two seconds at the fixture's frame time, so a panel that
        // never comes back ends in a failed check and not in an endless loop.
        for (int i = 0; i < 120 && panel.CurrentState() != State::Showing; ++i) Step();
    }
};

TEST_F(ParentalGateTest, AWrongYearShakesThenARightOneRunsTheStepOnceAndCloses) {
    int passed = 0;
    ASSERT_TRUE(ParentalGate::Open([&] { ++passed; }));
    // The refused step would add 10, so the count of exactly 1 further down also shows that it
    // never ran.
    EXPECT_FALSE(ParentalGate::Open([&] { passed += 10; })) << "one gate at a time";
    ParentalLockPanel* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->CurrentState(), State::Showing);

    Type(*panel, "2019");
    // 2019 gives an age of 7. A panel on its own would rest at Failure; the gate answers with a
    // shake before the key press returns, so no Step is needed here.
    EXPECT_EQ(panel->CurrentState(), State::Shaking);
    WaitOutShake(*panel);
    ASSERT_EQ(panel->CurrentState(), State::Showing);
    EXPECT_EQ(DigitsShown(*panel), "____");
    EXPECT_EQ(passed, 0);

    Type(*panel, "1984");
    // The guarded step has run by the time the last key returns, while the gate is looked for only
    // after one more frame.
    EXPECT_EQ(passed, 1);
    Step();
    EXPECT_EQ(ParentalGate::Current(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("ParentalGate"), nullptr);
    EXPECT_TRUE(ParentalGate::Open([] {})) << "a new gate opens after the last one closed";
}

TEST_F(ParentalGateTest, CancelClosesTheGateWithNothingDone) {
    bool passed = false;
    ASSERT_TRUE(ParentalGate::Open([&] { passed = true; }));
    ParentalLockPanel* panel = OpenPanel();
    // Two digits are already in, so cancel has to work on a half-filled row too.
    Type(*panel, "19");
    panel->OnButtonPressed(Cancel);
    Step();
    EXPECT_FALSE(passed);
    EXPECT_EQ(ParentalGate::Current(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("ParentalGate"), nullptr);
}

// Loads the preview scene on top of the gate helpers, so these tests start at the button itself
// and reach the gate through a real tap.
class GrownUpQuitButtonTest : public ParentalGateTest {
  protected:
    void SetUp() override {
        ParentalGateTest::SetUp();
        ASSERT_TRUE(eng->scenes().LoadSceneNow("ParentalGatePreview"));
        Step();
        button = engine::GameObject::Find("GrownUpQuitButton")->GetComponent<engine::Button>();
    }
    engine::Button* button = nullptr;
};

TEST_F(GrownUpQuitButtonTest, QuitsOnlyOnceTheGateIsPassed) {
    Tap(button);
    ParentalLockPanel* panel = OpenPanel();
    ASSERT_NE(panel, nullptr) << "the badge opens the gate";
    panel->OnButtonPressed(Cancel);
    Step();
    EXPECT_FALSE(eng->quitRequested());

    Tap(button);
    panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    Type(*panel, "2015");
    WaitOutShake(*panel);
    EXPECT_FALSE(eng->quitRequested());
    // Three digits decide nothing; the 0 that follows completes 2010, an age of 16, and starts
    // another shake.
    Type(*panel, "201");
    EXPECT_FALSE(eng->quitRequested());
    Type(*panel, "0");
    EXPECT_FALSE(eng->quitRequested()) << "2010 is too young as well";
    WaitOutShake(*panel);
    Type(*panel, "1975");
    EXPECT_TRUE(eng->quitRequested());
}

TEST_F(GrownUpQuitButtonTest, WithTheSwipeCardQuitsOnlyOnTheAskedSwipe) {
    engine::Button* swipeButton =
        engine::GameObject::Find("SwipeGateButton")->GetComponent<engine::Button>();
    // The wrong swipe goes first, so the quit flag is seen to be still down before the right swipe
    // raises it.
    for (bool right : {false, true}) {
        Tap(swipeButton);
        engine::GameObject* card = engine::GameObject::Find("ParentalLock");
        ASSERT_NE(card, nullptr);
        const auto asked = card->GetComponent<ParentalLock>()->direction;
        // Up is swapped for Down and everything else for Up, so the wrong swipe differs from the
        // asked one whatever the card asks: Left gives Up.
        const auto other = asked == engine::SwipeDirection::Up ? engine::SwipeDirection::Down
                                                               : engine::SwipeDirection::Up;
        TwoFingerSwipe(Towards(right ? asked : other));
        // Half a second for the card to go away. It closes after a wrong swipe as well, unlike the
        // keypad, which stays for another try, so the next round has to tap the button again.
        Step(30);
        EXPECT_EQ(engine::GameObject::Find("ParentalLock"), nullptr);
        EXPECT_EQ(eng->quitRequested(), right);
    }
}

}  // namespace
}  // namespace salon::testing
