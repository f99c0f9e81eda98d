/*
 * Feeds finger and key events into the input system and checks both the events it raises and the
 * state it reports. Injected events wait in a queue until the engine steps, so a test injects,
 * calls Step and then compares. The fixture subscribes to the finger and swipe events before the
 * test body runs and turns them into lines of text, which lets one comparison cover kind, finger,
 * position and order. Some tests step again with nothing injected, to see which state lasts a
 * single frame.
 */
#include "engine/input/input.h"

#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// Records every finger and swipe event as a line of text, in the order raised.
class InputTest : public testing::Test {
  protected:
    InputTest() : input(Input::Install(eng)) {
        input.fingerDown.Subscribe([this](int i, glm::vec2 p) { Note("down", i, p); });
        input.fingerMove.Subscribe([this](int i, glm::vec2 p) { Note("move", i, p); });
        input.fingerUp.Subscribe([this](int i, glm::vec2 p, float held) {
            Note("up", i, p);
            lastHeld = held;
        });
        input.twoFingerSwipe.Subscribe([this](SwipeDirection d) {
            events.push_back(std::string("swipe ") + SwipeDirectionName(d));
        });
    }
    void Note(const char* what, int i, glm::vec2 p) {
        // The casts cut coordinates to whole pixels, so 110.9 would read as 110.
        events.push_back(std::string(what) + " " + std::to_string(i) + " " +
                         std::to_string(static_cast<int>(p.x)) + "," +
                         std::to_string(static_cast<int>(p.y)));
    }
    void Step() { eng.Step(kDt); }

    // Must stay above input: members are built in the order declared, and the constructor hands
    // eng to Install.
    Engine eng;  // 1280 x 800
    Input& input;
    std::vector<std::string> events;
    // Starts at a value that neither held-time check expects, so a missing up event can't pass for
    // a hold of zero seconds.
    float lastHeld = -1.0f;
};

TEST_F(InputTest, InstallIsIdempotentAndCurrentFindsIt) {
    EXPECT_EQ(&Input::Install(eng), &input);
    EXPECT_EQ(Input::Current(), &input);
}

TEST_F(InputTest, EventsWaitForTheInputPhaseAndArriveInOrder) {
    input.InjectFingerDown(0, {100, 200});
    input.InjectFingerMove(0, {110, 200});
    input.InjectFingerUp(0, {120, 210});
    // Injecting alone changes nothing: neither the raised events nor the polled state move before
    // the step.
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(input.IsFingerDown(0));
    Step();
    EXPECT_EQ(events,
              (std::vector<std::string>{"down 0 100,200", "move 0 110,200", "up 0 120,210"}));
}

TEST_F(InputTest, MoveWithoutMotionIsNotRaised) {
    input.InjectFingerDown(0, {100, 200});
    // Repeats the position the down event set in this same step, and the next step repeats it once
    // more. Just the move to x = 101 differs from the last known position.
    input.InjectFingerMove(0, {100, 200});
    Step();
    input.InjectFingerMove(0, {100, 200});
    input.InjectFingerMove(0, {101, 200});
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"down 0 100,200", "move 0 101,200"}));
}

TEST_F(InputTest, PreviousPositionIsWhereTheFingerWasAtTheLastInputPhase) {
    input.InjectFingerDown(1, {100, 100});
    Step();
    EXPECT_EQ(input.GetFingerPosition(1), glm::vec2(100, 100));
    EXPECT_EQ(input.GetFingerPreviousPosition(1), glm::vec2(100, 100));

    std::vector<glm::vec2> seenInHandler;
    // Polls from inside the handler. The position is already that of the event being raised, while
    // the previous position stays at 100,100 for both moves of the frame.
    input.fingerMove.Subscribe([&](int i, glm::vec2) {
        seenInHandler.push_back(input.GetFingerPosition(i));
        seenInHandler.push_back(input.GetFingerPreviousPosition(i));
    });
    input.InjectFingerMove(1, {110, 100});
    input.InjectFingerMove(1, {130, 90});
    Step();
    EXPECT_EQ(input.GetFingerPosition(1), glm::vec2(130, 90));
    EXPECT_EQ(input.GetFingerPreviousPosition(1), glm::vec2(100, 100));
    EXPECT_EQ(seenInHandler,
              (std::vector<glm::vec2>{{110, 100}, {100, 100}, {130, 90}, {100, 100}}));

    // A step without events lets the previous position catch up with the current one.
    Step();
    EXPECT_EQ(input.GetFingerPreviousPosition(1), glm::vec2(130, 90));
}

TEST_F(InputTest, SecondsHeldIsEngineTimeBetweenDownAndUp) {
    input.InjectFingerDown(0, {10, 10});
    Step();  // frame 1
    // The down lands in frame 1 and the up in frame 31, so the hold is 31 - 1 = 30 frames, or half
    // a second.
    for (int i = 0; i < 29; ++i) Step();
    input.InjectFingerUp(0, {10, 10});
    Step();  // frame 31
    EXPECT_NEAR(lastHeld, 30 * kDt, 1e-5f);

    input.InjectFingerDown(0, {10, 10});
    // Down and up share one input phase, so no engine time passes between them.
    input.InjectFingerUp(0, {10, 10});
    Step();
    EXPECT_FLOAT_EQ(lastHeld, 0.0f);
}

