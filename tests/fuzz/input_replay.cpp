// Input replays (--script files): parsed, then every event fed into Input and dispatched.
#include "engine/input/input_replay.h"

#include <string_view>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "fuzz_input.h"

// Feed is given a frame number and not an event, so neighbouring events of one frame share a
// single Feed and a single step: events at frames 3, 3 and 7 make two rounds of the loop.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    engine::InputReplay replay;
    if (!replay.LoadText(std::string_view(reinterpret_cast<const char*>(data), size))) return 0;
    engine::Engine eng;
    engine::Input& input = engine::Input::Install(eng);
    std::uint64_t fed = 0;
    for (const engine::ReplayEvent& event : replay.events()) {
        if (event.frame == fed) continue;
        fed = event.frame;
        replay.Feed(input, fed);
        eng.Step(0.02f);
    }
    return 0;
}
