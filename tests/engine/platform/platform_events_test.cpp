/*
 * Checks how SDL events turn into engine input, pause and quit state, with no real mouse, touch
 * screen or keyboard. A test pushes SDL events into the queue and calls Step, which runs one
 * engine frame. The PlatformEvents object built in SetUp takes the events out there and passes
 * them on to Input and Engine, whose callbacks fill the two logs, fingers and pauses. Nothing is
 * seen before a Step, so the way events are grouped between steps is part of each test. The last
 * test uses a hidden window instead, to check that the screen size follows it.
 */
#include "engine/platform/platform_events.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input_replay.h"
#include "engine/platform/kiosk.h"
#include "engine/platform/window.h"

using namespace engine;

namespace {

// SDL's event queue without a window: pushed events come back out of the engine's input
// phase. Screen coordinates are pixels here, with a 640 x 480 screen.
class PlatformEventsTest : public testing::Test {
  protected:
    static constexpr float kDt = 1.0f / 60.0f;

    // The SDL queue belongs to the whole process, so it is emptied first, or events left by an
    // earlier test would show up in this one. Input is installed on the engine before
    // PlatformEvents, which takes both; the null pointer stands where the window test passes a
    // Window. The callbacks only append to the logs, so a test can compare the whole sequence at
    // its end.
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        engine_ = std::make_unique<Engine>(EngineConfig{.seed = 1, .screen = {640, 480, 96}});
        input_ = &Input::Install(*engine_);
        events_ = std::make_unique<PlatformEvents>(*engine_, *input_, nullptr);
        input_->fingerDown.Subscribe([this](int f, glm::vec2 p) { Note("down", f, p); });
        input_->fingerMove.Subscribe([this](int f, glm::vec2 p) { Note("move", f, p); });
        input_->fingerUp.Subscribe([this](int f, glm::vec2 p, float) { Note("up", f, p); });
        engine_->applicationPauseChanged.Subscribe([this](bool p) { pauses.push_back(p); });
    }
    // PlatformEvents was given references to the engine and its input, so it goes first. SDL
    // counts subsystem starts, and this quit matches the one in SetUp.
    void TearDown() override {
        events_.reset();
        engine_.reset();
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }

    // Writes one entry such as "down 0 100,429": the kind, the finger index, then x and y. The
    // cast drops fractions, so a test can compare whole pixels as text.
    void Note(const char* what, int finger, glm::vec2 p) {
        fingers.push_back(std::string(what) + " " + std::to_string(finger) + " " +
                          std::to_string(static_cast<int>(p.x)) + "," +
                          std::to_string(static_cast<int>(p.y)));
    }
    // SDL copies the event into its queue, so passing the address of the local copy is enough. The
    // result is 1 when the event was queued, 0 when a filter dropped it and negative on an error.
    // A failure here returns from Push only; the calling test runs on.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static void PushWindow(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = id;
        Push(e);
    }
    // The position is in SDL's window pixels, with y counted down from the top. The value of which
    // names the mouse; SDL_TOUCH_MOUSEID there marks a click that SDL made out of a touch.
    static void PushMouseButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT,
                                Uint32 which = 0) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = button;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        Push(e);
    }
    static void PushMouseMotion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        Push(e);
    }
    // SDL gives touch positions as fractions of the window from 0 to 1, with y counted down,
    // unlike the pixels of the mouse. The device is the same for each event, so only the finger id
    // tells touches apart.
    static void PushTouch(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Push(e);
    }
    static void PushKey(bool down, SDL_Keycode key, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = key;
        e.key.repeat = repeat ? 1 : 0;
        Push(e);
    }
    void Step() { engine_->Step(kDt); }

    std::unique_ptr<Engine> engine_;
    Input* input_ = nullptr;
    std::unique_ptr<PlatformEvents> events_;
    std::vector<std::string> fingers;
    // One entry for each pause notification, so a repeated true or false would show as an extra
    // element.
    std::vector<bool> pauses;
};

// A row of window events and what they should lead to. An empty expected list means that no
// notification at all may arrive.
struct PauseCase {
    const char* name;
    std::vector<SDL_WindowEventID> events;
    /// Pause notifications, in order.
    std::vector<bool> expected;
    bool pausedAtEnd;
};

class PlatformEventsPause : public PlatformEventsTest,
                            public testing::WithParamInterface<PauseCase> {};