TEST_F(InputTest, PrimaryPointerIsFingerZero) {
    input.InjectFingerDown(1, {5, 5});
    Step();
    EXPECT_FALSE(input.primaryPointerHeld());
    input.InjectFingerDown(0, {640, 400});
    Step();
    EXPECT_TRUE(input.primaryPointerHeld());
    EXPECT_TRUE(input.primaryPointerPressed());
    EXPECT_EQ(input.pointerPosition(), glm::vec2(640, 400));
    Step();
    EXPECT_FALSE(input.primaryPointerPressed());
    input.InjectFingerUp(0, {650, 410});
    Step();
    EXPECT_FALSE(input.primaryPointerHeld());
    EXPECT_TRUE(input.primaryPointerReleased());
    EXPECT_EQ(input.pointerPosition(), glm::vec2(650, 410));
}

TEST_F(InputTest, MultiTouchOffTracksOnlyTheFirstFingerDown) {
    input.SetMultiTouchEnabled(false);
    input.InjectFingerDown(0, {100, 100});
    // Finger 0 is already down, so finger 1 is ignored along with its move and its up: none of the
    // three reaches the event list.
    input.InjectFingerDown(1, {300, 300});
    input.InjectFingerMove(1, {310, 300});
    input.InjectFingerMove(0, {120, 100});
    input.InjectFingerUp(1, {310, 300});
    Step();
    EXPECT_FALSE(input.IsFingerDown(1));
    EXPECT_EQ(input.fingerCount(), 1);
    input.InjectFingerUp(0, {120, 100});
    input.InjectFingerDown(1, {50, 50});  // alone now, so it counts
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"down 0 100,100", "move 0 120,100", "up 0 120,100",
                                                "down 1 50,50"}));
}

TEST_F(InputTest, EventsInjectedByAHandlerWaitForTheNextFrame) {
    input.fingerDown.Subscribe([&](int i, glm::vec2 p) {
        // The test on i stops the injected finger 1 from injecting yet another event when its own
        // down is raised.
        if (i == 0) input.InjectFingerDown(1, p);
    });
    input.InjectFingerDown(0, {1, 2});
    Step();
    EXPECT_EQ(input.fingerCount(), 1);
    Step();
    EXPECT_TRUE(input.IsFingerDown(1));
}

TEST_F(InputTest, FingerIndexOutOfRangeIsDroppedWithAWarning) {
    LogCapture log;
    // Valid indexes run from 0 to kMaxFingers - 1, so this is the first one too high.
    input.InjectFingerDown(Input::kMaxFingers, {1, 1});
    input.InjectFingerDown(-1, {1, 1});
    Step();
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(log.Contains("finger index", LogLevel::Warning));
    // Asking about a bad index gives the zero position instead of failing.
    EXPECT_EQ(input.GetFingerPosition(-1), glm::vec2(0.0f));
}

TEST_F(InputTest, KeysAreDownForOneFrameHeldUntilUpAndDoNotRepeat) {
    std::vector<int> downs;
    input.keyDown.Subscribe([&](int key) { downs.push_back(key); });
    input.InjectKeyDown(SDLK_F3);
    // A second down with no up between them, as a held key sends; downs must still end with one
    // entry.
    input.InjectKeyDown(SDLK_F3);
    Step();
    EXPECT_TRUE(input.GetKeyDown(SDLK_F3));
    EXPECT_TRUE(input.GetKey(SDLK_F3));
    Step();
    EXPECT_FALSE(input.GetKeyDown(SDLK_F3));
    EXPECT_TRUE(input.GetKey(SDLK_F3));
    input.InjectKeyUp(SDLK_F3);
    Step();
    EXPECT_TRUE(input.GetKeyUp(SDLK_F3));
    EXPECT_FALSE(input.GetKey(SDLK_F3));
    // The braces make a list holding one key, not a vector of SDLK_F3 zeros.
    EXPECT_EQ(downs, std::vector<int>{SDLK_F3});
}

TEST_F(InputTest, EscapeIsTheBackKey) {
    input.InjectKeyDown(SDLK_ESCAPE);
    Step();
    EXPECT_TRUE(input.backKeyDown());
    EXPECT_TRUE(input.backKeyHeld());
    Step();
    EXPECT_FALSE(input.backKeyDown());
    EXPECT_TRUE(input.backKeyHeld());
    input.InjectKeyUp(SDLK_ESCAPE);
    // Another key goes down in the very frame Escape is released, and must not count as back.
    input.InjectKeyDown(SDLK_1);
    Step();
    EXPECT_FALSE(input.backKeyHeld());
    EXPECT_FALSE(input.backKeyDown());
}

}  // namespace
