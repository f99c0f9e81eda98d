/*
 * Reads recorded finger and key events from text with one JSON object per line, and plays them
 * into the engine's input on the frames they name. The loading tests check that a bad line rejects
 * the whole text, with an error that gives the source, the line and the problem, and that accepted
 * lines become events in order. The last test goes the whole way: load the text, hand it to an
 * installed Input with Play, then step the engine so that the events reach the subscribers. Frames
 * count from 1, the first step, which is why 0 is refused.
 */
#include "engine/input/input_replay.h"

#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/input/input.h"

using namespace engine;

namespace {

// The name becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores. expectedError is a piece of the message, not all of it.
struct BadReplay {
    const char* name;
    const char* text;
    const char* expectedError;
};

class InputReplayErrors : public testing::TestWithParam<BadReplay> {};

TEST_P(InputReplayErrors, NameTheLineAndTheProblem) {
    const BadReplay& c = GetParam();
    InputReplay replay;
    const std::string good = "{\"frame\": 1, \"event\": \"down\", \"x\": 1, \"y\": 2}\n";
    EXPECT_FALSE(replay.LoadText(good + "\n" + c.text, "drag.jsonl"));
    EXPECT_NE(replay.error().find("drag.jsonl line 3: "), std::string::npos) << replay.error();
    EXPECT_NE(replay.error().find(c.expectedError), std::string::npos) << replay.error();
    // The first line was valid, yet its event must not stay: a replay loads whole or not at all.
    EXPECT_TRUE(replay.events().empty());
}

// The big numbers guard against checking too late. Finger 4294967296 is 2^32 and would become 0, a
// valid finger, if cut to 32 bits first. 1e39 and -3.5e38 are fine as doubles but lie beyond the
// largest float, about 3.4e38, so they would turn infinite as coordinates.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputReplayErrors,
    testing::Values(
        BadReplay{"not_json", "{\"frame\": 2, \"event\": ", "not a JSON object"},
        BadReplay{"array", "[1, 2]", "not a JSON object"},
        BadReplay{"missing_frame", "{\"event\": \"down\", \"x\": 1, \"y\": 2}", "\"frame\""},
        BadReplay{"frame_zero", "{\"frame\": 0, \"event\": \"down\", \"x\": 1, \"y\": 2}",
                  "\"frame\""},
        BadReplay{"unknown_event", "{\"frame\": 2, \"event\": \"tap\", \"x\": 1, \"y\": 2}",
                  "\"event\" must be one of"},
        BadReplay{"missing_y", "{\"frame\": 2, \"event\": \"move\", \"x\": 1}", "\"y\""},
        BadReplay{"text_x", "{\"frame\": 2, \"event\": \"move\", \"x\": \"1\", \"y\": 2}", "\"x\""},
        BadReplay{"finger_out_of_range",
                  "{\"frame\": 2, \"event\": \"up\", \"finger\": 10, \"x\": 1, \"y\": 2}",
                  "\"finger\""},
        BadReplay{"finger_past_32_bits",
                  "{\"frame\": 2, \"event\": \"down\", \"finger\": 4294967296, \"x\": 1, "
                  "\"y\": 2}",
                  "\"finger\" must be"},
        BadReplay{"finger_past_64_bits",
                  "{\"frame\": 2, \"event\": \"down\", \"finger\": 18446744073709551615, "
                  "\"x\": 1, \"y\": 2}",
                  "\"finger\" must be"},
        BadReplay{"x_past_float_range",
                  "{\"frame\": 2, \"event\": \"move\", \"x\": 1e39, \"y\": 2}",
                  "\"x\" must be a finite number"},
        BadReplay{"y_past_float_range",
                  "{\"frame\": 2, \"event\": \"move\", \"x\": 1, \"y\": -3.5e38}",
                  "\"y\" must be a finite number"},
        BadReplay{"unknown_key", "{\"frame\": 2, \"event\": \"keydown\", \"key\": \"Escpe\"}",
                  "unknown key name \"Escpe\""},
        BadReplay{"fractional_frame", "{\"frame\": 0.5, \"event\": \"keyup\", \"key\": \"A\"}",
                  "\"frame\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InputReplay, FrameNumbersMustNotGoDown) {
    InputReplay replay;
    // Given no source name, the message says "replay" instead. Only going down is refused; several
    // events may share a frame, as the tests below do.
    EXPECT_FALSE(
        replay.LoadText("{\"frame\": 5, \"event\": \"keydown\", \"key\": \"A\"}\n"
                        "{\"frame\": 4, \"event\": \"keyup\", \"key\": \"A\"}\n"));
    EXPECT_NE(replay.error().find("replay line 2: frame 4 comes after frame 5"), std::string::npos)
        << replay.error();
}

TEST(InputReplay, ParsesFingersKeysAndSkipsCommentsAndBlankLines) {
    InputReplay replay;
    // Mixes what a hand-edited file may hold: a comment, a blank line, a Windows line ending and a
    // last line without a line break. Six lines leave four events.
    ASSERT_TRUE(
        replay.LoadText("# a tap, then the back key\n"
                        "{\"frame\": 3, \"event\": \"down\", \"x\": 640.5, \"y\": 400}\n"
                        "\n"
                        "{\"frame\": 3, \"event\": \"up\", \"finger\": 2, \"x\": 1, \"y\": 2}\r\n"
                        "{\"frame\": 9, \"event\": \"keydown\", \"key\": \"Escape\"}\n"
                        "{\"frame\": 9, \"event\": \"keyup\", \"key\": \"F11\"}"))
        << replay.error();
    ASSERT_EQ(replay.events().size(), 4u);
    const auto& e = replay.events();
    EXPECT_EQ(e[0].kind, ReplayEvent::Kind::FingerDown);
    // The line names no finger, which means finger 0.
    EXPECT_EQ(e[0].finger, 0);
    EXPECT_EQ(e[0].position, glm::vec2(640.5f, 400));
    EXPECT_EQ(e[1].finger, 2);
    EXPECT_EQ(e[2].key, SDLK_ESCAPE);
    EXPECT_EQ(e[3].kind, ReplayEvent::Kind::KeyUp);
    EXPECT_EQ(e[3].key, SDLK_F11);
    EXPECT_EQ(replay.lastFrame(), 9u);
}

TEST(InputReplay, MissingFileIsAnError) {
    InputReplay replay;
    EXPECT_FALSE(replay.LoadFile("/nonexistent/replay.jsonl"));
    EXPECT_NE(replay.error().find("/nonexistent/replay.jsonl"), std::string::npos);
}

TEST(InputReplay, ReplayedDragArrivesOnItsFrames) {
    Engine eng;
    Input& input = Input::Install(eng);
    std::vector<std::string> seen;
    // Starts at a value no real hold time can have, so a release that never arrives cannot pass
    // for one.
    float held = -1.0f;
    // Looks up the frame when a handler runs, so each entry in seen records the frame on which the
    // event arrived.
    auto frame = [&] { return std::to_string(eng.time().frameCount()); };
    input.fingerDown.Subscribe([&](int, glm::vec2 p) { seen.push_back(frame() + " down"); });
    input.fingerMove.Subscribe([&](int, glm::vec2 p) {
        seen.push_back(frame() + " move " + std::to_string(static_cast<int>(p.x)));
    });
    input.fingerUp.Subscribe([&](int, glm::vec2, float h) {
        seen.push_back(frame() + " up");
        held = h;
    });

    InputReplay replay;
    ASSERT_TRUE(
        replay.LoadText("{\"frame\": 2, \"event\": \"down\", \"x\": 100, \"y\": 300}\n"
                        "{\"frame\": 3, \"event\": \"move\", \"x\": 150, \"y\": 300}\n"
                        "{\"frame\": 4, \"event\": \"move\", \"x\": 200, \"y\": 300}\n"
                        "{\"frame\": 4, \"event\": \"move\", \"x\": 250, \"y\": 300}\n"
                        "{\"frame\": 8, \"event\": \"up\", \"x\": 250, \"y\": 300}\n"))
        << replay.error();
    // Must come before the first step, as the earliest event is due on frame 2.
    replay.Play(input);
    for (int i = 0; i < 4; ++i) eng.Step(0.02f);
    // Frame 4 has just run, and it held two moves. The position is that of the later one, 250,
    // while the previous position is where frame 3 ended, 150, and not the 200 passed on the way.
    EXPECT_EQ(input.GetFingerPosition(0), glm::vec2(250, 300));
    EXPECT_EQ(input.GetFingerPreviousPosition(0), glm::vec2(150, 300));
    // Goes on to frame 10, past the release on frame 8, so an event sent late or twice would show
    // up in the list.
    for (int i = 0; i < 6; ++i) eng.Step(0.02f);

    EXPECT_EQ(seen, (std::vector<std::string>{"2 down", "3 move 150", "4 move 200", "4 move 250",
                                              "8 up"}));
    // Down on frame 2 and up on frame 8 is six steps of 0.02 seconds, 0.12 in all.
    EXPECT_NEAR(held, 6 * 0.02f, 1e-5f);
    EXPECT_FALSE(input.IsFingerDown(0));
}

}  // namespace
