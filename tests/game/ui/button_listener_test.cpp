/*
 * Checks how finger gestures become highlight, normal and select calls on a ButtonListener, using
 * a subclass that counts them. A new button ignores touches for a short while, so tests step a few
 * frames before the gesture, except the one that checks this delay.
 */
#include "game/ui/button_listener.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/ui/button_fixture.h"

using namespace salon;

namespace {

class RecordingButton : public ButtonListener {
  public:
    int highlighted = 0, normal = 0, selected = 0;
    void ButtonHighlighted() override { ++highlighted; }
    void ButtonNormal() override { ++normal; }
    void DidSelectButton() override { ++selected; }
};

class ButtonListenerTest : public salon::testing::ButtonTest {
  protected:
    glm::vec2 On() const { return ScreenOf({0, 0, 0}); }
    // Two units to the side, while the default box reaches only 0.5 from its centre.
    glm::vec2 Off() const { return ScreenOf({2, 0, 0}); }
};

TEST_F(ButtonListenerTest, AnswersAFingerThatWentDownOnIt) {
    // In the slide off and back, the press highlights, leaving gives normal, returning highlights
    // again and the lift selects: 2, 1, 1.
    struct Case {
        const char* what;
        bool downOn;
        std::vector<bool> movesOn;  // over the button or not, in order
        bool liftOn;
        int highlighted, normal, selected;
    } cases[] = {
        {"a tap", true, {}, true, 1, 0, 1},
        {"a slide off, lifted outside", true, {false}, false, 1, 1, 0},
        {"a slide off and back, lifted over it", true, {false, true}, true, 2, 1, 1},
        {"a slide about on it", true, {true, true}, true, 1, 0, 1},
        {"down elsewhere, slid over and lifted there", false, {true}, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* button = MakeButton<RecordingButton>("Button");
        // Three frames of 0.05 s make 0.15 s, past the 0.1 s delay.
        Frames(3);  // past the listening delay
        std::vector<glm::vec2> moves;
        for (bool on : c.movesOn) moves.push_back(on ? On() : Off());
        Gesture(c.downOn ? On() : Off(), moves, c.liftOn ? On() : Off());
        EXPECT_EQ(button->highlighted, c.highlighted);
        EXPECT_EQ(button->normal, c.normal);
        EXPECT_EQ(button->selected, c.selected);
        EXPECT_FALSE(button->touchInside);
        EXPECT_FALSE(button->isHighlighted);
        // The next case puts its button in the same place, and overlapping buttons both answer a
        // touch.
        engine::DestroyImmediate(button->gameObject());
    }
}

TEST_F(ButtonListenerTest, OverlappingButtonsAreBothSelectedByOneLift) {
    auto* front = MakeButton<RecordingButton>("Front", {0, 0, 0.5f});
    auto* back = MakeButton<RecordingButton>("Back");
    Frames(3);
    Gesture(On(), {}, On());
    EXPECT_EQ(front->selected, 1);
    EXPECT_EQ(back->selected, 1);
}

TEST_F(ButtonListenerTest, HearsNothingJustAfterBeingEnabled) {
    auto* button = MakeButton<RecordingButton>("Button");
    // The gesture's two frames take 0.1 s: both events come too early, but the button listens once
    // they are over.
    Gesture(On(), {}, On());
    EXPECT_EQ(button->highlighted + button->selected, 0);
    EXPECT_TRUE(button->listening()) << "from 0.1 s on";

    button->SetEnabled(false);
    button->SetEnabled(true);
    EXPECT_FALSE(button->listening()) << "each enabling waits again";
}

}  // namespace
