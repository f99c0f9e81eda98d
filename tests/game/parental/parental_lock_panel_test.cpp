// The keypad gate as the prefab builds it: a birth year typed on its keys passes or fails by
// the age it gives, delete and cancel do what they say, a shake refuses for a while, and a
// turn of the device switches the arrangement and clears the digits.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "gate_fixture.h"

namespace salon::testing {
namespace {

using State = ParentalLockPanel::State;

// Drives the keypad panel without a ParentalGate around it, so Success and Failure stay put until
// the test itself calls Shake, Show or Hide. SetUp leaves the panel in Showing with an empty row.
class PanelTest : public GateTest {
  protected:
    void SetUp() override {
        GateTest::SetUp();
        engine::GameObject* root = engine::Resources::Instantiate("Prefabs/ParentalGate");
        ASSERT_NE(root, nullptr);
        panel = root->GetComponent<ParentalLockPanel>();
        ASSERT_NE(panel, nullptr);
        panel->currentYear = [] { return kThisYear; };
        // The listener and the year go in before Show, so that the change from Hidden to Showing
        // is recorded and no digit is judged by the real date.
        panel->SetStateChangeListener(&listener);
        panel->Show();
        Step();
    }

    // Types a string of digits in which '<' presses Delete: "17<980" types 1 and 7, takes the 7
    // back and goes on with 980, which leaves 1980.
    void Type(const std::string& keys) {
        for (char k : keys) panel->OnButtonPressed(k == '<' ? Delete : k - '0');
    }
    // Searches the selected arrangement only, so after a turn of the device the same id gives the
    // key of the other card. An unknown id gives null, which Tap reports as a failure.
    const engine::Button* Key(int id) const {
        for (const ParentalLockButton* b : panel->selectedLayout()->Buttons())
            if (b->_id == id) return b->_button.get();
        return nullptr;
    }