// Each event gets a frame of its own, so a notification can't be lost or merged because two events
// met in one step. The final state is checked apart from the notifications, as both could go wrong
// alone.
TEST_P(PlatformEventsPause, NotifiesEachChangeOnce) {
    for (SDL_WindowEventID id : GetParam().events) {
        PushWindow(id);
        Step();
    }
    EXPECT_EQ(pauses, GetParam().expected);
    EXPECT_EQ(engine_->applicationPaused(), GetParam().pausedAtEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlatformEventsPause,
    testing::Values(PauseCase{"minimize_restore",
                              {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
                              {true, false},
                              false},
                    PauseCase{"focus_lost_gained",
                              {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
                              {true, false},
                              false},
                    // Restored but still without focus stays paused until focus comes back.
                    PauseCase{"minimize_then_unfocus",
                              {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST,
                               SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED},
                              {true, false},
                              false},
                    PauseCase{"restore_while_running", {SDL_WINDOWEVENT_RESTORED}, {}, false},
                    PauseCase{"minimized_only", {SDL_WINDOWEVENT_MINIMIZED}, {true}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The second step has to read the queue even though the window is minimized, or the restore would
// never be noticed.
TEST_F(PlatformEventsTest, MinimizedStopsTheLoopUntilRestored) {
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    Step();
    EXPECT_TRUE(events_->minimized());
    PushWindow(SDL_WINDOWEVENT_RESTORED);
    Step();
    EXPECT_FALSE(events_->minimized());
}

// SDL counts y down from the top and the engine counts it up from the bottom, so a mouse row
// becomes 479 - y on the 480 pixel high screen: 50 gives 429, 60 gives 419 and 70 gives 409.
TEST_F(PlatformEventsTest, LeftMouseButtonIsFingerZeroFromTheLowerLeft) {
    PushMouseMotion(10, 10);  // hovering moves no finger
    PushMouseButton(true, 100, 50);
    Step();
    EXPECT_TRUE(input_->primaryPointerPressed());
    // Press, move and release each get a step, because pressed and released are asked for right
    // after the frame in which they happen.
    PushMouseMotion(120, 60);
    Step();
    PushMouseButton(false, 130, 70);
    Step();
    EXPECT_TRUE(input_->primaryPointerReleased());
    EXPECT_EQ(fingers,
              (std::vector<std::string>{"down 0 100,429", "move 0 120,419", "up 0 130,409"}));
}

// SDL can report one touch both as a finger and as a left click. Taking the click too would count
// that touch as two fingers.
TEST_F(PlatformEventsTest, OtherButtonsAndTouchMadeClicksAreNotFingers) {
    PushMouseButton(true, 100, 50, SDL_BUTTON_RIGHT);
    PushMouseButton(true, 100, 50, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    Step();
    EXPECT_TRUE(fingers.empty());
    EXPECT_FALSE(input_->primaryPointerHeld());
}

// A fraction becomes x * 640 and (1 - y) * 480, so 0.25, 0.25 lands on 160,360 and 0, 1 on 0,0.
// Touch 77 takes index 0 and 99 takes 1. Once 77 is lifted, 55 gets the free 0, while 99 keeps its
// 1 throughout.
TEST_F(PlatformEventsTest, TouchesTakeTheLowestFreeFingerIndex) {
    PushTouch(SDL_FINGERDOWN, 77, 0.25f, 0.25f);
    PushTouch(SDL_FINGERDOWN, 99, 0.5f, 0.5f);
    Step();
    EXPECT_EQ(input_->fingerCount(), 2);
    PushTouch(SDL_FINGERMOTION, 99, 0.75f, 0.5f);
    PushTouch(SDL_FINGERUP, 77, 0.25f, 0.25f);
    Step();
    PushTouch(SDL_FINGERDOWN, 55, 0.0f, 1.0f);
    Step();
    EXPECT_EQ(fingers, (std::vector<std::string>{"down 0 160,360", "down 1 320,240",
                                                 "move 1 480,240", "up 0 160,360", "down 0 0,0"}));
}

// Id 5 never went down, so it has no finger index under which a move or a lift could be reported.
TEST_F(PlatformEventsTest, UnknownTouchLiftsAndMovesAreIgnored) {
    PushTouch(SDL_FINGERMOTION, 5, 0.5f, 0.5f);
    PushTouch(SDL_FINGERUP, 5, 0.5f, 0.5f);
    Step();
    EXPECT_TRUE(fingers.empty());
}

// Mouse and touches share one set of indices: the held button has 0, so the touch gets 1. Losing
// focus reports an up for both at their last positions, because the real lifts may go to another
// window.
TEST_F(PlatformEventsTest, LosingFocusLiftsHeldFingers) {
    PushMouseButton(true, 100, 50);
    PushTouch(SDL_FINGERDOWN, 77, 0.5f, 0.5f);
    Step();
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    Step();
    EXPECT_EQ(input_->fingerCount(), 0);
    PushMouseButton(false, 100, 50);  // the lift arrives late: nothing more happens
    Step();
    EXPECT_EQ(fingers, (std::vector<std::string>{"down 0 100,429", "down 1 320,240", "up 0 100,429",
                                                 "up 1 320,240"}));
}

TEST_F(PlatformEventsTest, KeysReachTheInputWithoutRepeats) {
    int f11Downs = 0;
    // The comparison adds 1 for F11 and 0 for another key, so the repeat pushed below would make
    // the count 2.
    input_->keyDown.Subscribe([&](int key) { f11Downs += key == SDLK_F11; });
    PushKey(true, SDLK_ESCAPE);
    PushKey(true, SDLK_F11);
    PushKey(true, SDLK_F11, true);
    Step();
    EXPECT_TRUE(input_->backKeyDown());
    EXPECT_EQ(f11Downs, 1);
    PushKey(false, SDLK_ESCAPE);
    Step();
    EXPECT_TRUE(input_->GetKeyUp(SDLK_ESCAPE));
}

TEST_F(PlatformEventsTest, CloseRequestsQuit) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    Push(e);
    Step();
    EXPECT_TRUE(events_->quitRequested());
}

// The replay is given only the Input, yet its close must arrive at quitRequested just as SDL_QUIT
// does. An event written for frame 1 has no effect in the first step and shows after the second.
TEST_F(PlatformEventsTest, AReplaysCloseIsTheWindowsCloseInTheNextFrame) {
    InputReplay replay;
    ASSERT_TRUE(replay.LoadText(R"({"frame": 1, "event": "close"})")) << replay.error();
    replay.Play(*input_);
    Step();
    EXPECT_FALSE(events_->quitRequested());
    Step();
    EXPECT_TRUE(events_->quitRequested());
}

// Two equal rounds tell "logged once" from "logged each time". The key subscriber sees only what
// gets past the guard, so its list must hold the a key twice and nothing else.
TEST_F(PlatformEventsTest, AKioskIgnoresTheCloseTheBackKeyAndF11EachLoggedOnce) {
    LogCapture log;
    Kiosk::Guard(*input_, *events_);
    std::vector<int> keys;
    input_->keyDown.Subscribe([&](int key) { keys.push_back(key); });
    for (int round = 0; round < 2; ++round) {
        SDL_Event close{};
        close.type = SDL_QUIT;
        Push(close);
        PushKey(true, SDLK_ESCAPE);
        PushKey(true, SDLK_F11);
        PushKey(true, SDLK_a);
        input_->InjectKeyDown(SDLK_AC_BACK);  // as a replay would, past the platform
        Step();
        EXPECT_FALSE(events_->quitRequested());
        EXPECT_FALSE(input_->backKeyHeld());
        // Escape and a are let go, so the next round presses them anew.
        PushKey(false, SDLK_ESCAPE);
        PushKey(false, SDLK_a);
        Step();
    }
    EXPECT_EQ(keys, (std::vector<int>{SDLK_a, SDLK_a})) << "other keys still arrive";
    for (const char* what : {"closing the window is ignored", "Escape is ignored", "F11 is ignored",
                             "AC Back is ignored"}) {
        int count = 0;
        for (const LogEntry& e : log.entries()) count += e.message.find(what) != std::string::npos;
        EXPECT_EQ(count, 1) << what;
    }
}

TEST(PlatformEventsWindow, ScreenFollowsTheWindowsPixelSize) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* handle = SDL_CreateWindow("test", 0, 0, 320, 200, SDL_WINDOW_HIDDEN);
    ASSERT_NE(handle, nullptr) << SDL_GetError();
    {
        // The block ends the events, the engine and the window wrapper before the SDL window they
        // use is destroyed.
        Window window(handle);
        Engine engine(EngineConfig{.seed = 1, .screen = {1280, 800, 96}});
        Input& input = Input::Install(engine);
        // Building PlatformEvents with a window already replaces the configured 1280 x 800 by the
        // window's 320 x 200, with no step in between. A later resize is picked up by the next
        // step.
        PlatformEvents events(engine, input, &window);
        EXPECT_EQ(engine.screen().width, 320);
        EXPECT_EQ(engine.screen().height, 200);
        EXPECT_GT(engine.screen().dpi, 0.0f);

        SDL_SetWindowSize(handle, 640, 400);
        engine.Step(1.0f / 60.0f);
        EXPECT_EQ(engine.screen().width, 640);
        EXPECT_EQ(engine.screen().height, 400);
    }
    SDL_DestroyWindow(handle);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
