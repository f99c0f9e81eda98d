#pragma once
// Recorded or hand-written input, one JSON object per line, played into Input frame by frame
// (tests and the --script option):
//
//   {"frame": 12, "event": "down", "finger": 0, "x": 640, "y": 400}
//   {"frame": 13, "event": "move", "finger": 0, "x": 660, "y": 400}
//   {"frame": 14, "event": "up", "finger": 0, "x": 660, "y": 400}
//   {"frame": 30, "event": "keydown", "key": "Escape"}
//   {"frame": 40, "event": "close"}
//
// Frames count from 1, the first Engine::Step; frame numbers never go down from one line to
// the next. Positions are pixels from the lower left; "finger" defaults to 0. Keys are SDL
// key names ("Escape", "F11", "1", "Return"). Blank lines and lines starting with # are
// skipped. "close" asks the window to close as its close button does: SDL's quit event, which
// the platform reads in the next frame's input phase.
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace engine {

class Input;

struct ReplayEvent {
    enum class Kind { FingerDown, FingerMove, FingerUp, KeyDown, KeyUp, Close };
    std::uint64_t frame = 1;
    Kind kind = Kind::FingerDown;
    int finger = 0;
    glm::vec2 position{0.0f};
    /// SDL keycode (key events only).
    int key = 0;
};

class InputReplay {
  public:
    /// Parses replay text. On a bad line returns false, keeps no events and error() says
    /// which line of `sourceName` is wrong and why.
    bool LoadText(std::string_view text, std::string_view sourceName = "replay");
    /// Reads and parses a replay file; a missing file is an error too.
    bool LoadFile(const std::string& path);
    const std::string& error() const { return error_; }

    const std::vector<ReplayEvent>& events() const { return events_; }
    /// Frame of the last event; 0 when there are none.
    std::uint64_t lastFrame() const { return events_.empty() ? 0 : events_.back().frame; }

    /// Injects the events of `frame` into `input`, in file order.
    void Feed(Input& input, std::uint64_t frame) const;
    /// Feeds a copy of this replay into `input` at every input phase from now on, with the
    /// engine's frame count as the frame number. Unsubscribe the id from
    /// input.collectEvents to stop.
    SubscriptionId Play(Input& input) const;

  private:
    bool ParseLine(std::string_view line, ReplayEvent& event, std::string& why) const;

    std::vector<ReplayEvent> events_;
    std::string error_;
};

}  // namespace engine