    engine::LogCapture log;  // from before the prefab is made
    ParentalLockPanel* panel = nullptr;
    RecordingListener listener;
};

TEST_F(PanelTest, ShowingOpensTheLandscapeCardWithItsTextsAndEmptyFields) {
    for (const engine::LogEntry& e : log.entries())
        EXPECT_LT(e.level, engine::LogLevel::Warning) << e.message;
    EXPECT_EQ(listener.changes, (decltype(listener.changes){{State::Hidden, State::Showing}}));
    const ParentalLockLayout* layout = panel->selectedLayout();
    ASSERT_EQ(layout, &panel->_landscapeLayout);
    EXPECT_FALSE(panel->_portraitLayout._root->activeSelf());
    EXPECT_TRUE(layout->_canvas->enabled() && layout->_overlay->activeSelf());
    EXPECT_EQ(layout->Buttons().size(), 12u) << "cancel and eleven keys";
    EXPECT_EQ(DigitsShown(*panel), "____");
    EXPECT_EQ(layout->_hi->text(), panel->Title());
    for (const engine::Text* text :
         {layout->_hi.get(), layout->_information.get(), layout->_instructions.get()})
        EXPECT_FALSE(text->text().empty()) << text->name();
}

// A four-digit year and the state the panel must be in as soon as its last digit is pressed.
struct YearCase {
    const char* year;
    State outcome;
};

// The age is simply 2026 minus the year, with no month or day, and both ends of 18 to 100 pass.
// 2031 gives -5 and 0000 gives 2026, so both fall outside.
TEST_F(PanelTest, TheFourthDigitDecidesByTheAgeTheYearGives) {
    const YearCase cases[] = {
        {"1990", State::Success},  // 36
        {"2008", State::Success},  // 18, the youngest let through
        {"1926", State::Success},  // 100, the oldest
        {"2009", State::Failure},  // 17
        {"1925", State::Failure},  // 101
        {"2031", State::Failure},  // not born yet
        {"0000", State::Failure},
    };
    for (const YearCase& c : cases) {
        SCOPED_TRACE(c.year);
        // One panel serves all the cases. The last year is still in the row and the keys are off,
        // so the digits are cleared and Show makes the keys work again.
        panel->ResetDigits();
        panel->Show();
        Type(std::string(c.year).substr(0, 3));
        EXPECT_EQ(panel->CurrentState(), State::Showing) << "three digits decide nothing";
        Type(std::string(1, c.year[3]));
        EXPECT_EQ(panel->CurrentState(), c.outcome);
        EXPECT_EQ(DigitsShown(*panel), c.year);
        EXPECT_FALSE(Key(5)->interactable()) << "keys wait for the next Show";
        Type("5<");
        EXPECT_EQ(DigitsShown(*panel), c.year) << "and do nothing until then";
    }
}

TEST_F(PanelTest, DeleteTakesBackTheLastDigitAndDoesNothingOnAnEmptyRow) {
    Type("<");
    EXPECT_EQ(DigitsShown(*panel), "____");
    // currentDigit is 0 on an empty row, and a delete there must not take it lower, or the next
    // digit would miss the first field.
    EXPECT_EQ(panel->currentDigit(), 0);
    Type("19<");
    EXPECT_EQ(DigitsShown(*panel), "1___");
    // One digit and three deletes: the first empties the row and the other two must do nothing.
    Type("<<<");
    EXPECT_EQ(DigitsShown(*panel), "____");
    Type("17<980");
    EXPECT_EQ(DigitsShown(*panel), "1980");
    EXPECT_EQ(panel->CurrentState(), State::Success);
}

TEST_F(PanelTest, TheKeysOnScreenTypeAndTheCrossCancels) {
    // The second 0 checks that a key takes two presses in a row. Stopping at three digits keeps
    // the year undecided, so Delete still works.
    for (int id : {2, 0, 0}) Tap(Key(id));
    EXPECT_EQ(DigitsShown(*panel), "200_");
    Tap(Key(Delete));
    EXPECT_EQ(DigitsShown(*panel), "20__");
    Tap(Key(Cancel));
    EXPECT_EQ(panel->CurrentState(), State::Cancelled);
    EXPECT_EQ(listener.changes.back(), std::make_pair(State::Showing, State::Cancelled));
    // Cancelling is only a state of the panel; taking the card off the screen is a separate call,
    // made here by the test.
    panel->Hide();
    EXPECT_FALSE(panel->selectedLayout()->_canvas->enabled());
    EXPECT_FALSE(panel->selectedLayout()->_overlay->activeSelf());
}

TEST_F(PanelTest, AShakeIgnoresKeysMovesThePanelAndEndsWhereItBegan) {
    Type("2020");
    ASSERT_EQ(panel->CurrentState(), State::Failure);
    engine::Transform* card = panel->selectedLayout()->_background.get();
    const glm::vec3 before = card->localPosition();
    panel->Shake();
    // Neither key may act during the shake: the 1 must not be typed and the delete must not take
    // back the last 0.
    Type("1<");
    EXPECT_EQ(DigitsShown(*panel), "2020");
    bool moved = false;
    // The cast drops the part frame, so the loop stays inside the shake: 0.51 seconds would be
    // 30.6 frames and give 30. The two steps after the loop carry it past the end.
    const int frames = static_cast<int>(panel->_shakeDurationSeconds / kDt);
    for (int i = 0; i < frames; ++i) {
        Step();
        ASSERT_EQ(panel->CurrentState(), State::Shaking) << "frame " << i;
        // Gathered over all the frames, since a swinging card may be back at its starting point in
        // any single one.
        moved = moved || card->localPosition().x != before.x;
    }
    EXPECT_TRUE(moved);
    Step(2);
    EXPECT_EQ(panel->CurrentState(), State::ShakingFinished);
    // The position must match exactly; a small offset left over would add up from shake to shake
    // and move the card away.
    EXPECT_EQ(card->localPosition(), before);
}

TEST_F(PanelTest, TurningTheDeviceSwitchesTheArrangementAndClearsTheDigits) {
    Type("19");
    // Taller than wide, so the portrait arrangement is chosen; the panel gets one frame to notice.
    SetScreen(800, 1280);
    Step();
    const ParentalLockLayout* layout = panel->selectedLayout();
    ASSERT_EQ(layout, &panel->_portraitLayout);
    // The old arrangement has to be switched off, so that only one set of keys is on screen.
    EXPECT_FALSE(panel->_landscapeLayout._root->activeSelf());
    EXPECT_TRUE(layout->_canvas->enabled());
    EXPECT_EQ(DigitsShown(*panel), "____");
    EXPECT_EQ(layout->_hi->text(), panel->Title());
    // The 7 lands in the first field, which shows that the typing position went back to the start
    // along with the digits on screen.
    Tap(Key(7));
    EXPECT_EQ(DigitsShown(*panel), "7___") << "the portrait keys work";
}

}  // namespace
}  // namespace salon::testing
